"""The charge at a wall's foot and the buttons that arm it. Buttons are to be touched: no red."""

from kit import (box, circle, fill, glint, glow, inked, lamp, placed, polar, rivets, solid, stroke)
from kit.palette import COAL, CYAN, GOLD, GREEN, INK, IRON, ORANGE, PEARL, STEEL, WHITE


def _emblem(x, y, scale):
    return placed(fill(circle(0, 1, 7), INK) + stroke("M3 -4L5.5 -6.5", INK, 4)
                  + stroke("M5 -6q3 -5 6 -2", INK, 1.3)
                  + stroke("M-4.4 0q0.6 -3 3.4 -3.4", WHITE, 1.3)
                  + glint(11, -8, 4), x, y, scale=scale)


def _tick(x, y, scale):
    return placed(stroke("M-7 0L-2 5L8 -6", INK, 6)
                  + stroke("M-7 0L-2 5L8 -6", WHITE, 3.4), x, y, scale=scale)


def floor_button(pressed):
    if pressed:
        cap, light = solid("M9 32V28Q9 21 32 21T55 28V32Z", GREEN), GREEN
    else:
        cap, light = solid("M9 32V22Q9 2 32 2T55 22V32Z", GOLD, _emblem(31, 18, 1.15),
                           depth=4), CYAN
    plinth = solid("M6 29H58L62 38V42H2V38Z", PEARL, fill(box(0, 38, 64, 5), ORANGE.base),
                   depth=1.5)
    return ((glow(32, 22, 30, GREEN.base, squash=0.7) + _tick(32, 11, 1) if pressed else "")
            + inked(cap + plinth) + "".join(lamp(x, 34, 1.6, light) for x in (14, 26, 38, 50)))


def buoy_button(pressed):
    centre = (28, 28)
    corners = [polar(centre, 26, angle) for angle in range(45, 360, 90)]
    pods = "".join(solid(circle(x, y, 6.5), ORANGE, depth=2) for x, y in corners)
    if pressed:
        cap = solid(circle(*centre, 16), GREEN, depth=-2) + _tick(28, 28, 1.1)
    else:
        cap = solid(circle(27.4, 27, 18.5), GOLD, _emblem(26, 28, 1.35), depth=4)
    return (inked(pods + solid(circle(*centre, 25.5), PEARL)
                  + solid(circle(*centre, 19.5), COAL, depth=1) + cap)
            + "".join(lamp(x, y, 2, GREEN if pressed else CYAN) for x, y in corners))


def bomb():
    shell = solid(circle(18, 23, 15), STEEL, fill(circle(19.6, 24.6, 14.4), IRON.base)
                  + stroke("M8 20q2 -7 9 -8", WHITE, 2.2) + fill(box(0, 26, 40, 6), GOLD.base)
                  + rivets([(x, 29) for x in (10, 18, 26)], 1, COAL), depth=3)
    return (inked(stroke("M27 10q2 -7 7 -3", STEEL.light, 2)
                  + placed(solid(box(-5, -4, 10, 8, 1), STEEL, depth=2), 26, 11, 35) + shell)
            + glow(34, 6, 6, ORANGE.base, 1) + glint(34, 6, 5.5, GOLD.light))


PICTURES = {
    "bombaItem": bomb,
    "botaobombaOn": lambda: floor_button(pressed=False),
    "botaobombaOff": lambda: floor_button(pressed=True),
    "botaobomba2On": lambda: buoy_button(pressed=False),
    "botaobomba2Off": lambda: buoy_button(pressed=True),
}
