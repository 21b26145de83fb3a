"""The campaign's buttons. Each has a white caption in its middle."""

from kit import (box, circle, fill, glow, inked, lamp, linear, placed, polygon, solid,
                 stripes, stroke)
from kit.palette import (BASE_TONES, BLUE, COAL, CYAN, GOLD, INK, METRO_TONES, ORANGE, PEARL, PINK,
                         RED, SPACE_TONES, STEEL, VIOLET, tones)
from pictures.menu.keys import card, key, states
from pictures.menu.space import asteroid, crags, planet, stars

SIZE = (112, 76)
VIEW = box(0, 0, *SIZE)


def _base():
    dome = (solid(circle(20, 60, 21), STEEL, stroke("M0 50H42M20 39Q8 46 8 60M20 39Q32 46 32 60",
                                                    STEEL.shade, 1), depth=4)
            + fill("".join(box(x, 53, 4, 3) for x in (11, 18, 25)), GOLD.base))
    tower = (solid(polygon([(88, 26), (95, 26), (98, 62), (85, 62)]), STEEL, depth=2)
             + stroke("M91.5 20V11", STEEL.base)
             + solid(polygon([(79, 19), (104, 19), (99, 30), (84, 30)], 2), STEEL,
                     fill(box(78, 22, 28, 3.4), CYAN.shade), depth=2))
    return (fill(VIEW, linear(BASE_TONES[1], BASE_TONES[3], BASE_TONES[6]))
            + placed(stars(2, 120), scale=0.4) + placed(planet(7, CYAN), 22, 19)
            + placed(crags(1, 80, 130, BASE_TONES[3], BASE_TONES[4]), scale=0.5)
            + inked(dome + tower, 0.8) + lamp(91.5, 11, 1.4, RED)
            + fill(box(0, 60, 112, 16), BASE_TONES[1]) + stripes(0, 62, 112, 5))


def _metro():
    tunnel = "".join(solid(circle(56, 50, radius), tones(METRO_TONES, tone), outline=0.8)
                     for radius, tone in ((54, 5), (43, 4), (33, 3), (24, 1)))
    train = solid("M-4 24H22Q36 26 40 48Q41 59 33 59H-4Z", PEARL,
                  fill(box(-4, 46, 48, 6), RED.base)
                  + solid(box(6, 30, 11, 11, 2) + "M21 30H36L40 41H21Z", CYAN, depth=2, outline=1))
    wheels = solid(circle(12, 60, 4) + circle(27, 60, 4), COAL, depth=1)
    signal = solid(box(92, 36, 3, 30), STEEL, depth=1) + solid(box(86.5, 16, 14, 26, 6), COAL)
    return (fill(VIEW, METRO_TONES[6]) + tunnel + fill(box(0, 63, 112, 13), METRO_TONES[1])
            + stroke("M0 64.5H112", STEEL.shade, 2) + inked(wheels + train + signal, 0.8)
            + lamp(36, 54, 2, GOLD) + lamp(93.5, 23.5, 3, RED) + lamp(93.5, 34, 3, GOLD))


def _space():
    return (fill(VIEW, linear(SPACE_TONES[1], SPACE_TONES[4])) + glow(20, 60, 50, PINK.shade, 0.6)
            + placed(stars(3, 200), scale=0.4) + placed(planet(15, ORANGE, PINK), 90, 26, -28)
            + asteroid(1, 22, 50, 13) + asteroid(2, 27, 20, 6) + asteroid(3, 88, 59, 5))


def _chequers():
    """A strip of the finishing flag under the caption."""
    light = "".join(box(x * 4 - 70, row * 3, 4, 3)
                    for x in range(35) for row in range(2) if (x + row) % 2)
    strip = fill(box(-70, 0, 140, 6), INK) + fill(light, PEARL.base)
    return placed(strip, y=20)


PICTURES = {
    **states("mundo1On", "mundo1Off", card, SIZE, BLUE, _base),
    **states("mundo2On", "mundo2Off", card, SIZE, ORANGE, _metro),
    **states("mundo3On", "mundo3Off", card, SIZE, VIOLET, _space),
    **states("challengeFull", "challengeFullOff", key, (180, 64), VIOLET, _chequers()),
}
