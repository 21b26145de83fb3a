"""The hall that every tile of the base shows. Tiles end in half a pillar, so any two join."""

from functools import partial

from kit import box, fill, glow, linear, mirrored, placed, polygon, rivets, scenery, stripes, stroke
from kit.palette import BASE_TONES as TONES
from kit.palette import CYAN, GOLD, mix, tones

WIDTH, HEIGHT = 576, 320
CEILING, FLOOR = 30, 268
FADED_WARNING = (mix(GOLD.shade, TONES[2], 0.55), TONES[1])

plate = partial(scenery, TONES)


def bolts(points):
    return rivets(points, 1, tones(TONES, 4))


def pipe(left, top, width, thickness, tone=3):
    clamps = "".join(plate(box(x, top - 1.5, 6, thickness + 3, 1.5), tone + 1, depth=1.5)
                     for x in range(left + 45, left + width, 96))
    return plate(box(left, top, width, thickness), tone, depth=thickness / 3) + clamps


def strip_light(x, y, width, height):
    return (glow(x + width / 2, y + height / 2, max(width, height) * 0.9, CYAN.shade, 0.3)
            + fill(box(x - 1, y - 1, width + 2, height + 2, 2), TONES[0])
            + fill(box(x, y, width, height, 1.5), mix(CYAN.base, TONES[5], 0.35)))


def _wall():
    panels = "".join(plate(box(x + 1, top, 70, height, 3), 2, depth=1.5)
                     for x in range(0, WIDTH, 72) for top, height in ((32, 92), (126, 92)))
    skirting = "".join(
        plate(box(x + 1, 222, 94, 46, 2), 2, stroke(
            "".join(f"M{x + 30} {y}h36" for y in (250, 255, 260)), TONES[0], 2), depth=1.5)
        for x in range(0, WIDTH, 96))
    return fill(box(0, 0, WIDTH, HEIGHT), TONES[1]) + panels + skirting + pipe(0, 230, WIDTH, 8)


def _ceiling():
    truss = "".join(f"M{x} 2l16 18l16 -18" for x in range(0, WIDTH, 32))
    lamps = ""
    for x in (144, 432):
        beam = polygon([(x - 20, 34), (x + 20, 34), (x + 84, FLOOR), (x - 84, FLOOR)])
        lamps += (fill(beam, linear((CYAN.base, 0.13), (CYAN.base, 0.04), (CYAN.base, 0.01)))
                  + plate(polygon([(x - 18, 22), (x + 18, 22), (x + 26, 35), (x - 26, 35)], 2), 3)
                  + strip_light(x - 19, 34, 38, 2.6))
    return (fill(box(0, 0, WIDTH, CEILING), TONES[0]) + stroke(truss, TONES[2], 3)
            + fill(box(0, CEILING, WIDTH, 22), linear((TONES[0], 0.7), (TONES[0], 0)))
            + plate(box(-9, 20, WIDTH + 18, 10), 2) + lamps)


def _floor():
    joints = "".join(f"M{x + 14} {FLOOR}l-28 40" for x in range(0, WIDTH + 1, 64))
    joints += f"M0 284H{WIDTH}"
    return (fill(box(0, FLOOR, WIDTH, 40), linear(TONES[2], TONES[3], TONES[4]))
            + placed(stroke(joints, TONES[5], 0.8, 0.5), 1, 1) + stroke(joints, TONES[1], 1.1)
            + fill(box(0, FLOOR, WIDTH, 9), linear((TONES[0], 0.8), (TONES[0], 0)))
            + "".join(glow(x, 288, 110, CYAN.base, 0.16, squash=0.17) for x in (144, 432))
            + fill(box(0, 308, WIDTH, 12), TONES[0]) + stripes(0, 309, WIDTH, 7, 24, FADED_WARNING)
            + stroke(f"M0 308H{WIDTH}", TONES[5], 1.2))


def _pillar():
    half = [(38, -4), (38, 22), (19, 52), (19, 232), (30, 252), (30, 276)]
    shape = polygon(half + [(-x, y) for x, y in reversed(half)], 3)
    studs = (bolts([(30, 8), (20, 8)] + [(12, y) for y in (60, 92, 190, 222)])
             + stroke("M0 18H38M0 240H24M6 106H19M6 176H19M0 28H17M0 34H13M0 40H9", TONES[1], 1.6))
    return (fill(box(-34, 0, 68, FLOOR), linear((TONES[0], 0), (TONES[0], 1), (TONES[0], 0),
                                                to=(1, 0)))
            + plate(shape, 3, stripes(-32, 256, 64, 9, 14, FADED_WARNING)
                    + fill(box(-6, 56, 12, 170, 4), TONES[1]) + studs + mirrored(studs), depth=4)
            + strip_light(-1.5, 116, 3, 50))


def hall(furniture):
    """A whole tile, with the furniture between its wall and its pillars."""
    return (_wall() + furniture + _floor() + _ceiling()
            + placed(_pillar(), 0) + placed(_pillar(), WIDTH))
