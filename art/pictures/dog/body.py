"""The Dog, facing left, posed from its limbs."""

import math
from typing import NamedTuple

from kit import (arc, box, capsule, circle, ellipse, fill, flame, frames, glow, inked, joint, lamp,
                 placed, polygon, rivets, solid, stripes, stroke, turned)
from kit.palette import COAL, GOLD, INK, IRON, ORANGE, PEARL, RED, STEEL, dimmed
from pictures.dog.head import head

ANKLE_Y = 173
CHEST = ("M62 84C66 58 100 48 128 54C146 58 152 72 150 96"
         "C148 122 132 138 104 138C76 138 58 114 62 84Z")
RUMP = "M156 76C170 66 198 68 204 88C209 106 200 124 182 125C164 126 154 112 153 98Z"
PAW = "M-22 13Q-23 1 -10 -1Q-6 -6 2 -6Q12 -5 12 6V13Z"


class Pose(NamedTuple):
    lunge: float = 0  # Forwards is negative.
    crouch: float = 0
    nod: float = 0
    gape: float = 3
    rage: float = 0
    wag: float = 0
    hatch: float = 0
    stride: float | None = None  # How far through a pace, from 0 to 1.
    boom: bool = False  # The claw's arm stands in the mouth.


def _foot(x, stride, offset):
    if stride is None:
        return x, ANKLE_Y
    turn = 2 * math.pi * (stride + offset)
    return x + 12 * math.cos(turn), ANKLE_Y - 13 * max(0, math.sin(turn))


def _leg(hip, foot, bend, shadow):
    armour, metal, dark = (dimmed(material, shadow) for material in (RED, STEEL, IRON))
    knee = joint(hip, foot, 33, bend)
    seam = stroke(circle(*hip, 20), armour.shade, 1.4)
    claws = "".join(solid(f"M{x} 6Q{x - 6} 7 {x - 7} 13.5H{x + 2}Z", dimmed(PEARL, shadow), depth=1,
                          outline=1) for x in (-19, -10, -1))
    paw = placed(solid(PAW, armour, depth=3) + claws, *foot, (foot[1] - ANKLE_Y) * 1.2)
    return (solid(capsule(knee, foot, 7.5, 10), metal, depth=4) + paw
            + solid(capsule(hip, knee, 17, 9.5), armour, seam, depth=5)
            + stroke(arc(*hip, 13.5, 200, 250), armour.light, 2)
            + solid(circle(*hip, 9), dark, depth=2.5) + rivets([hip], 4, dimmed(GOLD, shadow))
            + solid(circle(*knee, 7), dark, depth=2) + rivets([knee], 2.4, dimmed(GOLD, shadow)))


def _tail(wag):
    links = "".join(solid(circle(x, y, radius), IRON, depth=2)
                    for x, y, radius in ((196, 74, 7), (201, 65, 6), (203, 56, 5.2),
                                         (202, 48, 4.5)))
    tip = solid(polygon([(194.5, 46), (197, 24), (208, 44), (202, 48)], 2), RED, depth=2.5)
    return turned(links + tip, wag, 194, 80)


def _exhausts(rage):
    pipe = (solid(box(-5, -24, 10, 28, 2), STEEL, depth=3)
            + solid(box(-6.5, -28, 13, 7, 2), IRON, depth=2))
    if rage:
        pipe = placed(flame(20 * rage, 11, ORANGE, rage - 0.5), 0, -27, 90) + pipe
    return placed(pipe, 126, 60, 22) + placed(pipe, 141, 70, 30, 0.9)


def _torso(pose):
    waist = "".join(solid(box(x, 76, 9, 44 - (x - 140) * 0.4, 4), COAL, depth=2)
                    for x in (154, 147, 140))
    saddle = (solid("M96 44H160V88Q130 70 96 74Z", RED, depth=3, outline=1.1)
              + rivets([(122, 62), (133, 66), (143, 72)]))
    bay = fill(box(108, 116, 34, 24, 4), INK) + glow(124, 128, 22, ORANGE.light, pose.hatch)
    door = turned(stripes(108, 118, 32, 17, 9) + stroke(box(108, 118, 32, 17), INK, 1.3),
                  -80 * pose.hatch, 140, 120)
    plating = (stroke("M68 100l10 3M70 107l10 3M74 114l8 3", INK, 2, 0.7)
               + stroke("M112 104Q134 108 152 98M136 80V104", STEEL.shade, 1.2)
               + rivets([(142, 89), (142, 97), (128, 100)], 1.2)
               + solid(circle(115, 85, 10), COAL, depth=2) + lamp(115, 85, 3.6, RED))
    chest = saddle + plating + bay + ("" if pose.hatch else door)
    return (_tail(pose.wag) + _exhausts(pose.rage)
            + solid(RUMP, STEEL, solid("M150 60H212V92Q184 74 150 88Z", RED, depth=2), depth=6)
            + waist + solid(CHEST, STEEL, chest, depth=8) + (door if pose.hatch else ""))


def _collar():
    spikes = "".join(placed(solid("M-4.5 0L0 -12L4.5 0Z", GOLD, depth=1.6, outline=1.1), x, y,
                            angle)
                     for x, y, angle in ((105, 42, 55), (107, 57, 95), (100, 73, 125),
                                         (86, 85, 150), (68, 90, 180)))
    return spikes + solid("M92 34L104 36C116 64 92 94 58 90L56 76Z", COAL, depth=3)


def dog(pose=Pose()):
    dx, dy = pose.lunge, pose.crouch
    far = (_leg((82 + dx, 112 + dy), _foot(66, pose.stride, 0.5), -1, 0.4)
           + _leg((168 + dx, 110 + dy), _foot(158, pose.stride, 0), 1, 0.4))
    near = (_leg((98 + dx, 112 + dy), _foot(96, pose.stride, 0), -1, 0)
            + _leg((183 + dx, 108 + dy), _foot(192, pose.stride, 0.5), 1, 0))
    boom = solid(capsule((12, 66), (62, 63), 4), GOLD, depth=2) if pose.boom else ""
    face = turned(_collar() + head(pose.gape, pose.rage, pose.wag * 0.4 + pose.nod, boom),
                  pose.nod, 86, 66)
    return (fill(ellipse(122, 185, 92, 4.5), INK, 0.45)
            + inked(far + placed(_torso(pose), dx, dy) + near + placed(face, dx, dy + 1), 1.4))


def _pace(step, backwards):
    stride = (-step if backwards else step) / 4 + 0.125
    return Pose(lunge=3 if backwards else 0, crouch=(1, 4)[step % 2], nod=2 if backwards else -3,
                gape=(4, 10)[step % 2], wag=(-12, -2, 8, -2)[step], stride=stride)


BITE = Pose(crouch=2, nod=16, gape=38, rage=1, wag=-16, boom=True)
ATTACK = (BITE._replace(lunge=4, nod=14, gape=24, rage=0.5, wag=6),
          BITE._replace(lunge=2, gape=31, rage=0.8, wag=-6),
          Pose(2, 2, 9, 24, 0.6, -8), Pose(2, 1, 4, 12, 0.3, 4), Pose(0, 1, -3, 0))
THROW = (Pose(3, 7, -7, 8, 0.6, -18, 0.7), Pose(5, 10, -9, 16, 1, -26, 1),
         Pose(2, 4, 3, 12, 0.6, -4, 0.6), Pose(0, 1, 1, 6, 0.3, 6, 0.2))

PICTURES = {
    "dogIdle": dog,
    **frames("dogAtk", dog, ATTACK),
    "dogAtk2b": lambda: dog(BITE),
    **frames("dogBomb", dog, THROW),
    **frames("dogPass", dog, [_pace(step, back) for back in (False, True) for step in range(4)]),
}
