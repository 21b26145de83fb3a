"""The street where a ride begins, and the entrance that hides the cut to the station."""

from kit import (box, circle, fill, glow, inked, lamp, lettering, linear, placed, polygon, scatter,
                 solid, stroke)
from kit.palette import BONE, GOLD, LEAF, ORANGE, PINK, SPACE_TONES, dimmed, mix
from kit.palette import METRO_TONES as TONES
from pictures.metro.shell import FLOOR, GLAZE, LAMPLIGHT, WIDTH, bulb, masonry, plate

IRONWORK = dimmed(LEAF, 0.4)


def _skyline(seed, top, colour, lit):
    towers = ""
    for index, (_, drop, size) in enumerate(scatter(seed, 13, 0, top, 0, 70)):
        left, width = index * 44 - seed * 5, 32 + size * 14
        windows = "".join(box(left + 5 + x // 9 * 9, drop + 8 + y // 11 * 11, 4, 5)
                          for x, y, _ in scatter(seed + index, 12, 0, 0, width - 10, 110))
        roof = box(left
                   + 8, drop - 7, width - 16, 8) + box(left + 14, drop - 8 - size * 18, 1.4, 20)
        towers += fill(box(left, drop, width, FLOOR - drop)
                       + roof, colour) + fill(windows, LAMPLIGHT, lit)
    return towers


def _street_lamp(x):
    return (stroke(f"M{x} 270V150q0 -18 16 -18t16 10", TONES[0], 4)
            + fill(box(x - 5, 246, 10, 26, 2), TONES[0]) + bulb(x + 32, 149, 4.5)
            + fill(f"M{x + 21} 148q11 -16 22 0Z", TONES[0])
            + glow(x + 32, 280, 60, ORANGE.light, 0.2, squash=0.14))


def street():
    stars = "".join(fill(circle(x, y, 0.4 + size / 2), PINK.light, 0.5)
                    for x, y, size in scatter(1, 70, 0, 0, WIDTH, 110))
    sky = (fill(box(0, 0, WIDTH, FLOOR), linear(SPACE_TONES[1], SPACE_TONES[3],
                                                mix(PINK.shade, TONES[3], 0.6), ORANGE.shade))
           + stars + glow(330, 62, 70, PINK.light, 0.25)
           + fill("M330 40a23 23 0 1 0 21 31a19 19 0 0 1 -21 -31Z", BONE.shade))
    railing = stroke("M0 240H470M0 262H470"
                     + "".join(f"M{x} 235V268" for x in range(4, 470, 9)), TONES[0], 1.8)
    road = (fill(box(0, FLOOR, WIDTH, 22), linear(TONES[2], TONES[3]))
            + stroke("".join(f"M{x + 6} {FLOOR}l-12 18" for x in range(0, WIDTH, 48)), TONES[1], 1)
            + fill(box(0, 286, WIDTH, 4), TONES[4]) + fill(box(0, 290, WIDTH, 30), TONES[1])
            + fill("".join(box(x, 305, 36, 3) for x in range(10, WIDTH, 72)), TONES[4]))
    front = masonry(0, FLOOR, 24, 12, TONES[3], TONES[1], 456) + "".join(
        plate(box(450, y, 22 + y % 48 / 3, 24, 2), 4) for y in range(-4, 260, 24))
    return (sky + _skyline(2, 96, mix(SPACE_TONES[3], TONES[3], 0.55), 0.16)
            + _skyline(5, 150, TONES[1], 0.4) + railing + road + _street_lamp(110)
            + _street_lamp(340) + front)


def entrance():
    """The ship passes behind it, so only its head is wide."""
    pier = (masonry(60, 280, 16, 12, GLAZE, TONES[0], 56, 104)
            + fill(box(94, 60, 10, 220), TONES[0], 0.4)
            + "".join(solid(box(x, 60, 8, 230), IRONWORK, depth=2) for x in (51, 101)))
    scrolls = ("M54 116Q50 78 14 68M54 92q-20 -2 -16 -14q6 -8 12 0"
               "M106 116q4 -38 40 -48M106 92q20 -2 16 -14q-6 -8 -12 0")
    arrow = polygon([(66, 166), (80, 166), (80, 158), (96, 172), (80, 186), (80, 178), (66, 178)],
                    1.5)
    board = (solid("M3 66V30Q80 -6 157 30V66Z", IRONWORK, depth=3)
             + solid("M10 60V35Q80 3 150 35V60Z", dimmed(IRONWORK, 0.6), depth=0))
    return (inked(plate(box(58, -4, 44, 40), 4) + stroke(scrolls, IRONWORK.base, 3.6) + pier + board
                  + plate(box(46, 268, 68, 56, 4), 4, stroke("M46 294h68M80 294v30", TONES[2]), 5)
                  + solid(circle(80, 172, 22), IRONWORK)
                  + placed(solid(arrow, BONE, depth=1.5), -1))
            + glow(80, 43, 70, ORANGE.base, 0.4, squash=0.35)
            + lettering("METRO", 80, 43, 33, GOLD.light, 1.2)
            + "".join(lamp(x, 66, 2, GOLD) for x in range(14, 150, 22)))


PICTURES = {"preTerra1": street, "entradaMetro": entrance}
