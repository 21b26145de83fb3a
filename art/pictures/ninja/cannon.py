"""The Ninja's dragon cannon. It turns about the wheel at its centre, where his fists are."""

from kit import (box, circle, fill, flame, frames, glow, inked, placed, polygon, rivets, solid,
                 star, stripes, stroke)
from kit.palette import COAL, GOLD, INK, IRON, ORANGE, PEARL, RED, STEEL, WHITE
from pictures.ninja.props import throwing_star

HUB = (130, 25)


def _dragon():
    mane = solid(polygon([(44, 10), (66, 10), (60, 17), (72, 22), (62, 28), (70, 37), (58, 37),
                          (62, 45), (40, 40)]), RED, depth=2)
    horn = solid("M42 12Q50 2 68 3Q56 7 52 16Z", PEARL, depth=1.5, outline=1)
    teeth = "".join(solid(f"M{x} {y}l2.5 {rise}l2.5 {-rise}Z", PEARL, depth=0.6, outline=0.8)
                    for x, y, rise in ((14, 19, 6), (23, 20, 4), (17, 33, -5), (26, 32, -4)))
    skull = ("M11 19Q8 10 16 10Q20 10 22 13L31 12Q36 5 46 9Q57 14 56 27Q55 40 42 41"
             "L18 39Q13 38 14 33L34 31Q41 26 34 21Z")
    face = (fill("M33 17L46 13Q46 21 38 20Z", INK)
            + fill("M36 17.4L44.6 14.8Q44 19.6 39 19Z", RED.light)
            + stroke("M31 16.5L48 11.5", INK, 2) + fill(circle(15.5, 14.5, 1.3), INK)
            + stroke("M46 25q4 5 -1 11", GOLD.shade, 1.6))
    return (mane + horn + solid(box(15, 20, 30, 12, 2), COAL, depth=1) + teeth
            + solid(skull, GOLD, face))


def _barrel(step):
    coils = "".join(fill(box(x, 20, 5, 10, 2), INK)
                    + fill(box(x + 1, 21, 3, 8, 1.4), WHITE if i == 2 - step else ORANGE.base)
                    for i, x in enumerate((76, 84, 92)))
    bell = polygon([(206, 16), (228, 10), (228, 40), (206, 34)], 2)
    return (solid(box(52, 15, 160, 20, 3), RED, stroke("M70 18H200", RED.light, 1.4), depth=4)
            + solid(box(71, 13, 31, 24, 4), IRON, coils)
            + solid(box(158, 12, 32, 26, 4), IRON,
                    rivets([(164, 18), (164, 32), (184, 18), (184, 32)]))
            + solid(bell, STEEL, stripes(219, 8, 10, 34, 9) + stroke("M219 8v34", INK, 1)))


def cannon(step):
    wheel = solid(circle(*HUB, 22), GOLD, depth=3) + solid(circle(*HUB, 18), COAL, depth=1)
    flash = (12, 7, 9.5)[step]
    burst = "".join(fill(star(12, 26, flash * size, flash * size * 0.48, 7), colour)
                    for colour, size in ((ORANGE.base, 1), (GOLD.base, 0.76), (WHITE, 0.48)))
    return (placed(flame(18 + flash, 22, flicker=step - 1), 227, 25, 180)
            + inked(_barrel(step) + _dragon() + wheel + throwing_star(*HUB, 21, -30 * step))
            + glow(14, 26, 14, ORANGE.base) + burst)


PICTURES = frames("ninjaWeapon", cannon, range(3))
