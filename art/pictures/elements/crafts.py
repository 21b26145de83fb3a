"""Tools and other things made of wood, metal and clay."""

from kit import (arc, box, capsule, circle, ellipse, fill, glint, placed, polygon, solid, stroke,
                 turned)
from kit.palette import (BONE, COAL, CYAN, GOLD, INK, LEAF, ORANGE, RED, ROCK, SAND, STEEL, WHITE,
                         WOOD)


def _hammer_head():
    """A claw hammer's head, centred on its eye."""
    shape = "M-12 -3Q-8 -3 -6 -6H5Q17 -6 22 7Q14 1 7 2L5 8H-5L-6 4Q-9 3 -12 4Z"
    return (solid(shape, STEEL, stroke("M-4 -3.4H6", WHITE, 1.2), depth=2.2, outline=1.1)
            + solid(box(-19, -6, 8, 13, 2), STEEL, depth=2, outline=1.1))


def _handle():
    shape = "M25.5 3H32.5V10L32 24Q35 40 34.5 53Q29 58 23.5 53Q23 40 26 24L25.5 10Z"
    grip = (fill(box(20, 37, 18, 22), RED.base)
            + stroke("M22 39l14 -3M22 44l14 -3M22 49l14 -3M22 54l14 -3", RED.shade, 1.3))
    return solid(shape, WOOD, stroke("M28.5 13v9M30 25v8", WOOD.shade, 0.9) + grip, depth=2)


def hammer_tip():
    return placed(_hammer_head() + fill(ellipse(0, 5.6, 3.2, 1.4), COAL.shade), 27.5, 29, 14,
                  (1.17, 1.5)) + glint(42, 13, 6)


def helve():
    tenon = solid(box(26, 0, 6, 10, 1), SAND, stroke("M29 0v6", INK, 1), depth=1.2, outline=1)
    return turned(placed(_handle() + tenon, -7.2, -1.5, scale=(1.25, 1.08)), 42, 29, 29)


def hammer():
    return turned(placed(_handle(), 0, 4)
                  + placed(_hammer_head(), 29, 14.5, scale=0.95), 35, 27, 30)


def magnet():
    shoe = "M9 14H22V32A7 7 0 0 0 36 32V14H49V32A20 20 0 0 1 9 32Z"
    poles = solid(box(9, 11, 13, 10, 1) + box(36, 11, 13, 10, 1), STEEL, depth=2)
    sparks = stroke("M14 7l3 -3l-3 -1l3 -3M41 7l3 -3l-3 -1l3 -3", GOLD.base, 1.8)
    return placed(turned(solid(shoe, RED, stroke(arc(29, 32, 16, 125, 185), WHITE, 1.8, 0.7))
                         + poles
                         + sparks, 35, 29, 29), 0, 5, scale=0.92)


def _log(x, y):
    bark = stroke(f"M{x + 8} {y - 9}l9 -6M{x + 11} {y - 3}l7 -5", WOOD.shade, 1.2)
    rings = stroke(circle(x, y, 5) + circle(x, y, 1.8), SAND.shade, 1.1)
    return (solid(capsule((x, y), (x + 16, y - 11), 9, 8), WOOD, bark)
            + solid(circle(x, y, 8.6), SAND, rings, depth=1.4))


def firewood():
    return _log(12, 44) + _log(31, 44) + _log(21.5, 27.5)


def pottery():
    vase = "M22 8Q24 16 20 19C6 26 11 42 22 50L19 55H39L36 50C47 42 52 26 38 19Q34 16 36 8Z"
    handles = "M22 14C8 8 5 22 14 27M36 14C50 8 53 22 44 27"
    band = (fill("M8 26Q29 31 50 26V37Q29 42 8 37Z", COAL.base)
            + stroke("M11 30l4 6l4 -5l5 6l5 -6l5 6l5 -6l4 5l4 -6", BONE.base, 1.5)
            + stroke("M14 42Q29 47 44 42", BONE.base, 1.3) + stroke("M18 24l4 -2", WHITE, 1.8, 0.8))
    return (stroke(handles, ORANGE.shade, 3.4) + solid(vase, ORANGE, band, depth=4)
            + solid(ellipse(29, 7.5, 11, 4), ORANGE, fill(ellipse(29, 7, 7, 1.8), INK), depth=1.2))


def house():
    window = (fill(box(31, 33, 12, 11), GOLD.base)
              + stroke(box(31, 33, 12, 11) + "M37 33v11M31 38.5h12", INK, 1.2))
    roof = polygon([(2, 28), (29, 3), (56, 28), (51, 33), (29, 13), (7, 33)], 2)
    return (solid(box(39, 7, 8, 15, 1), ROCK, depth=2)
            + solid(polygon([(10, 26), (29, 9), (48, 26), (48, 53), (10, 53)]), BONE, window)
            + solid("M15 53V38C15 31 26 31 26 38V53Z", WOOD, fill(circle(23, 44, 1), GOLD.base),
                    depth=2)
            + solid(circle(29, 23, 3.4), CYAN, depth=1, outline=1) + solid(roof, RED, depth=2)
            + solid(box(5, 51, 48, 4.5, 2), LEAF, depth=1.4, outline=1))


ELEMENTS = {"CabecaMartelo": hammer_tip, "CaboMartelo": helve, "Martelo": hammer, "Ima": magnet,
            "Lenha": firewood, "Ceramica": pottery, "Casa": house}
