"""The station, drawn whole with its halves meeting at x 0, and the sign on its deck."""

from kit import (box, capsule, circle, ellipse, fill, glow, inked, lamp, lettering, linear, placed,
                 polar, polygon, rivets, solid, stripes, stroke, toned)
from kit.palette import (BLUE, COAL, CYAN, GOLD, INK, IRON, LEAF, ORANGE, PEARL, SPACE_TONES, STEEL,
                         mix)

WEST, EAST, DECK = -558, 541, 268
HULL_TONES = ("#0b0820", "#1a1740", "#282658", "#393a74", "#4f5390")


def _hull(drawing):
    return toned(drawing, HULL_TONES, 0.12)


def _windows(points, width=5, height=3):
    return fill("".join(box(x - width / 2, y, width, height, 1) for x, y in points), GOLD.light,
                0.6)


def _beacon(x, y):
    return glow(x, y, 9, CYAN.base, 0.6) + fill(circle(x, y, 1.6), CYAN.light)


def _lattice(x, top, width=14):
    rungs = "".join(f"M{x - width / 2} {y}l{width} 8l{-width} 8" for y in range(top, DECK, 16))
    frame = rungs + f"M{x - width / 2} {top}V{DECK}M{x + width / 2} {top}V{DECK}"
    return stroke(frame, INK, 4.4) + stroke(frame, STEEL.shade, 2.2)


def _habitat():
    """A ring, seen from a little above, round a spire."""
    level, reach, tilt = 128, 128, 26

    def rim(angle):
        x, y = polar((0, 0), 1, angle)
        return x * reach, level + y * tilt

    def half(sweep, material):
        curve = f"M{-reach} {level}A{reach} {tilt} 0 0 {sweep} {reach} {level}"
        return (stroke(curve, INK, 29) + stroke(curve, material.shade, 26)
                + placed(stroke(curve, material.base, 19), 0, -3)
                + placed(stroke(curve, material.light, 2), 0, -11) + stroke(curve, COAL.base, 8))

    spokes = "".join(solid(capsule((0, level - 4), rim(angle), 4), STEEL, depth=2)
                     for angle in (215, 325, 25, 155))
    spire = (stroke("M0 50V14M-9 26H9M-5 20H5", STEEL.base, 2)
             + solid(polygon([(-17, 80), (17, 80), (17, 226), (54, 270), (-54, 270), (-17, 226)],
                             8), STEEL, fill(box(-20, 218, 40, 7), ORANGE.base), depth=8)
             + solid("M-30 72a30 28 0 0 1 60 0Z", BLUE, depth=7)
             + solid(polygon([(-42, 70), (42, 70), (24, 94), (-24, 94)], 5), STEEL, depth=5)
             + solid(box(-30, 172, 60, 32, 12), STEEL, depth=7))
    return (_hull(half(1, IRON) + spokes + spire + half(0, STEEL)) + _beacon(0, 13)
            + _windows([(x, y - 1.5) for x, y in map(rim, range(24, 160, 6))], 4)
            + _windows([(x, y) for x in (-18, -6, 6, 18) for y in (77, 185)], 7, 4))


def _solar_mast():
    cells = stroke("".join(f"M{x} -22v44" for x in range(-70, 80, 12)) + "M-80 -7h160M-80 7h160",
                   BLUE.light, 0.9)
    wings = solid(box(-82, -20, 70, 40, 2) + box(12, -20, 70, 40, 2), BLUE, cells, depth=2)
    pair = solid(box(-20, -3, 40, 6), STEEL) + wings + solid(circle(0, 0, 9), STEEL)
    return (toned(_lattice(0, 60) + placed(pair, 0, 84, -12) + placed(pair, 0, 146, -12),
                  HULL_TONES, 0.22) + _beacon(0, 56))


def _garden():
    trees = "".join(solid(box(x - 2, y, 4, 50), IRON) + solid(circle(x, y, size), LEAF, depth=5)
                    for x, y, size in ((-34, 226, 14), (32, 224, 16), (-2, 208, 21)))
    dome = "M-66 248a66 72 0 0 1 132 0Z"
    ribs = stroke(dome + "M-30 248q0 -56 30 -72q30 16 30 72M-58 214q58 -12 116 0", STEEL.base, 2)
    return toned(fill(dome, CYAN.shade, 0.55) + trees + ribs
                 + solid(box(-72, 246, 144, 26, 4), STEEL, depth=5), HULL_TONES, 0.22) + _windows(
                     [(x, 254) for x in range(-54, 60, 18)], 8)


def _tower():
    cab = polygon([(-34, 96), (34, 96), (46, 108), (30, 136), (-30, 136), (-46, 108)], 4)
    return (_hull(stroke("M-8 96V52M10 96V70", STEEL.base, 2)
                  + solid(polygon([(-12, 130), (12, 130), (20, 270), (-20, 270)]), STEEL,
                          fill(box(-22, 160, 44, 9), ORANGE.base), depth=7)
                  + solid(cab, STEEL, fill(box(-50, 108, 100, 15), COAL.shade), depth=5))
            + _windows([(x, 111) for x in range(-28, 30, 14)], 11, 9) + _beacon(-8, 52))


def _dish():
    bowl = (stroke("M-30 -12L0 -44L30 -12", STEEL.base, 2) + solid(circle(0, -44, 4), ORANGE)
            + solid("M-46 -12Q0 40 46 -12Z", STEEL, depth=6) + solid(ellipse(0, -12, 46, 8), IRON))
    return _hull(_lattice(0, 188, 18) + placed(bowl, 0, 178, 28))


def _modules(count):
    """A row of cabins that joins the larger buildings."""
    return "".join(placed(
        _hull(solid(box(-6, 240, 76, 16), IRON)
              + solid(box(2, 226, 60, 44, 12), STEEL, fill(box(10, 220, 6, 60), ORANGE.base), 6))
        + _windows([(x, 240) for x in (26, 37, 48)], 6, 6), 68 * index) for index in range(count))


def _deck():
    top = polygon([(WEST + 30, DECK), (EAST - 24, DECK), (EAST - 2, 298), (WEST + 2, 298)], 3)
    joints = "".join(f"M{x + 10} {DECK}l-20 30" for x in range(WEST + 70, EAST - 30, 60))
    keel = polygon([(WEST + 4, 298), (EAST - 4, 298), (EAST - 40, 324), (WEST + 44, 324)])
    warning = (mix(GOLD.shade, SPACE_TONES[2], 0.55), HULL_TONES[1])
    return (fill(keel, HULL_TONES[1]) + fill(top, linear(*HULL_TONES[1:]))
            + stroke(joints + f"M{WEST + 20} 281H{EAST - 16}", HULL_TONES[1], 1)
            + stroke(top + keel, INK, 1.4)
            + stripes(WEST + 12, 299, EAST - WEST - 24, 6, 24, warning)
            + "".join(_beacon(x, 312) for x in range(WEST + 70, EAST - 40, 60)))


def _station():
    return (placed(_modules(6), -480) + placed(_modules(6), 70) + placed(_solar_mast(), -440)
            + placed(_garden(), -236) + _habitat() + placed(_garden(), 232, 60, scale=0.78)
            + placed(_tower(), 372) + placed(_dish(), 478) + _deck())


def sign():
    """A gateway over the end object, which hides the middle from y 40 to 150."""
    posts = "".join(solid(box(x, 30, 9, 118), STEEL, fill(box(x + 3, 50, 3, 80, 1), CYAN.shade))
                    + solid(box(x - 4, 138, 17, 14, 3), ORANGE) for x in (8, 113))
    checks = "".join(box(x + column * 7, 4 + row * 7, 7, 7) for x in (3, 106)
                     for column in range(3) for row in range(5) if (row + column) % 2)
    board = solid(box(3, 3, 124, 34, 6), PEARL,
                  fill(checks, INK) + fill(box(24, 0, 82, 40), BLUE.shade), depth=2)
    pad = solid(polygon([(10, 143), (120, 143), (128, 160), (128, 167), (2, 167), (2, 160)], 2),
                IRON, fill(box(0, 160, 130, 8), COAL.base)
                + rivets([(10, 156), (120, 156)]), depth=1)
    return (fill(box(17, 36, 96, 110), linear((CYAN.base, 0.4), (CYAN.base, 0.05)))
            + inked(pad + posts + board) + lettering("FINISH", 65, 20, 23, GOLD.light, 1.2)
            + "".join(lamp(x, 163.5, 1.4, CYAN) for x in range(25, 110, 20)))


PICTURES = {"estacao1": lambda: placed(_station(), -WEST), "estacao2": _station, "placa": sign}
