"""The main menu's picture, which is also the splash, and the quieter backdrops."""

from kit import (blurred, box, fill, glint, glow, lettering, linear, placed, polygon, radial,
                 scatter, solid, stroke)
from kit.palette import (BLUE, CYAN, GOLD, INK, ORANGE, PINK, VIOLET, WHITE, dimmed, mix, tones)
from kit.palette import SPACE_TONES as TONES
from pictures.dog import body as dog
from pictures.menu.space import (SCREEN, WIDTH, asteroid, crags, moon_ground, nebula, night, planet,
                                 rays, stars)
from pictures.ninja import body as ninja
from pictures.ship import saucer
from pictures.skull import body as skull


def _comet(x, y, length):
    tail = fill(polygon([(0, -1.4), (length, 0), (0, 1.4)]),
                linear(CYAN.light, (CYAN.base, 0), to=(1, 0)))
    return placed(tail + glow(0, 0, 7, CYAN.base) + glint(0, 0, 3.5), x, y, -24)


def _flying_ship():
    """About the origin, with its wake."""
    wake = "".join(
        fill(f"M-42 {9 - half}Q-90 {9 - half * 1.3} -170 {14 - half * 2}V{14 + half * 2}"
             f"Q-90 {9 + half * 1.3} -42 {9 + half}Z",
             linear((colour, 0), (colour, 0.8), to=(1, 0)))
        for half, colour in ((10, BLUE.base), (6, CYAN.base), (2.5, WHITE)))
    sparks = "".join(glint(x, y, 1 + size * 2, CYAN.light)
                     for x, y, size in scatter(4, 12, -125, -12, 65, 46))
    return (glow(8, 4, 85, CYAN.base, 0.4, squash=0.6) + blurred(wake, 0.8) + sparks
            + placed(saucer.ship(saucer.Pose(1.3, flicker=1, wave=-62, lean=-4)), -65, -32))


def _dawn():
    sky = linear(TONES[0], TONES[1], TONES[2], TONES[4], mix(TONES[5], PINK.shade, 0.7),
                 ORANGE.base)
    return (fill(SCREEN, sky) + placed(nebula(3, BLUE.base, 0.42), 200, 110, 14)
            + placed(nebula(8, PINK.shade, 0.5), 340, 120, -17) + stars(5, 300)
            + rays(318, 252, 22, GOLD.light, 0.26, 330)
            + glow(318, 250, 260, ORANGE.base, 0.85, squash=0.36)
            + glow(318, 248, 70, GOLD.light, 1, squash=0.8) + glow(318, 248, 34, WHITE, 1))


def _lookout():
    """The ledge on which the Ninja stands. Its foot keeps right of the completion bar."""
    stone = tones(TONES, 3)
    cliff = polygon([(524, 264), (590, 264), (590, 330), (568, 330), (573, 302), (565, 284),
                     (558, 273), (536, 270)], 3)
    strata = stroke("M548 275l12 2l10 -3l22 2M572 302l8 -2l12 3", TONES[1], 1.2)
    top = polygon([(521, 266), (532, 259), (590, 258), (590, 270), (544, 272), (528, 271)], 3)
    return (solid(cliff, stone, strata, ink=TONES[0])
            + solid(top, tones(TONES, 5), stroke("M523 266L533 260L590 259", PINK.base, 2.4), 2,
                    ink=TONES[0]))


def _scenery():
    haze = mix(TONES[5], PINK.shade, 0.5)
    return (_dawn() + placed(planet(40, VIOLET, PINK), 506, 4, -18)
            + placed(planet(15, CYAN), 40, 30, 20) + placed(planet(6, ORANGE), 74, 14)
            + _comet(118, 34, 60) + _comet(424, 30, 34)
            + crags(2, 232, 282, haze, mix(haze, ORANGE.light, 0.35))
            + crags(7, 246, 286, TONES[4], TONES[5])
            + moon_ground(262, tones(TONES, 3), PINK.base) + _lookout())


def _cast():
    """The Skull and the Ninja keep to the strips beside the buttons that every screen leaves,
    and the Dog meets the ship below them, left of the completion bar."""
    return (glow(30, 168, 44, PINK.base, 0.45) + placed(skull.skull(), 59, 127, 0, (-0.3, 0.3))
            + glow(542, 222, 50, CYAN.base, 0.3) + placed(ninja.figure(), 503, 170, 0, 0.38)
            + placed(dog.dog(dog.Pose(nod=12, gape=26, rage=1)), 198, 196, 0, 0.56)
            + placed(_flying_ship(), 92, 260, -8, 1.25))


def title():
    """Drawn at 576 x 320 and stretched to each screen, so the buttons and the bar fall on it
    in different places; figures stay clear of all of them."""
    return _scenery() + _cast()


def quiet():
    return (night(11) + placed(nebula(5, VIOLET.shade, 0.6), 300, 150, -20)
            + placed(nebula(9, BLUE.shade, 0.35), 330, 190, 10) + stars(21, 90)
            + placed(planet(34, dimmed(VIOLET, 0.25), dimmed(PINK, 0.35)), 66, 222, -18)
            + placed(planet(12, dimmed(CYAN, 0.3)), 520, 118, 20) + _comet(396, 84, 50)
            + crags(4, 262, 312, TONES[2], TONES[3])
            + moon_ground(288, tones(TONES, 3), TONES[6])
            + asteroid(4, 548, 168, 8, 4) + asteroid(5, 24, 110, 6, 4))


def loading():
    return (night(14) + placed(_flying_ship(), 288, 135, 0, 1.5)
            + lettering("LOADING", 288, 235, 30, outline=2.5))


def moonscape():
    return (night(17) + placed(planet(44, VIOLET, PINK), 420, 100, -18)
            + crags(6, 200, 296, TONES[3], TONES[4]) + moon_ground(268, tones(TONES, 4), TONES[6]))


def veil():
    """It lies over paused scenes and under white texts, so it carries no picture of its own."""
    return fill(box(0, 0, WIDTH, 320), radial((TONES[1], 0.76), (INK, 0.8), (TONES[0], 0.92),
                                              radius=0.75))


PICTURES = {
    "menuBackgroundShip": title,
    "menuBackground": quiet,
    **dict.fromkeys(("bground1", "bground3", "bground4"), loading),
    "bground2": moonscape,
    "pauseLayer": veil,
}
