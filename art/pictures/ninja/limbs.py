"""The Ninja's arms, legs and streaming cloth."""

import math

from kit import (box, capsule, circle, fill, joint, placed, polar, polygon, polyline, rivets, solid,
                 stroke)
from kit.palette import COAL, GOLD, INK, IRON, PEARL, RED, STEEL, dimmed
from pictures.ninja.head import CLOTH

ARM_BONE = 31
LEG_BONE = 44
BOOT = "M-8 -6H9Q13 4 11 13H-25Q-28 5 -18 3Q-10 1 -8 -6Z"


def _along(drawing, start, end):
    """Lays a drawing's x axis from one joint towards the next."""
    return placed(drawing, *start, math.degrees(math.atan2(end[1] - start[1], end[0] - start[0])))


def _fist(metal):
    return (solid(box(-7, -9, 18, 18, 6), metal, stroke("M5 -4h6M5 0.5h6M5 5h6", INK, 1), depth=2.5)
            + solid(capsule((-3, 7), (4, 8), 3.6), metal, depth=1.5, outline=1))


def _palm(metal):
    fingers = "".join(solid(capsule((2, angle / 8), polar((2, 0), 16, angle), 3), metal, depth=1.4,
                            outline=1) for angle in (-32, -8, 16, 68))
    return fingers + solid(circle(0, 0, 8), metal, depth=2)


def _sign(metal):
    """A fist with two fingers held out."""
    return "".join(solid(capsule((4, y), (end, y), 2.9), metal, depth=1.4, outline=1)
                   for y, end in ((0, 24), (5.8, 22))) + _fist(metal)


HANDS = {"fist": _fist, "palm": _palm, "sign": _sign}


def arm(shoulder, reach, shadow=0):
    cloth, armour, metal = (dimmed(material, shadow) for material in (CLOTH, IRON, STEEL))
    wrist = reach.x, reach.y
    elbow = joint(shoulder, wrist, ARM_BONE, reach.bend)
    length = math.dist(elbow, wrist)
    cuff = solid(box(length - 12, -12, 4, 24), dimmed(GOLD, shadow), depth=1, outline=1)
    splints = stroke(f"M1 -4.5H{length - 15}M1 3H{length - 15}", metal.light, 2.2)
    bracer = solid(capsule((2, 0), (length - 8, 0), 10.5, 8), armour, splints + cuff)
    pad = (solid(polygon([(4, -14), (21, -13), (21, 13), (4, 14)], 4), dimmed(RED, shadow))
           + solid("M11 -16Q15 0 11 16Q-14 18 -14 0Q-14 -18 11 -16Z", metal, depth=3.5)
           + rivets([(0, 0)], 3, dimmed(GOLD, shadow)))
    hand = placed(HANDS[reach.hand](metal), length, 0, reach.turn)
    return (solid(capsule(shoulder, elbow, 11, 9.5), cloth, depth=4) + _along(pad, shoulder, elbow)
            + _along(bracer + hand, elbow, wrist))


def leg(hip, foot, bend, shadow=0):
    """A foot is the ankle's place and the sole's tilt."""
    cloth, wrap, dark = (dimmed(material, shadow) for material in (CLOTH, PEARL, COAL))
    *ankle, tilt = foot
    knee = joint(hip, ankle, LEG_BONE, bend)
    length = math.dist(knee, ankle)
    binding = stroke(polyline([(12 + 5 * i, 12 * (-1) ** i) for i in range(8)]), wrap.shade, 1.3)
    shin = _along(solid(capsule((6, 0), (length - 3, 0), 12, 8), wrap, binding), knee, ankle)
    sole = fill(box(-30, 9.5, 44, 5), dimmed(RED, shadow).base) + stroke("M-17 4l-2 6", INK, 1.2)
    boot = placed(solid(BOOT, dark, sole, depth=2), *ankle, tilt, (bend, 1))
    creases = _along(stroke("M14 -7q10 -3 18 0M20 6q7 3 13 1", cloth.shade, 1.5), hip, knee)
    cap = solid(polygon([(-9, -8), (6, -10), (17, 0), (6, 10), (-9, 8)], 4), dimmed(STEEL, shadow),
                rivets([(1, 0)], 2, dimmed(GOLD, shadow)), depth=2.5)
    return (shin + boot + solid(capsule(hip, knee, 18, 15.5), cloth, creases, depth=6)
            + _along(cap, polar(knee, 4, 90 + 90 * bend), ankle))


def ribbon(length, width, phase, material=RED):
    """Cloth that streams to the right of the origin; `phase` counts whole waves."""
    steps = [i / 14 for i in range(15)]
    spine = [(length * t, length / 9 * t ** 0.7 * math.sin(2 * math.pi * (t * 0.9 - phase)))
             for t in steps]
    upper, lower = ([(x, y + side * width * (0.25 + 0.3 * t)) for t, (x, y) in zip(steps, spine)]
                    for side in (-1, 1))
    return solid(polygon(upper + [spine[-3]] + lower[::-1]), material, depth=width / 4)
