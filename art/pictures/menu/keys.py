"""The two bodies that buttons have: a coloured key with a symbol, and a framed picture."""

from functools import partial

from kit import box, clipped, fill, inked, linear, placed, polygon, solid, stroke
from kit.paint import define
from kit.palette import INK, IRON, PEARL, WHITE, dimmed

TRAVEL = 3


def states(resting, pressed, draw, *arguments):
    """Rows for a PICTURES table; `draw` takes the arguments and then whether it is pressed."""
    return {resting: partial(draw, *arguments, False), pressed: partial(draw, *arguments, True)}


def symbol(shape):
    return solid(shape, PEARL, depth=1.3, outline=0)


def key(size, material, emblem, pressed):
    """The emblem is drawn about the origin. Pressing sinks the cap and keeps the outline."""
    width, height = size
    top, rounding = 1.8 + TRAVEL * pressed, min(14, height * 0.36)
    cap_height = height - 4.4 - TRAVEL
    cap = box(1.8, top, width - 3.6, cap_height, rounding)
    gloss = fill(box(5, top + 2.6, width - 10, cap_height * 0.42, rounding * 0.7),
                 linear((WHITE, 0.4), (WHITE, 0.06)), 0.4 if pressed else 1)
    body = (fill(box(1.8, 1.8, width - 3.6, height - 3.6, rounding), dimmed(material, 0.4).shade)
            + solid(cap, dimmed(material, 0.25 * pressed), gloss, depth=2.2, outline=0.7))
    return inked(body) + placed(inked(emblem, 1.1), width / 2, top + cap_height / 2)


def _unlit(drawing):
    grey = define("filter", 'color-interpolation-filters="sRGB"',
                  '<feColorMatrix values=".19 .19 .05 0 .04  .14 .24 .05 0 .04  '
                  '.16 .22 .12 0 .1  0 0 0 1 0"/>')
    return f'{grey.markup}<g filter="{grey.url}">{drawing}</g>'


def card(size, rim, picture, off):
    """A picture in a frame. When off, which is both pressed and locked, it loses its colour."""
    width, height = size
    window = box(5, 5, width - 10, height - 11, 8)
    sheen = fill(polygon([(5, 5), (width * 0.36, 5), (5, height * 0.62)]), WHITE, 0.09)
    frame = solid(box(1.6, 1.6, width - 3.2, height - 3.2, 12), dimmed(IRON, 0.2) if off else rim,
                  depth=2.4, outline=0.8)
    view = clipped(picture() + sheen, window)
    return inked(frame, 1.1) + (_unlit(view) if off else view) + stroke(window, INK, 1.2)
