"""The Dog's gun, claw and bomb, and the shot that everyone fires."""

from kit import (box, capsule, circle, ellipse, fill, frames, glow, inked, lamp, linear, placed,
                 polar, polygon, rivets, solid, star, stripes, stroke, turned)
from kit.palette import COAL, GOLD, INK, IRON, ORANGE, RED, STEEL, WHITE

PIVOT = (85, 45)
BORE_Y = 75


def _barrel(heat):
    slots = "".join(fill(box(x, BORE_Y - 4.5, 3.6, 9, 1.6), INK)
                    + fill(box(x + 0.9, BORE_Y - 3.5, 1.8, 7, 1),
                           GOLD.light if heat else ORANGE.base)
                    for x in (36, 43, 50))
    brake = polygon([(12, BORE_Y - 10), (26, BORE_Y - 8), (26, BORE_Y + 8), (12, BORE_Y + 10)], 2.5)
    return (solid(box(22, BORE_Y - 5, 50, 10), STEEL, depth=3)
            + solid(box(31, BORE_Y - 8, 36, 16, 3), IRON, slots, depth=3)
            + solid(brake, GOLD, fill(box(10, 60, 6, 30), COAL.base), depth=3))


def _breech(heat):
    casing = polygon([(58, 67), (70, 60), (112, 60), (120, 66), (120, 83), (114, 87), (58, 87)], 4)
    charge = "".join(fill(box(x, 69, 5, 8, 1), WHITE if heat else RED.base) for x in (76, 83, 90))
    trim = (stripes(103, 58, 11, 30, 9) + stroke("M103 58v30M114 58v30", INK, 1)
            + fill(box(73, 66.5, 25, 13, 3), INK) + charge + rivets([(65, 72), (65, 81)], 1.2))
    return (solid(box(116, 67, 11, 15, 3), IRON, depth=2) + solid(casing, GOLD, trim, depth=4)
            + stroke("M72 63.2H96", WHITE, 1.4, 0.9))


def gun(shot=None):
    """`shot` is the barrel's recoil and the size of its flash."""
    recoil, flash = shot or (0, 0)
    bracket = solid(capsule(PIVOT, (90, 70), 12, 9), COAL, depth=3)
    bolts = rivets([polar(PIVOT, 11, angle + recoil * 6) for angle in range(0, 360, 60)], 1.1)
    drawing = inked(placed(_barrel(flash), recoil) + bracket + _breech(flash)
                    + solid(circle(*PIVOT, 14.5), IRON, bolts, depth=3)) + lamp(*PIVOT, 5.5, RED)
    if flash:
        x = 7 + recoil
        drawing += glow(x + 2, BORE_Y, 13, ORANGE.base) + "".join(
            fill(star(x, BORE_Y, flash * size, flash * size * 0.48, 7), colour)
            for colour, size in ((ORANGE.base, 1), (GOLD.base, 0.76), (WHITE, 0.48)))
    return drawing


def _pincer(gape):
    finger = solid("M4 -4C2 -18 -22 -22 -38 -4L-28 -7L-26 -2L-20 -8L-16 -3L-12 -8L-6 0Z", STEEL,
                   depth=2.5)
    finger = turned(finger, gape, 0, 0)
    return (finger + placed(finger, scale=(1, -1)) + solid(box(-8, -11, 20, 22, 7), RED, depth=3)
            + lamp(1, 0, 3.4, GOLD))


def claw(pose):
    """A pincer on lazy tongs that start at the right edge."""
    wrist, spread, gape = pose
    pitch = (142 - wrist - 8) / 4
    knots = [wrist + 8 + pitch * i for i in range(5)]
    tongs = ""
    for side, material in ((1, IRON), (-1, GOLD)):
        points = [(x, 28 + side * spread * (-1) ** i * (0 < i < 4)) for i, x in enumerate(knots)]
        tongs += "".join(solid(capsule(a, b, 3), material, depth=1.6, outline=1.1)
                         for a, b in zip(points, points[1:])) + rivets(points)
    return inked(tongs + solid(box(137, 22, 11, 12, 3), IRON, depth=2)
                 + placed(_pincer(gape), wrist, 28))


def bomb():
    spikes = "".join(placed(solid("M-4 -13L0 -20L4 -13Z", STEEL, depth=1.4, outline=1), 22, 22,
                            angle)
                     for angle in range(0, 360, 45))
    belt = fill(box(0, 19, 44, 6), COAL.base)
    shine = stroke("M11.5 17Q13.5 12.5 18 11", WHITE, 1.8, 0.9)
    return (inked(spikes + solid(circle(22, 22, 15), RED, belt + shine, depth=4), 0.9)
            + solid(circle(22, 22, 6.4), COAL, depth=1) + lamp(22, 22, 4, GOLD))


def shot():
    bolt = "M1 7Q18 2 32 2.2Q38.5 3 38.5 7Q38.5 11 32 11.8Q18 12 1 7Z"
    return (glow(24, 7, 16, ORANGE.base, 1, squash=7 / 16)
            + fill(bolt, linear((RED.base, 0.3), ORANGE.shade, ORANGE.base, to=(1, 0)))
            + placed(fill(bolt, GOLD.base), 9, 2.1, scale=(0.73, 0.7))
            + fill(ellipse(30, 7, 6, 2), WHITE))


PICTURES = {
    "dogWeaponIdle": gun,
    **frames("dogWeaponFire", gun, ((6, 13), (2, 8))),
    **frames("dogAtkExtra", claw, ((100, 17, 0), (68, 14, 22), (41, 10, 8)), first=0),
    "dogBomb": bomb,
    "dogFire": shot,
}
