"""The train that rushes at the player from the right, and the wreck that stands still."""

from kit import (box, capsule, circle, fill, glow, inked, lamp, lettering, linear, placed, polygon,
                 rivets, scatter, solid, stripes, stroke)
from kit.palette import (BONE, COAL, CYAN, GOLD, INK, IRON, LEAF, ORANGE, PINK, RED, STEEL, WHITE,
                         WOOD, dimmed)


def _wheel(x, y=114):
    return (solid(circle(x, y, 14), IRON) + solid(circle(x, y, 8), COAL, depth=1)
            + rivets([(x, y)], 3))


def _bogie(x):
    return _wheel(x - 20) + _wheel(x + 20) + solid(box(x - 22, 109, 44, 7, 3), IRON, depth=2)


def _lit_window(left, width, height=30, rider=""):
    sheen = fill(polygon([(left + 12, 30), (left + 22, 30), (left + 4, 70), (left - 6, 70)]), WHITE,
                 0.4)
    return solid(box(left, 32, width, height, 6), GOLD, fill(box(left, 32, width, height), linear(
        GOLD.light, ORANGE.light)) + rider + sheen, outline=2.2)


def _rider(x):
    return (fill(box(x - 8, 42, 16, 13, 4) + box(x - 11, 56, 22, 12, 4)
                 + box(x - 0.7, 37, 1.4, 6), COAL.base) + fill(box(x - 6, 46, 8, 3, 1), RED.light))


def _doors(left):
    return "".join(solid(box(x, 24, 22, 78, 2), RED, depth=2) + _lit_window(x + 5, 12, 36)
                   for x in (left, left + 22))


def train():
    hull = "M44 10H426Q437 10 437 22V100Q437 106 430 106H10Q3 106 3 96V72Q8 12 44 10Z"
    livery = (fill(box(0, 70, 440, 14), RED.base) + fill(box(0, 86, 440, 3), RED.shade)
              + stroke("M80 95H440M80 100H440M80 20H440", STEEL.shade, 1.2)
              + solid("M-4 0H96L70 110H-4Z", RED, stripes(0, 92, 74, 14, 16), depth=4))
    windscreen = solid("M10 62Q15 30 34 24H70L62 62Z", COAL,
                       fill("M10 62Q15 30 34 24H70L62 62Z", linear(CYAN.shade, COAL.shade))
                       + stroke("M24 56L42 28M33 56L51 28", CYAN.light, 2.4, 0.5), outline=2.2)
    roof = "".join(solid(box(x, 2, 84, 14, 4), IRON, stroke(
        "".join(f"M{x + at} 5v4" for at in range(12, 78, 8)), INK)) for x in (70, 200, 330))
    windows = "".join(_lit_window(x, 46, rider=_rider(x + seat) if seat else "")
                      for x, seat in ((102, 28), (212, 0), (266, 20), (378, 24)))
    plough = solid(polygon([(10, 104), (46, 104), (46, 126), (2, 126)], 2), IRON,
                   stroke("M17 108l-5 16M27 108l-3 16M37 108l-1 16", INK, 2))
    return (inked(roof + solid(box(40, 100, 390, 16), COAL) + _bogie(100) + _bogie(376) + plough
                  + solid(box(176, 102, 124, 21, 3), IRON,
                          rivets([(x, 115) for x in range(188, 300, 25)]))
                  + solid(hull, STEEL, livery, depth=5) + windscreen + windows + _doors(158)
                  + _doors(323), 1.3) + lettering("13", 52, 77, 17, WHITE, 1)
            + lamp(17, 77, 6, GOLD) + glow(15, 77, 15, WHITE))


def _smashed_window(left, top):
    shards = placed(fill("M0 0H24L12 7L9 18L0 12ZM46 30H22L34 22L37 8L46 16Z", CYAN.shade, 0.75),
                    left, top)
    return solid(box(left, top, 46, 30, 5), COAL, fill(box(left, top, 46, 30), INK)
                 + shards, outline=2)


def _rust(seed, left, width):
    """Streaks that run down from the roof and creep up from the sill."""
    streaks = "".join(capsule((x, 6), (x, 14 + size * 20), 5, 1.5)
                      + capsule((x + 9, 108), (x + 9, 102 - size * 14), 8, 2)
                      for x, _, size in scatter(seed, 16, left, 0, width, 0))
    pits = "".join(circle(x, y, 0.6 + size * 1.4)
                   for x, y, size in scatter(seed, 40, left, 10, width, 94))
    return fill(streaks, WOOD.base, 0.9) + fill(pits, WOOD.shade, 0.7)


def wreck():
    """Its back is broken, and the two halves lean into each other."""
    paint = dimmed(BONE, 0.15)
    band = fill(box(0, 70, 380, 36), LEAF.shade) + fill(box(0, 66, 380, 5), RED.base)
    front_hull = [(16, 8), (92, 8), (104, 15), (120, 8), (186, 8), (172, 34), (190, 52), (174, 76),
                  (188, 106), (4, 106), (9, 74), (3, 56), (10, 44)]
    back_hull = [(208, 8), (366, 8), (376, 20), (376, 106), (204, 106), (194, 80), (210, 56),
                 (196, 36)]
    boards = "".join(placed(solid(box(-22, -4, 44, 8), WOOD, depth=2), 92, y, angle)
                     for y, angle in ((46, 18), (66, -14), (86, 8)))
    front = (solid(polygon(front_hull, 3), paint, band + _rust(1, 0, 190), depth=5)
             + _smashed_window(22, 27) + _smashed_window(116, 27)
             + solid(box(78, 26, 28, 78, 2), COAL) + boards)
    back = (solid(polygon(back_hull, 3), paint, band + _rust(4, 200, 180), depth=5)
            + "".join(_smashed_window(x, 27) for x in (218, 270, 322))
            + placed(lettering("R.I.P.", 0, 0, 24, PINK.base, 1.4), 322, 87, -5))
    guts = solid(box(160, 22, 64, 88), COAL,
                 stroke("M170 30q20 30 44 6M170 60q24 34 44 4", RED.base, 2)
                 + stroke("M170 44q20 30 44 12", GOLD.base, 2))
    tape = placed(stripes(-70, -6, 140, 12, 16)
                  + stroke(box(-70, -6, 140, 12), INK, 1), 196, 84, -9)
    rubble = "".join(placed(solid(polygon([(-14, 8), (-10, -6), (4, -10), (14, 0), (12, 8)], 2),
                                  IRON), x, 120, scale=(1 + size / 2, 1))
                     for x, size in ((20, 0), (150, 1), (186, 0.4), (226, 1), (362, 0)))
    return inked(guts + solid(box(20, 98, 340, 16), COAL) + _bogie(72) + _bogie(306)
                 + placed(front, 1, -4, 3) + placed(back, -3, 15, -3) + tape + rubble, 1.3)


PICTURES = {"metroTrain": train, "metroTrainBad": wreck}
