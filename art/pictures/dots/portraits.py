"""The guide pictures of the game's own figures, posed and sized to fit their dots."""

import re

from kit import (box, capsule, circle, clipped, fill, glint, glow, lamp, mirrored, placed, polar,
                 polygon, solid, star, stroke)
from kit.palette import CYAN, GOLD, GREEN, INK, IRON, ORANGE, PEARL, RED, WHITE
from pictures.dog import body as dog_body
from pictures.ninja import body as ninja_body
from pictures.ship import alien, saucer
from pictures.skull import head as skull_head
from pictures.skull import weapons

LINE = 3
SKULL_PLACE, SKULL_SCALE = (210, 14), 1.16
BEAM_DOTS = slice(17, 32)

_INK_WIDTH = re.compile(rf'(stroke="{INK}" fill="none" stroke-width="|stdDeviation=")([\d.]+)')


def _enlarged(drawing, x, y, scale):
    """Blows a small figure up, but keeps its ink lines as fine as the other guides' lines."""
    share = LINE / 1.2 / scale
    fine = _INK_WIDTH.sub(lambda found: f"{found[1]}{float(found[2]) * share:.2f}", drawing)
    return placed(fine, x, y, scale=scale)


def enemy(_dots):
    return _enlarged(weapons.gun_ship(), 24, 40, 4.8)


def _suit(shape, material=ORANGE, details=""):
    return solid(shape, material, details, depth=6, outline=LINE)


def _arm(shoulder, elbow, wrist, angle):
    palm = polar(wrist, 14, angle)
    fingers = "".join(solid(capsule(palm, polar(palm, 19, angle + turn), 6), GREEN, outline=LINE)
                      for turn in (-62, -8, 38))
    return (_suit(capsule(shoulder, elbow, 15, 13)) + fingers + _suit(circle(*palm, 13), GREEN)
            + _suit(capsule(elbow, wrist, 13, 11),
                    details=stroke(circle(*wrist, 7), PEARL.base, 14)))


def pilot(_dots):
    leg = (_suit(capsule((218, 244), (204, 280), 18, 15))
           + _suit("M166 303Q162 284 186 280V272H222V303Z", PEARL,
                   solid(box(160, 295, 70, 12), IRON, outline=2)))
    trim = (solid(box(190, 232, 96, 13), IRON, outline=2.2)
            + solid(star(238, 238, 13, 7, rounding=1.5), GOLD, depth=2, outline=2.2)
            + solid(box(214, 202, 48, 21, 6), PEARL, outline=2.2)
            + "".join(lamp(x, 212, 3.8, colour)
                      for x, colour in ((225, CYAN), (238, GOLD), (251, RED))))
    return (leg + mirrored(leg, 238) + _arm((204, 198), (178, 210), (166, 222), 125)
            + _arm((272, 198), (326, 198), (350, 172), -55)
            + _suit(box(195, 174, 86, 86, 28), details=trim)
            + _suit(box(200, 168, 76, 26, 13), PEARL) + _enlarged(alien.head(), 236, 118, 5.4))


def ship(_dots):
    return _enlarged(saucer.ship(saucer.Pose(1.05, flicker=1)), 26, 48, 3.3)


def laser(dots):
    x, y = (origin + at * SKULL_SCALE for origin, at in zip(SKULL_PLACE, skull_head.LENS))
    beam = polygon([(x, y)] + dots[BEAM_DOTS], 2)
    heat = "".join(stroke(beam, colour, width)
                   for colour, width in ((GOLD.light, 27), (ORANGE.base, 19), (RED.base, 11)))
    return (placed(skull_head.head(26, 1), *SKULL_PLACE, scale=SKULL_SCALE)
            + fill(beam, WHITE) + clipped(heat, beam) + stroke(beam, INK, LINE)
            + glow(x, y, 34, GOLD.light, 1) + glint(x, y, 28))


def dog(_dots):
    return placed(dog_body.dog(dog_body.Pose(gape=24, nod=8)), 20, 29, scale=(1.66, 1.5))


def ninja(_dots):
    pose = ninja_body.Pose(hips=(108, 182), far=ninja_body.Reach(22, 116, "palm"),
                           near=ninja_body.Reach(182, 158, bend=1), front_foot=(44, 243, 0),
                           back_foot=(176, 243, 0), back_knee=1, squint=0.5, wind=-8)
    return placed(ninja_body.figure(pose), 122, -8, scale=1.24)


SUBJECTS = {"enemyFinished": enemy, "zeroFinished": pilot, "shipFinished": ship,
            "laserFinished": laser, "dogFinished": dog, "ninjaFinished": ninja}
