"""What stands and hangs in the metro. All but the lamp post can be hit."""

from kit import (box, circle, fill, inked, lamp, lettering, linear, placed, polygon, rivets, solid,
                 stripes, stroke)
from kit.palette import (BLUE, BONE, COAL, CYAN, GOLD, GREEN, INK, IRON, ORANGE, PEARL, PINK, RED,
                         STEEL, VIOLET, WHITE, WOOD, Material, mix)
from kit.palette import METRO_TONES as TONES
from pictures.base.obstacles import warning_sign
from pictures.metro.shell import bulb, plate

BRICK = Material(RED.light, mix(RED.base, WOOD.base, 0.45), mix(RED.shade, WOOD.shade, 0.5))


def bench():
    legs = "".join(solid(box(x, 6, 7, 50), IRON, depth=2)
                   + solid(box(x - 5, 52, 17, 6, 2), STEEL, depth=1.5) for x in (10, 61.5, 113))
    slats = "".join(solid(box(5, y, 120, 9, 3), RED,
                          rivets([(x, y + 4.5) for x in (13.5, 65, 116.5)], 1.1), 2.5)
                    for y in (2, 12, 22))
    arms = "".join(solid(box(x, 22, 8, 20, 4), STEEL, depth=2) for x in (2, 120))
    return inked(solid(box(12, 47, 106, 4), IRON, depth=1) + legs + slats
                 + solid(polygon([(8, 32), (122, 32), (127, 39), (3, 39)]), RED,
                         fill(box(0, 30, 130, 10), RED.light, 0.6), 0)
                 + solid(box(2, 38, 126, 7, 3), RED, depth=2.5) + arms)


def _cabinet(width, material, details):
    return (solid(box(7, 120, 12, 8, 2) + box(width - 19, 120, 12, 8, 2), IRON, depth=1.5)
            + solid(box(2, 2, width - 4, 121, 6), material, details, depth=5))


def soda_machine():
    bottle = solid("M-3 -28h6v8q8 8 8 18v26q0 4 -4 4h-14q-4 0 -4 -4v-26q0 -10 8 -18Z", ORANGE,
                   fill(box(-12, 0, 24, 14), WHITE) + fill(circle(0, 7, 4), RED.base)) + solid(
                       box(-4.5, -32, 9, 5, 1), STEEL, depth=1)
    fizz = stroke(circle(15, 40, 3) + circle(44, 76, 2.4) + circle(17, 54, 1.6)
                  + circle(46, 62, 1.4), WHITE, 1)
    keys = "".join(solid(box(56, 48 + index * 10, 12, 7, 2), flavour, depth=1, outline=1)
                   for index, flavour in enumerate((ORANGE, GREEN, VIOLET, GOLD)))
    return inked(_cabinet(76, RED, "")
                 + solid(box(8, 28, 44, 66, 4), CYAN, fizz + placed(bottle, 30, 63, 12, 0.9)) + keys
                 + solid(box(56, 29, 12, 14, 2), STEEL, stroke("M62 33v6", INK, 2), 1.5)
                 + solid(box(14, 101, 48, 14, 3), COAL, fill(box(14, 101, 48, 5), INK),
                         1)) + lettering("FIZZ", 38, 15.5, 20, WHITE, 1.2)


def snack_machine():
    def snack(column, row):
        flavour = (RED, GREEN, PINK, BLUE, GOLD, ORANGE, VIOLET)[(column * 2 + row * 3) % 7]
        shape = ("M-6 -16H6Q4 -8 6 0H-6Q-4 -8 -6 -16Z", circle(0, -7, 6.6),
                 box(-4.5, -16, 9, 16, 1))[(row + column) % 3]
        return placed(solid(shape, flavour, fill(circle(0, -7.5, 2.6), BONE.light), 1.5, 0.9),
                      19 + column * 16, 47 + row * 22)

    shelves = ("".join(snack(column, row) for column in range(3) for row in range(3))
               + fill("".join(box(8, 47 + row * 22, 54, 2.4) for row in range(3)), STEEL.base)
               + fill("M8 70L44 26H56L8 84Z", WHITE, 0.16))
    keys = fill("".join(box(67 + x * 5.4, 50 + y * 6, 4, 4.4, 1) for x in range(3)
                        for y in range(4)), INK)
    trim = fill(box(0, 0, 90, 23), RED.base) + stripes(0, 116, 90, 8, 12) + keys
    return (inked(_cabinet(90, GOLD, trim) + solid(box(8, 27, 54, 69, 3), COAL, shelves, depth=1)
                  + solid(box(66, 30, 17, 13, 2), COAL, fill(box(69, 34, 11, 4), GREEN.base), 1)
                  + solid(box(68, 80, 13, 14, 2), STEEL, stroke("M74.5 84v6", INK, 2), 1.5)
                  + solid(box(12, 100, 46, 12, 3), IRON, depth=2))
            + lettering("SNACKS", 45, 13, 17, WHITE, 1.2))


def hanging_sign():
    truss = "M10 4L32 26L54 4L76 26L98 4L120 26M10 0V28M120 0V28"
    arrow = polygon([(90, 45), (102, 45), (102, 37), (118, 50), (102, 63), (102, 55), (90, 55)],
                    1.5)
    return inked(
        stroke(truss, INK, 6) + stroke(truss, STEEL.base, 3.6) + solid(box(2, -3, 126, 9, 2), IRON)
        + solid(box(2, 23, 126, 55, 6), RED, stripes(2, 70, 126, 8, 14))
        + solid(box(8, 29, 114, 39, 3), PEARL, depth=2) + placed(fill(arrow, RED.base), 0, -1.5)
        + lettering("TRAINS", 49, 48.5, 22, COAL.shade))


def lamp_post():
    return (plate(box(20, 60, 8, 210), 4) + plate("M15 236h18l3 40l8 6v8H4v-8l8 -6Z", 4, depth=4)
            + "".join(plate(box(15, y, 18, 6, 3), 5, depth=1.5) for y in (70, 150, 232))
            + plate(polygon([(8, 30), (40, 30), (33, 64), (15, 64)]), 4)
            + fill(polygon([(12, 33), (36, 33), (31, 60), (17, 60)]),
                   linear(GOLD.light, ORANGE.base), 0.8) + bulb(24, 46, 4, 24)
            + stroke("M24 32V62", TONES[2], 1.2) + plate("M4 31Q20 22 21 10h6Q28 22 44 31Z", 4)
            + plate(circle(24, 8, 4), 5, depth=1.5))


def brick_wall():
    courses = (((2, 29), (31, 28), (59, 29)), ((4, 13), (17, 28), (45, 28), (73, 13)))
    bricks = "".join(
        solid(box(x, row * 16, width, 16, 2), BRICK,
              fill(box(x, row * 16, width,
                       16), (WOOD.light, RED.shade, BRICK.base)[(row * 2 + x) % 3], 0.3), 2.5)
        for row in range(20) for x, width in courses[row % 2])
    planks = "".join(placed(solid(box(-42, -8, 84, 16, 2), GOLD, stripes(-42, -8, 84, 16, 18)), 45,
                            y, angle) for y, angle in ((70, -10), (226, 10)))
    return (inked(bricks + stroke("M50 320l-8 -18l10 -14l-14 -16l6 -16M38 272l-16 -4", INK, 2.6)
                  + planks + warning_sign(45, 150, 2.1)) + lamp(45, 70, 5, RED))


PICTURES = {"bancoMetro": bench, "sodaMetro": soda_machine, "snackMetro": snack_machine,
            "signMetro": hanging_sign, "posteMetro": lamp_post, "paredeMetro": brick_wall}
