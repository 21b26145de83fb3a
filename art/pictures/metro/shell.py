"""The bare station and the bare tunnel. Each ends in half a pillar, so that like joins like."""

from functools import partial

from kit import (box, circle, fill, glow, linear, placed, polygon, rivets, scatter, scenery, solid,
                 stroke)
from kit.palette import GOLD, LEAF, ORANGE, mix, tones
from kit.palette import METRO_TONES as TONES

WIDTH, HEIGHT, FLOOR = 576, 320, 268
GLAZE = mix(LEAF.shade, TONES[1], 0.45)
LAMPLIGHT = mix(GOLD.light, ORANGE.light, 0.5)

plate = partial(scenery, TONES)


def masonry(top, bottom, length, height, colour, mortar, left=0, right=WIDTH):
    """Courses of tiles or bricks. A length that divides WIDTH joins across tiles."""
    columns = (right - left) // length
    blocks = fill(box(left, top, right - left, bottom - top), mortar)
    for row, y in enumerate(range(top, bottom, height)):
        shades = [shade for _, _, shade in scatter(y, columns, 0, 0, 0, 0)]
        for column in range(-(row % 2), columns):
            x = left + column * length + row % 2 * length / 2
            start, end = max(x + 0.5, left), min(x + length - 0.5, right)
            blocks += fill(box(start, y + 0.5, end - start, min(height, bottom - y) - 1), colour,
                           0.65 + 0.35 * shades[column])
    return blocks


def shadow(top, depth):
    return fill(box(0, top, WIDTH, depth), linear((TONES[0], 0.85), (TONES[0], 0.3), (TONES[0], 0)))


def bulb(x, y, radius, reach=70):
    return (glow(x, y, reach, ORANGE.base, 0.22) + glow(x, y, radius * 3, LAMPLIGHT, 0.45)
            + fill(circle(x, y, radius), LAMPLIGHT, 0.85))


def _track():
    sleepers = "".join(polygon([(x + 8, 294), (x + 21, 294), (x + 11, 316), (x - 4, 316)])
                       for x in range(-32, WIDTH + 32, 32))
    rails = "".join(fill(box(0, y, WIDTH, 5), TONES[0]) + fill(box(0, y, WIDTH, 3), TONES[4])
                    + fill(box(0, y, WIDTH, 1), TONES[6]) for y in (296, 309))
    return (fill(box(0, 290, WIDTH, 30), TONES[1]) + fill(sleepers, TONES[3]) + shadow(290, 8)
            + rails)


def _walkway(tone, slab, edge):
    joints = "".join(f"M{x + 6} {FLOOR}l-12 18" for x in range(0, WIDTH + 1, slab))
    return (fill(box(0, FLOOR, WIDTH, 22), linear(TONES[tone - 1], TONES[tone]))
            + stroke(joints, TONES[1], 1) + shadow(FLOOR, 8) + fill(box(0, 285, WIDTH, 4), edge)
            + _track())


def cast_shadow(reach):
    """What a pillar at x 0 throws on the wall."""
    return fill(box(-reach, 0, 2 * reach, FLOOR),
                linear((TONES[0], 0), (TONES[0], 0.9), (TONES[0], 0), to=(1, 0)))


def _at_both_ends(pillar):
    return "".join(placed(cast_shadow(40) + pillar, x) for x in (0, WIDTH))


def _column():
    flutes = stroke("M-8 62V212M0 62V212M8 62V212", TONES[2], 2.2)
    return (plate(box(-16, 30, 32, 200), 4, flutes, depth=6)
            + plate("M-44 18H44V28Q20 30 19 52H-19Q-20 30 -44 28Z", 4)
            + plate(box(-21, 50, 42, 6, 2), 5, depth=1.5)
            + plate(box(-20, 222, 40, 50), 3, fill(box(-20, 222, 40, 50), GLAZE, 0.8))
            + plate(box(-23, 217, 46, 7, 2), 4, depth=1.5) + plate(box(-24, 266, 48, 10, 2), 3))


def _pendant(x):
    return (stroke(f"M{x} 20V38", TONES[0], 2) + bulb(x, 47, 5, 110)
            + solid(f"M{x - 16} 47q2 -12 16 -12t16 12Z", tones((TONES[0], GLAZE, TONES[4]), 1),
                    depth=2, ink=TONES[0])
            + glow(x, 279, 90, ORANGE.light, 0.16, squash=0.12))


def station(furniture):
    diamonds = "".join(polygon([(x, 205), (x + 6, 200), (x + 12, 205), (x + 6, 210)])
                       for x in range(0, WIDTH, 12))
    wall = (masonry(20, 198, 24, 12, TONES[3], TONES[2]) + fill(box(0, 198, WIDTH, 14), TONES[1])
            + fill(diamonds, TONES[4]) + masonry(212, FLOOR, 16, 14, GLAZE, TONES[0])
            + shadow(20, 90))
    cornice = (fill(box(0, 0, WIDTH, 22), TONES[0])
               + "".join(plate(box(x + 6, 2, 12, 14, 1), 2, depth=1.5) for x in range(0, WIDTH, 24))
               + plate(box(-9, 14, WIDTH + 18, 9), 3))
    return (wall + furniture + _walkway(4, 48, mix(GOLD.shade, TONES[3], 0.45)) + cornice
            + _pendant(144) + _pendant(432) + _at_both_ends(_column()))


def _rib():
    studs = rivets([(x, y) for x in (-8, 8) for y in range(50, 250, 24)], 1.1, tones(TONES, 3))
    return plate("M-40 -4H40V10Q14 16 14 48V252L22 262V274H-22V262L-14 252V48Q-14 16 -40 10Z", 2,
                 fill(box(-3, 0, 6, 280), TONES[1]) + studs, depth=3)


def tunnel(furniture):
    cables = "".join(stroke(f"M0 {y}" + f"q48 {sag} 96 0" * 6, colour, width)
                     for y, sag in ((36, 16), (43, 22), (50, 18))
                     for colour, width in ((TONES[0], 4), (TONES[3], 1.8)))
    hooks = "".join(plate(box(x - 3, 30, 6, 26, 2), 3, depth=1) for x in range(96, WIDTH, 96))
    conduit = plate(box(-9, 8, WIDTH + 18, 13), 2, depth=4) + "".join(
        plate(box(x, 6, 8, 17, 2), 3, depth=1.5) for x in range(68, WIDTH, 144))
    patches = "".join(fill(box(x // 36 * 36 + y // 14 % 2 * 18 + 1, y // 14 * 14 + 1, 34, 12, 1),
                           TONES[3], 0.2 + size * 0.5)
                      for x, y, size in scatter(7, 46, 36, 70, WIDTH - 90, 166))
    return (masonry(0, 238, 36, 14, TONES[2], TONES[0])
            + masonry(238, FLOOR, 96, 30, TONES[2], TONES[0]) + patches + shadow(0, 150) + furniture
            + _walkway(3, 96, TONES[4]) + conduit + cables + hooks + _at_both_ends(_rib()))
