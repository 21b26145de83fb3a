"""The framework's own pictures, and the window's icon."""

from kit import (arc, box, circle, fill, glow, inked, lamp, linear, placed, polar, polygon, solid,
                 stroke)
from kit.palette import BASE_TONES, CYAN, INK, ORANGE, PEARL, STEEL, VIOLET, WHITE
from pictures.ship import alien


def track():
    return (inked(solid(box(2, 2, 216, 16, 9), STEEL, depth=2))
            + fill(box(6, 5, 208, 10, 6), linear(INK, BASE_TONES[2])))


def progress():
    """One column, which the loader stretches along the track."""
    return fill(box(0, 6, 1, 8), linear(CYAN.light, CYAN.base, CYAN.shade))


def spinner():
    """It turns anticlockwise, so its tail trails clockwise."""
    tail = "".join(stroke(arc(18, 18, 12, step * 10, step * 10 + 12), CYAN.base, 5 - step / 7,
                          1 - step / 30) for step in range(28))
    return stroke(circle(18, 18, 12), INK, 8, 0.7) + tail + fill(circle(30, 18, 3), WHITE)


def knob():
    return (inked(solid(circle(20, 20, 14), PEARL) + solid(circle(20, 20, 9), ORANGE, depth=2))
            + lamp(20, 20, 4, CYAN))


def cog():
    tooth = ((11, -15), (15.5, -9), (15.5, 9), (11, 15))
    teeth = polygon([polar((17.5, 17.5), radius, angle + turn)
                     for angle in range(0, 360, 45) for radius, turn in tooth], 1)
    return inked(solid(teeth, STEEL, depth=2) + fill(circle(17.5, 17.5, 5), INK), 0.8)


def icon():
    figure = (glow(64, 60, 66, CYAN.base, 0.7)
              + inked(solid(box(38, 100, 52, 50, 20), ORANGE, depth=7, outline=3)
                      + placed(alien.head(), 62, 73, scale=3), 2))
    return solid(box(3, 3, 122, 122, 32), VIOLET, figure, depth=7, outline=4)


FILES = {
    "Library/Color/black.png": ((8, 8), lambda: fill(box(0, 0, 8, 8), "#000000")),
    "Library/Config/button.png": ((35, 35), cog),
    "Library/LoadManager/slider.png": ((220, 20), track),
    "Library/LoadManager/percent.png": ((1, 20), progress),
    "Library/LoadManager/loading.png": ((36, 36), spinner),
    "Library/LoadManager/point.png": ((40, 40), knob),
    "icon.png": ((128, 128), icon),
}
