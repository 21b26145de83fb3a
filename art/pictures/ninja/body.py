"""The Ninja, facing left, posed from his limbs."""

from typing import NamedTuple

from kit import (box, capsule, circle, fill, inked, placed, polar, polygon, polyline, solid, star,
                 stroke)
from kit.palette import COAL, GOLD, INK, IRON, PEARL, RED, dimmed
from pictures.ninja.head import CLOTH, KNOT, head
from pictures.ninja.limbs import arm, leg, ribbon

ANKLE_Y = 243
FAR_SHADOW = 0.2
# The trunk is drawn upright, with the hips at the origin.
JACKET = "M-22 2Q-22 -20 -31 -46Q-32 -68 -10 -72H12Q34 -68 32 -46Q23 -20 22 2Z"


class Reach(NamedTuple):
    """Where a hand is, its shape, the side that the elbow takes and the wrist's angle."""
    x: float
    y: float
    hand: str = "fist"
    bend: int = -1
    turn: float = 0


class Pose(NamedTuple):
    hips: tuple = (108, 172)
    lean: float = -5  # Forwards is negative.
    nod: float = 0
    twist: float = 0  # At 1 the shoulders are in line; at 2 they have changed places.
    far: Reach = Reach(40, 116)
    near: Reach = Reach(112, 146)
    front_foot: tuple = (66, ANKLE_Y, 0)
    back_foot: tuple = (150, ANKLE_Y, 0)
    back_knee: int = -1
    squint: float = 0
    wind: float = 0  # The angle at which the scarf streams.
    flutter: float = 0
    behind: str = ""
    held: str = ""  # Lies between the trunk and the near hand.
    before: str = ""


def _sword():
    binding = stroke(polyline([(3.5 * (-1) ** i, -52 - 4 * i) for i in range(8)]), INK, 1.2)
    return placed(solid(capsule((0, -46), (0, 56), 5, 4), COAL,
                        fill(box(-6, 48, 12, 14), GOLD.base))
                  + solid(box(-4.5, -82, 9, 36, 3), PEARL, binding, depth=2)
                  + solid(box(-5.5, -86, 11, 6, 2), GOLD, depth=1.5)
                  + solid(box(-11, -50, 22, 6, 3), GOLD, depth=2), 14, -36, 27)


def _trunk(flutter):
    mail = solid("M-22 -74L-6 -34L16 -74Z", IRON, depth=1)
    lapels = "M-24 -70L-6 -34M18 -72L-16 -10"
    strap = (solid(capsule((26, -68), (-26, -18), 4.5), COAL, depth=1.5, outline=1)
             + solid(circle(-6, -38, 8.5), GOLD, depth=2) + fill(star(-6, -38, 6.5, 2.2, 4), INK))
    skirt = "".join(solid(polygon(corners, 3), dimmed(CLOTH, 0.15),
                          stroke(polyline(corners[2:]), GOLD.base, 6))
                    for corners in (((-23, -4), (-4, -4), (-9, 22), (-31, 15)),
                                    ((-4, -4), (23, -4), (31, 16), (0, 23))))
    sash = (solid(box(-25, -14, 50, 14, 4), RED, stroke("M-4 -8q12 2 24 -1", RED.shade, 1.3))
            + placed(ribbon(30, 9, flutter), -10, -6, 88) + solid(circle(-10, -7, 6), RED, depth=2))
    details = mail + stroke(lapels, INK, 7) + stroke(lapels, CLOTH.light, 4.6) + strap
    return skirt + solid(JACKET, CLOTH, details, depth=7) + sash


def _collar():
    return solid("M-26 -76Q0 -84 26 -80Q32 -68 20 -62Q0 -52 -20 -60Q-30 -66 -26 -76Z", RED,
                 stroke("M-18 -66Q2 -58 22 -71", RED.shade, 1.5))


def figure(pose=Pose()):
    """The whole Ninja, 200 x 260."""
    def on_trunk(x, y):
        return polar(polar(pose.hips, x, pose.lean), y, pose.lean + 90)

    def leaning(drawing):
        return placed(drawing, *pose.hips, pose.lean)

    face = on_trunk(-5, -102)
    span = 27 * (1 - pose.twist)
    scarf = "".join(placed(ribbon(length, 17, pose.flutter + lag, material), *on_trunk(16, -72),
                           pose.wind + angle)
                    for length, lag, angle, material in ((52, 0.25, 34, dimmed(RED, 0.25)),
                                                         (55, 0, 10, RED)))
    ties = "".join(placed(ribbon(33, 9, pose.flutter + lag), *KNOT, pose.wind / 2 + angle)
                   for lag, angle in ((0.2, -48), (0.4, -20)))
    return pose.behind + inked(
        scarf + leaning(_sword()) + arm(on_trunk(-span, -54), pose.far, FAR_SHADOW)
        + leg(on_trunk(-10, 4), pose.front_foot, 1, FAR_SHADOW / 2)
        + leg(on_trunk(10, 4), pose.back_foot, pose.back_knee)
        + leaning(_trunk(pose.flutter) + _collar())
        + placed(ties + head(pose.squint), *face, pose.nod) + pose.held
        + arm(on_trunk(span, -52), pose.near), 1.4) + pose.before
