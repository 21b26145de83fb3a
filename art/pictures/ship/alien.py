"""The pilot, facing right."""

from typing import NamedTuple

from kit import (box, capsule, circle, ellipse, fill, frames, inked, joint, placed, polar, solid,
                 stroke, turned)
from kit.palette import CYAN, GOLD, GREEN, INK, ORANGE, PEARL, PINK, WHITE, dimmed

SKULL = "M-15 -2C-15 -16 16 -16 16 -2C16 6 9 12 2 12C-6 12 -15 6 -15 -2Z"
OPEN_MOUTH = "M-1 6Q3.5 7.4 8 5.6Q7.4 10.4 3.6 10.4Q0 10.4 -1 6Z"
MOUTHS = {
    "happy": fill(OPEN_MOUTH, INK) + fill(ellipse(3.6, 9.2, 2, 1), PINK.base),
    "keen": fill(OPEN_MOUTH, WHITE) + stroke(OPEN_MOUTH, INK, 0.9),
    "startled": fill(ellipse(3.5, 8.2, 2, 2.4), INK),
    "sad": stroke("M0 9Q3.5 5.6 7 8.6", INK, 1.2),
}
BROWS = {
    "keen": stroke("M-6 -7.6L2 -5.2M13.5 -7L7 -5.2", INK, 1.8),
    "sad": (stroke("M-6.6 -4.6L1.6 -8M13.8 -4.4L7.4 -7.8", INK, 1.6)
            + solid("M-5 2.6Q-8.4 7.6 -5.4 8.2Q-2.6 7.6 -5 2.6Z", CYAN, depth=0.6, outline=0.5)),
}


def _eye(x, width):
    return (solid(ellipse(x, -1, width, 5.6), PEARL, depth=1, outline=0.9)
            + fill(ellipse(x + 1.2, -0.6, width * 0.6, 3.8), INK)
            + fill(circle(x + 0.3, -2.3, 1.2) + circle(x + 2.2, 1.2, 0.55), WHITE))


def _antenna(x, angle):
    return placed(stroke("M0 2V-5", INK, 3.2) + stroke("M0 2V-5", GREEN.base, 1.4)
                  + solid(circle(0, -6, 2.2), GOLD, depth=0.9, outline=0.9), x, -10.5, angle)


def head(mood="happy", sway=0):
    """About 32 wide, centred on the origin; the mood is a key of MOUTHS."""
    freckles = fill(circle(-10.5, -5.5, 1.2) + circle(-7.6, -8.6, 0.8), GREEN.shade, 0.7)
    cheek = fill(ellipse(-7, 5, 2.6, 1.6), PINK.base, 0.6)
    return (_antenna(-6, sway - 26) + _antenna(6, sway + 18)
            + solid(SKULL, GREEN, freckles + cheek, depth=2.2, outline=1.1)
            + _eye(-1.5, 4.8) + _eye(9.4, 4.1) + BROWS.get(mood, "") + MOUTHS[mood])


def arm(shoulder, angle, suit=ORANGE):
    hand = polar(shoulder, 9, angle)
    return (solid(capsule(shoulder, hand, 2.4, 2), suit, depth=1, outline=1)
            + solid(circle(*hand, 2.6), GREEN, depth=1, outline=1))


def _leg(hip, foot, suit, boots):
    knee = joint(hip, foot, 6, -1)
    return (solid(capsule(hip, knee, 2.8), suit, depth=1, outline=1)
            + solid(capsule(knee, foot, 2.6), suit, depth=1, outline=1)
            + solid(box(foot[0] - 3.2, foot[1] - 1.6, 9, 5, 3), boots, depth=1.2, outline=1))


class Pose(NamedTuple):
    crouch: float = 0
    feet: tuple = ((17, 54.5), (25, 54.5))  # Near, then far, as are the arms.
    arms: tuple = (110, 60)
    nod: float = 0
    mood: str = "happy"


def figure(pose=Pose()):
    y = 34 + pose.crouch
    belt = fill(box(12, y + 7, 20, 2.4), INK, 0.8) + fill(circle(23.5, y + 3.6, 1.7), CYAN.light)
    return inked(
        arm((26, y + 2), pose.arms[1], dimmed(ORANGE, 0.25))
        + _leg((23, y + 10), pose.feet[1], dimmed(ORANGE, 0.25), dimmed(PEARL, 0.25))
        + solid(box(9.5, y - 2, 8, 11, 3), PEARL, depth=1.5, outline=1)
        + _leg((19, y + 10), pose.feet[0], ORANGE, PEARL)
        + solid(box(14.5, y - 3, 13.5, 16, 6), ORANGE, belt, depth=2, outline=1)
        + turned(placed(head(pose.mood, -pose.nod * 2), 21.5, y - 12.5), pose.nod, 21, y)
        + arm((17, y + 2), pose.arms[0]), 0.8)


WALK = (Pose(1, ((27, 54.5), (14, 53.5)), (145, 30), 4), Pose(0, ((20, 54.5), (23, 50)), (95, 80)),
        Pose(1, ((13, 53.5), (29, 54.5)), (35, 130), 4), Pose(0, ((21, 50), (21, 54.5)), (85, 95)))
LANDING = (Pose(4, arms=(190, -10), nod=5, mood="startled"),
           Pose(7, ((14, 54.5), (27, 54.5)), (150, 25), 10, "keen"),
           Pose(3, arms=(130, 45), nod=4), Pose())

PICTURES = {
    "alien_fall": lambda: figure(Pose(0, ((13, 52), (29, 50)), (195, -15), -5, "startled")),
    **frames("alien_walk_", figure, WALK),
    **frames("alien_pjump_", figure, LANDING),
}
