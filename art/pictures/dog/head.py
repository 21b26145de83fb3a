"""The Dog's head, facing left, in the coordinates of the Dog's picture."""

from kit import (box, circle, ellipse, fill, glow, lamp, polar, polygon, radial, rivets, solid,
                 stroke, turned)
from kit.palette import COAL, GOLD, INK, IRON, PEARL, RED, STEEL, WHITE, dimmed

HINGE = (72, 60)
CRANIUM = "M36 36C38 22 50 16 66 16C86 16 98 28 98 46C98 62 88 72 72 72L46 58Z"
MUZZLE = "M9 37Q10 32 17 32L44 34Q56 38 62 50Q66 59 57 59L15 57Q8 56 8 49Z"
JAW = "M11 62L58 63L72 52L84 62Q82 80 62 81L24 78Q11 76 11 62Z"
EYE = "M42 36L66 28.5Q68 42 56 43Q47 43 42 36Z"


def _tooth(x, y, width, height):
    shape = polygon([(x - width / 2, y), (x - width / 8, y + height), (x + width / 2, y)], 1.2)
    return solid(shape, PEARL, depth=1.2, outline=1)


def _ear(x, material, twitch):
    outer = polygon([(x, 28), (x + 19, 2), (x + 26, 20), (x + 22, 36)], 3)
    inner = polygon([(x + 9, 26), (x + 18.5, 11), (x + 21, 21), (x + 19, 30)], 2)
    return turned(solid(outer, material, fill(inner, COAL.shade), depth=2.5), twitch, x + 12, 30)


def _jaw():
    seams = stroke("M34 70v9M41 70v9M48 71v9", INK, 1.6, 0.6)
    return ("".join(_tooth(x, 64, 7, -6) for x in (31, 41, 51))
            + solid(JAW, RED, seams, depth=4) + rivets([(21, 70)]))


def _eye(rage):
    iris = radial(WHITE, GOLD.base, RED.base, RED.shade, centre=(0.45, 0.6),
                  radius=0.6 + 0.3 * rage)
    brow = polygon([(35, 35), (37, 28), (69, 19), (71, 27)], 2)
    return (stroke(EYE, INK, 4.5) + fill(EYE, iris) + fill(ellipse(53, 37, 1.5, 4), INK)
            + glow(54, 37, 17 + 6 * rage, RED.base, 0.35) + solid(brow, COAL, depth=2))


def head(gape=0, rage=0, twitch=0, mouthful=""):
    """`gape` is the jaw's angle; `rage`, from 0 to 1, heats the eye."""
    throat = fill(polygon([(26, 52), (76, 44), (76, 72), polar(HINGE, 48, 172 - gape),
                           polar(HINGE, 40, 180 - gape / 2)]), dimmed(RED, 0.5).shade)
    cap = solid("M30 10H104V40Q84 26 72 32L34 40Z", RED, depth=2, outline=1.1)
    snarl = (stroke("M30 34q3 3 2 7M36 35q3 3 2 7", STEEL.shade, 1.2)
             + fill(circle(22, 49, 1) + circle(28, 47, 1) + circle(28, 52, 1), IRON.shade))
    nose = solid("M4.5 36Q4.5 29 12 29H20Q24 30 22 35Q18 43 10 43Q4.5 42 4.5 36Z", COAL,
                 fill(ellipse(11, 32.6, 3.6, 1.4), WHITE, 0.85), depth=2)
    return (_ear(48, dimmed(RED), twitch - 8) + throat
            + solid(CRANIUM, STEEL, cap + stroke("M52 19.5Q60 17.5 68 18.5", RED.light, 1.6),
                    depth=5)
            + mouthful + turned(_jaw(), -gape, *HINGE)
            + "".join(_tooth(x, 56.5, 8, 7) for x in (26, 36, 46))
            + solid(MUZZLE, STEEL, snarl, depth=4) + nose
            + turned(_tooth(16.5, 63, 8.5, -14), -gape, *HINGE)
            + _ear(70, RED, twitch) + _eye(rage)
            + solid(circle(*HINGE, 9), IRON, depth=2.5)
            + solid(circle(*HINGE, 4.6), GOLD, depth=1.5)
            + stroke("M69.5 62.5l5 -5", INK, 1.2)
            + solid(box(82, 41, 11, 8, 2), COAL, depth=1) + lamp(87.5, 45, 1.6, RED))
