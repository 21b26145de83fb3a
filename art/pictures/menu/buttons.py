"""Back, retry, next, pause, options, the sound toggle and the stars."""

from functools import partial

from kit import arc, box, circle, fill, glint, inked, mirrored, polar, polygon, solid, stroke
from kit.palette import BLUE, COAL, GOLD, INK, IRON, LEAF, ORANGE, PEARL, RED, VIOLET, WHITE
from pictures.menu.keys import key, states, symbol

WIDE, SQUARE, SMALL = (60, 46), (46, 46), (36, 36)

ARROW = symbol(polygon([(-14, -5), (0, -5), (0, -13), (16, 0), (0, 13), (0, 5), (-14, 5)], 2))
LOOP = (stroke(arc(0, 0.6, 9.4, 25, 305), PEARL.base, 5)
        + fill(polygon([(9.5, -14), (13.5, 0.5), (-1, -2.5)], 1.6), PEARL.base))
BARS = symbol(box(-7.5, -7.5, 5.4, 15, 2) + box(2.1, -7.5, 5.4, 15, 2))
COG = symbol(polygon([polar((0, 0), radius, angle + turn) for angle in range(0, 360, 45)
                      for radius, turn in ((9.6, -15), (13.4, -9), (13.4, 9), (9.6, 15))], 1))
SPEAKER = symbol(polygon([(-14, -5), (-8, -5), (0, -12), (0, 12), (-8, 5), (-14, 5)], 2))
WAVES = stroke(arc(0, 0, 6.5, -42, 42) + arc(0, 0, 12.6, -46, 46), WHITE, 2.6)
CROSS = stroke("M5 -4.5l9 9m0 -9l-9 9", RED.light, 3.2)


# Low and wide, so that its top point stays clear of the level number above it.
STAR_CENTRE, STAR_WIDTH = (12, 15.3), 1.22


def _star_point(distance, angle):
    x, y = polar((0, 0), distance, angle)
    return STAR_CENTRE[0] + x * STAR_WIDTH, STAR_CENTRE[1] + y


def _wide_star(outer, inner, rounding=0):
    return polygon([_star_point(inner if i % 2 else outer, i * 36 - 90) for i in range(10)],
                   rounding)


def level_star(won):
    outer, inner = 9.1, 4.8
    shape = _wide_star(outer, inner, 1.6)
    if not won:
        return inked(solid(shape, IRON, depth=1, outline=0.6), 0.9) + fill(
            _wide_star(outer * 0.62, inner * 0.62, 1), COAL.shade)
    facets = "".join(polygon([STAR_CENTRE, _star_point(outer, angle),
                              _star_point(inner, angle + 36)]) for angle in range(-90, 270, 72))
    return (inked(solid(shape, GOLD, fill(facets, GOLD.shade, 0.5), depth=1, outline=0.6), 0.9)
            + glint(9.2, 12.6, 2.8))


PICTURES = {
    **states("backOff", "backOn", key, WIDE, BLUE, mirrored(ARROW)),
    **states("retryOff", "retryOn", key, WIDE, ORANGE, LOOP),
    **states("nextOff", "nextOn", key, WIDE, LEAF, ARROW),
    **states("pauseOn", "pauseOff", key, SMALL, BLUE, BARS),
    **states("optionsOn", "optionsOff", key, SQUARE, VIOLET, COG + fill(circle(0, 0, 4.6), INK)),
    **states("starOff", "starOn", level_star),
    "soundOn": partial(key, SQUARE, VIOLET, SPEAKER + WAVES, False),
    "soundOff": partial(key, SQUARE, IRON, SPEAKER + CROSS, False),
    "soundPress": partial(key, SQUARE, VIOLET, SPEAKER, True),
}
