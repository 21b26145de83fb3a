"""Connect the Dots: its backdrop, its pieces and the guide pictures."""

from functools import partial

from pictures.dots import board, outlines, portraits, things

SUBJECTS = things.SUBJECTS | portraits.SUBJECTS

PICTURES = board.PICTURES | {name: partial(outlines.guide, SUBJECTS[name], dots)
                             for name, dots in outlines.read_dots().items()}
