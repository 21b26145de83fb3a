"""The elements. Each is drawn on a square of 58 and then set on a tile of its group's colour."""

from functools import partial

from kit import box, fill, glow, inked, linear, placed, stroke
from kit.palette import BASE_TONES, BLUE, INK, LEAF, PINK, VIOLET, mix
from pictures.elements import animals, crafts, glassware, life, nature

TILE = box(1.5, 1.5, 55, 55, 13)
GROUPS = ((nature, BLUE), (life, LEAF), (animals, PINK), (crafts, VIOLET), (glassware, VIOLET))


def _tile(draw, tint):
    top, bottom = mix(BASE_TONES[4], tint.shade, 0.45), mix(BASE_TONES[2], tint.shade, 0.2)
    return (fill(TILE, linear(top, bottom)) + glow(29, 27, 29, tint.light, 0.4)
            + stroke(box(3, 3, 52, 52, 12), linear((tint.light, 0.8), (tint.base, 0.3)), 1.3)
            + stroke(TILE, INK, 1.6) + placed(inked(draw(), 0.8), 2.9, 2.9, scale=0.9))


PICTURES = {f"elemento{name}": partial(_tile, draw, tint)
            for group, tint in GROUPS for name, draw in group.ELEMENTS.items()}
