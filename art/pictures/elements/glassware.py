"""Glass and what is made of it."""

from kit import (arc, box, capsule, circle, clipped, ellipse, fill, glint, linear, polygon, solid,
                 stroke)
from kit.palette import BLUE, CYAN, GOLD, GREEN, INK, LEAF, ORANGE, PEARL, RED, WHITE, WOOD, mix

TUMBLER_FOOT = "M17 46Q29 51 41 46L40.5 52Q29 57 17.5 52Z"


def _glass(shape, inside=""):
    tint = linear(CYAN.light, mix(CYAN.base, BLUE.light, 0.5), CYAN.shade, to=(0.8, 1))
    return (fill(shape, tint) + clipped(inside + stroke(shape, WHITE, 3.4, 0.75), shape)
            + stroke(shape, INK, 1.1))


def pane():
    streaks = (stroke("M12 36L38 6", WHITE, 6, 0.7)
               + stroke("M13 45L46 7M30 47L46 29", WHITE, 1.8, 0.7))
    return (solid(polygon([(44, 4), (48, 6), (48, 48), (14, 55), (10, 53)]), CYAN, depth=5)
            + _glass(polygon([(10, 11), (44, 4), (44, 46), (10, 53)]), streaks) + glint(45, 9, 8))


def cup():
    inside = (fill("M10 24Q29 31 48 24V50H10Z", BLUE.base, 0.55)
              + fill(ellipse(29, 24, 15, 3.6), CYAN.light, 0.9)
              + stroke("M18.5 17L21.5 42", WHITE, 2.6, 0.9) + fill(TUMBLER_FOOT, CYAN.light))
    return (_glass("M12 8H46L40.5 52Q29 57 17.5 52Z", inside)
            + solid(ellipse(29, 8, 17, 4.6), PEARL, fill(ellipse(29, 8, 14, 2.6), CYAN.shade),
                    depth=0.6, outline=1.1))


def broken_cup():
    inside = (stroke("M26 31L30 37L26 42L29 47M30 37L36 40", INK, 1.1)
              + stroke("M18.5 28L21 43", WHITE, 2.2, 0.9) + fill(TUMBLER_FOOT, CYAN.light))
    shards = ([(27, 17), (29, 3), (38, 11)], [(44, 16), (47, 5), (55, 14)],
              [(44, 54), (50, 41), (56, 53)], [(3, 53), (6, 44), (14, 54)])
    return (_glass("M12.5 12L21 22L22 19L26 31L33 22L37 30L44 21L40.5 52Q29 57 17.5 52Z", inside)
            + "".join(_glass(polygon(shard)) for shard in shards))


def magnifier():
    shine = (stroke(arc(23, 23, 10, 185, 260), WHITE, 2.6)
             + stroke(arc(23, 23, 10, 20, 60), WHITE, 1.4))
    return (solid(capsule((34, 34), (41, 41), 3), GOLD, depth=1.5)
            + solid(capsule((42, 42), (51, 51), 4, 4.6), RED, depth=2.4)
            + solid(circle(23, 23, 19.5), GOLD, depth=2) + _glass(circle(23, 23, 14.5), shine))


def _seedling(x, height):
    top = 44 - height
    leaves = f"M{x} {top + 6}q-7 0 -6 -8q6 1 6 8q0 -9 6 -10q1 9 -6 10Z"
    return (stroke(f"M{x} 44V{top + 5}", LEAF.shade, 1.6)
            + solid(leaves, GREEN, depth=1.4, outline=0.9)
            + solid(polygon([(x - 4.5, 42), (x + 4.5, 42), (x + 3, 50), (x - 3, 50)]), ORANGE,
                    depth=1.4, outline=0.9))


def greenhouse():
    walls = polygon([(5, 24), (29, 5), (53, 24), (53, 51), (5, 51)])
    frame = walls + "M5 24H53M21 12V51M37 12V51M29 5V24"
    return (_glass(walls, stroke("M8 30L30 8", WHITE, 4, 0.6)) + stroke(frame, INK, 3.2)
            + stroke(frame, PEARL.base, 1.7) + _seedling(13.5, 12) + _seedling(44.5, 12)
            + _seedling(29, 14) + solid(box(3, 49, 52, 6, 2), WOOD, depth=2))


ELEMENTS = {"Vidro": pane, "Copo": cup, "CopoQuebrado": broken_cup, "Lupa": magnifier,
            "Estufa": greenhouse}
