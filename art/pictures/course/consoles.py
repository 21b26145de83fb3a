"""The machines at a course's end. Each shows the puzzle that it starts."""

from kit import (box, circle, fill, glow, inked, lamp, lettering, polar, polygon, polyline, rivets,
                 solid, stroke)
from kit.palette import BLUE, COAL, CYAN, GOLD, GREEN, INK, IRON, ORANGE, PEARL, RED, STEEL, WHITE


def _foot():
    return solid(polygon([(12, 98), (68, 98), (76, 108), (4, 108)], 2), IRON, depth=2)


def dots_console():
    points = [polar((40, 36), 9.5 if index % 2 else 21, index * 36 - 90) for index in range(10)]
    picture = (glow(40, 34, 40, BLUE.base, 0.7) + stroke(polyline(points[:8]), WHITE, 1.5)
               + "".join(lamp(x, y, 1.7, CYAN if index < 8 else ORANGE)
                         for index, (x, y) in enumerate(points)))
    desk = (solid(polygon([(10, 68), (70, 68), (78, 82), (78, 87), (2, 87), (2, 82)], 2), ORANGE)
            + solid(box(19, 67, 3, 11), STEEL, depth=1)
            + solid(circle(20.5, 67, 4.6), CYAN, depth=1.5))
    return (inked(solid(box(22, 56, 36, 44), PEARL, stroke("M31 92h18", INK, 2), 5) + _foot()
                  + solid(box(3, 2, 74, 62, 10), PEARL, depth=3)
                  + solid(box(9, 8, 62, 50, 6), COAL, picture, 1) + desk)
            + "".join(lamp(x, 76, 2.4, colour)
                      for x, colour in ((42, CYAN), (52, GOLD), (62, GREEN))))


def fuse_box():
    def fuse(x, colour):
        return (solid(box(x - 4.5, 36, 9, 38, 3), colour,
                      stroke(f"M{x} 40l-2 8l4 6l-4 6l2 10", WHITE, 1.1), 2, 1)
                + solid(box(x - 5.5, 31, 11, 8, 1.5)
                        + box(x - 5.5, 71, 11, 8, 1.5), STEEL, depth=1.5, outline=1))

    fuses = list(zip((19, 33, 47, 61), (GOLD, RED, BLUE, GREEN)))
    cables = "".join(stroke(f"M{x} 88V100", INK, 6) + stroke(f"M{x} 88V100", colour.shade, 3.4)
                     for x, colour in fuses)
    bolt = fill("M42 4.5L34 15H39L37.5 23.5L46 12H41Z", INK)
    return (inked(cables + _foot()
                  + solid(box(3, 12, 74, 80, 6), PEARL, fill(box(0, 85, 80, 8), ORANGE.base)
                          + rivets([(10, 19), (70, 19)], 1.4, IRON))
                  + solid(box(9, 27, 62, 56, 4), COAL, depth=1)
                  + "".join(fuse(*each) for each in fuses)
                  + solid(circle(40, 14, 12), GOLD, bolt, depth=2))
            + "".join(glow(x, 55, 11, colour.light, 0.35, squash=1.8) for x, colour in fuses))


def code_lock():
    shackle = "M21 36V24a19 17 0 0 1 38 0V36"
    wheels = "".join(solid(box(11 + index * 14.7, 39, 13.6, 22, 2), COAL, depth=1)
                     + lettering("?", 17.8 + index * 14.7, 50, 17, colour)
                     for index, colour in enumerate((RED.light, GOLD.base, GREEN.base, WHITE)))
    keys = "".join(solid(box(19 + column * 14.5, 66 + row * 9.5, 12.5, 7.5, 2),
                         CYAN if (row, column) == (1, 2) else STEEL, depth=1.5, outline=1)
                   for row in range(2) for column in range(3))
    return inked(stroke(shackle, INK, 11) + stroke(shackle, STEEL.shade, 8.6)
                 + stroke("M20 36V24a19 17 0 0 1 38 -1V36", STEEL.light, 3.6)
                 + solid(box(28, 86, 24, 14), STEEL) + _foot()
                 + solid(box(3, 30, 74, 62, 9), ORANGE, depth=4)
                 + solid(box(8, 36, 64, 28, 4), PEARL, depth=1.5) + wheels + keys)


PICTURES = {"machine": dots_console, "fusesReal": fuse_box, "codeReal": code_lock}
