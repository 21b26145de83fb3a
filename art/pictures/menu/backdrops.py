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
    """The rock on which the Dog stands."""
    stone = tones(TONES, 3)
    cliff = polygon([(474, 260), (590, 260), (590, 330), (500, 330), (508, 304), (494, 290),
                     (492, 278), (478, 272)], 3)
    strata = (fill("M474 260H520L514 278L522 296L516 330H470Z", stone.light, 0.7)
              + stroke("M494 279l26 2l14 -4l44 3M508 303l22 -3l18 5l30 -2M540 278l4 12l-5 12",
                       TONES[1], 1.2))
    top = polygon([(468, 261), (486, 252), (590, 250), (590, 266), (520, 268), (490, 266)], 3)
    return (solid(cliff, stone, strata, ink=TONES[0])
            + solid(top, tones(TONES, 5), stroke("M470 261L487 253L590 251", PINK.base, 2.4), 2,
                    ink=TONES[0])
            + asteroid(6, 560, 316, 17, 3) + asteroid(7, 530, 319, 10, 3))


def title():
    """Buttons cover y 57 to 183, and white texts lie at the top and on the ground at the right."""
    haze = mix(TONES[5], PINK.shade, 0.5)
    return (_dawn() + placed(planet(40, VIOLET, PINK), 524, 40, -18)
            + placed(planet(15, CYAN), 44, 36, 20) + placed(planet(6, ORANGE), 78, 20)
            + _comet(118, 34, 60) + _comet(424, 30, 34)
            + crags(2, 232, 282, haze, mix(haze, ORANGE.light, 0.35))
            + crags(7, 246, 286, TONES[4], TONES[5])
            + moon_ground(262, tones(TONES, 3), PINK.base)
            + _lookout()
            + placed(dog.dog(dog.Pose(nod=12, gape=26, rage=1)), 474, 178, 0, 0.45)
            + glow(544, 132, 52, PINK.base, 0.5) + placed(skull.skull(), 520, 96, 6, 0.29)
            + glow(36, 150, 56, CYAN.base, 0.35)
            + placed(asteroid(1, 0, 0, 20), 34, 197, scale=(1.5, 0.6)) + asteroid(3, 58, 214, 4)
            + placed(ninja.figure(), 68, 104, scale=(-0.34, 0.34))
            + placed(_flying_ship(), 150, 240, -9, 1.62))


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
