"""Digit wheels, counts and buttons. Digits are not white, since white messages pass over them."""

from functools import partial

from kit import (box, circle, fill, frames, glow, inked, lettering, linear, placed, polygon, solid,
                 stroke)
from kit.palette import BASE_TONES as TONES
from kit.palette import CYAN, GOLD, GREEN, INK, IRON, LEAF, ORANGE, PEARL, RED, WHITE, dimmed
from pictures.menu.keys import key, states, symbol

TICK = "M-5.5 0.4L-1.6 4.4L5.6 -4.2"
SWAP = "M-6 -3.4H6M3 -6.2L6 -3.4L3 -0.6M6 3.4H-6M-3 0.6L-6 3.4L-3 6.2"
RIGHT_PLACE = solid(circle(0, 0, 10.5), LEAF, depth=1.6, outline=1) + stroke(TICK, WHITE, 3)
WRONG_PLACE = solid(box(-10, -10, 20, 20, 3), ORANGE, depth=1.6, outline=1) + stroke(SWAP, INK, 1.9)


def _figure(digit):
    """The font's zero has a dot in it, and in this weight passes for an eight."""
    return str(digit) if digit else "O"


def wheel(digit):
    drum = box(6, 4, 40, 50, 4)
    knurls = "".join(f"M2 {y}h4M46 {y}h4" for y in (8, 12, 17, 23, 29, 35, 41, 46, 50))
    return (inked(solid(box(1.4, 1.4, 49.2, 55.2, 7), IRON, stroke(knurls, INK, 1, 0.7), 2), 0.8)
            + fill(drum, linear(TONES[0], TONES[3], TONES[4], TONES[2], TONES[0]))
            + stroke("M7 9H45M7 49H45", TONES[0], 0.8) + glow(26, 29, 22, CYAN.shade, 0.45)
            + lettering(_figure(digit), 26, 29, 42, linear(CYAN.light, CYAN.base, CYAN.shade), 1.2)
            + stroke(drum, INK, 1.2))


def count(badge, material, number):
    ink = material.base if number else dimmed(material, 0.35).base
    return (inked(solid(box(1.4, 1.4, 29.2, 49.2, 7), dimmed(material, 0.55), depth=2), 0.8)
            + fill(box(4.5, 25.5, 23, 22.5, 4), INK) + placed(badge, 16, 13.5)
            + glow(16, 37, 13, material.base, 0.1 * number)
            + lettering(_figure(number), 16, 36.8, 24, ink))


def _captioned(icon, caption):
    return placed(icon, y=-8) + lettering(caption, 0, 11.5, 15)


UP = symbol(polygon([(0, -6), (11, 5), (-11, 5)], 2))
KEY = (stroke(circle(-11, 0, 5.4) + "M-5.6 0H17M16 0v6M10 0v4.6", GOLD.base, 3.8)
       + stroke("M-15.6 -3A5.4 5.4 0 0 1 -9 -5.4M-3 -0.8H16", GOLD.light, 1.1))
DOOR = (stroke("M-1 -7.5H-11V7.5H-1", PEARL.base, 2.8)
        + symbol(polygon([(-5, -2.4), (5, -2.4), (5, -7.5), (14, 0), (5, 7.5), (5, 2.4),
                          (-5, 2.4)])))

PICTURES = {
    **frames("number", wheel, range(10), first=0),
    **frames("correct", partial(count, RIGHT_PLACE, GREEN), range(5), first=0),
    **frames("position", partial(count, WRONG_PLACE, ORANGE), range(5), first=0),
    **states("codeArrowOff", "codeArrowOn", key, (52, 24), GOLD, UP),
    **states("codeBotOff", "codeBotOn", key, (72, 52), LEAF, _captioned(KEY, "TRY")),
    **states("codeExitOff", "codeExitOn", key, (72, 52), RED, _captioned(DOOR, "EXIT")),
}
