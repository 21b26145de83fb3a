"""The Skull's head, turned to the left, in the coordinates of the Skull's picture."""

from kit import (arc, box, circle, ellipse, fill, glint, glow, inked, lamp, placed, polar,
                 polygon, radial, rivets, solid, stroke, turned)
from kit.palette import BONE, COAL, GOLD, INK, IRON, PINK, RED, STEEL, VIOLET, WHITE, dimmed

LENS = (47, 92)  # The laser ends here.
HINGE = (150, 146)
CRANIUM = ("M20 76C22 44 56 25 102 25C150 25 180 56 180 98C180 126 168 146 148 150"
           "Q132 152 122 146Q116 150 115 160Q72 168 31 158Q33 148 28 143Q10 140 9 126"
           "Q9 119 17 113Q13 94 20 76Z")
JAW = ("M30 183Q72 194 114 184Q130 178 135 132L160 130Q164 176 152 198Q146 207 128 210"
       "Q102 214 88 223Q62 230 40 222Q24 214 30 183Z")
SOCKET = "M83 94L133 72Q143 88 137 106Q130 121 108 120Q87 118 83 94Z"
NOSE = "M68 113Q77 122 80 136Q79 144 72 141L67 136L62 141Q55 142 56 134Q60 121 68 113Z"
PLATE = "M104 14L110 44L142 56L152 88L146 122L158 160H200V14Z"
# The left edge of each tooth, its width, and how far the curve of the gum lowers it.
TEETH = ((31, 10, 0), (41, 13, 2), (54, 15, 3.5), (69, 16, 4), (85, 15, 3), (100, 13, 1))
FANGS = (0, 4)
GOLD_TOOTH = 2


def _upper_teeth():
    drawing = ""
    for index, (x, width, sag) in enumerate(TEETH):
        shape = box(x, 150, width, 22 + sag, 5)
        if index in FANGS:
            shape = polygon([(x, 150), (x + width, 150), (x + width, 170), (x + width * 0.4, 188),
                             (x, 170)], 3)
        drawing += solid(shape, GOLD if index == GOLD_TOOTH else BONE, depth=2.5)
    return drawing


def _jaw():
    teeth = "".join(solid(box(x + 2, 172 + sag, width - 0.5, 22, 4), BONE, depth=2.5)
                    for x, width, sag in TEETH)
    vents = "".join(fill(box(x, y, 4.5, 14, 2), INK) + fill(box(x + 1.3, y + 5, 2, 8, 1), RED.base)
                    for x, y in ((47, 201), (57, 203), (67, 203.5), (77, 202.5)))
    guard = solid("M98 230L104 170L124 120H180V230Z", RED,
                  stroke("M112 190Q134 184 140 162", RED.light, 2), depth=3)
    trim = (vents + guard + stroke(JAW, INK, 7, 0.12)
            + rivets([(38, 196), (91, 201), (114, 202), (131, 198), (146, 187)], 1.9))
    return teeth + solid(JAW, STEEL, trim, depth=6)


def _throat(drop, rage):
    cavity = polygon([(37, 150), (150, 140), (146, 186 + drop * 0.6), (38, 190 + drop)])
    centre = (74, 174 + drop / 2)
    whirl = "".join(turned(stroke("M0 0Q9 -9 19 -2Q26 4 25 13", PINK.light, 2, 0.8), angle, 0, 0)
                    for angle in range(0, 360, 72))
    vortex = (glow(*centre, 40, VIOLET.base, 1, 0.7) + glow(*centre, 28, PINK.base, 1, 0.8)
              + placed(whirl, *centre, drop * 4, drop / 36) + glow(*centre, 13, WHITE, 1))
    return fill(cavity, dimmed(VIOLET, 0.75).shade) + (vortex if rage else "")


def _cranium():
    hollows = fill("M120 150Q108 132 90 138Q104 124 128 130Q142 128 148 116V152Z"
                   "M26 144Q36 130 48 134Q38 122 14 128V146Z", BONE.shade, 0.75)
    gums = stroke("".join(f"M{x + 2} {154 + sag}q{width / 2 - 2} -7 {width - 4} 0"
                          for x, width, sag in TEETH[1:]), BONE.shade, 1.4)
    crack = stroke("M80 25L75 38L83 46L77 58L80 66M83 46L93 49M75 38L67 41", INK, 1.5)
    shine = stroke("M32 58Q42 41 62 34", WHITE, 4) + fill(circle(28, 66, 2), WHITE)
    plating = (stroke("M142 56L166 42M152 88H182", INK, 1.2)
               + fill("M104 14H200V22L142 56L110 44Z", RED.base)
               + stroke("M114 31Q134 33 148 42", RED.light, 2.4)
               + "".join(fill(box(158, y, 14, 3.4, 1.6), INK) for y in (96, 103, 110))
               + rivets([(116, 40), (140, 49), (149, 62), (156, 81), (170, 81)], 1.8))
    plate = (stroke(PLATE, BONE.shade, 6) + solid(PLATE, STEEL, plating)
             + stroke("M150 34Q182 60 180 100Q180 134 156 150", INK, 12, 0.2))
    return solid(CRANIUM, BONE, hollows + gums + crack + shine + plate, depth=7, outline=1.6)


def _eye(rage):
    ridge = "M77 84Q76 97 86 95Q108 80 133 75Q142 73 143 66"
    brow = (fill(ridge + "L128 60Z", BONE.base) + placed(stroke(ridge, BONE.shade, 4), 0, -2.5)
            + stroke(ridge, INK, 2.4) + stroke("M87 82Q104 69 127 64", WHITE, 3)
            + stroke("M82 77q1 -5 4 -8", BONE.shade, 1.8))
    radius = 9 + 3 * rage
    iris = (glow(106, 101, 26, RED.base, 0.9)
            + fill(circle(106, 101, radius), radial(WHITE, GOLD.base, RED.base))
            + fill(ellipse(104, 101, 2.2 - rage, radius * 0.7), INK))
    return (placed(stroke(SOCKET, BONE.shade, 6), 0, 1.5) + solid(SOCKET, dimmed(COAL, 0.6), iris)
            + turned(brow, -4 * rage, 136, 72))


def _lens(rage):
    bolts = rivets([polar(LENS, 21.5, angle) for angle in range(15, 375, 45)], 1.4)
    glass = radial(WHITE, GOLD.base, RED.base, RED.base, RED.shade, radius=0.5 + 0.3 * rage)
    brow = polygon([(12, 66), (20, 57), (72, 77), (69, 90)], 4)
    return (solid(circle(*LENS, 26), IRON, bolts, depth=3) + fill(circle(*LENS, 17.5), INK)
            + fill(circle(*LENS, 15), glass) + stroke(circle(*LENS, 9.5), RED.light, 1, 0.8)
            + stroke(arc(*LENS, 12.5, 110, 160), WHITE, 1.6, 0.8)
            + turned(solid(brow, COAL, rivets([(22, 64), (63, 81)]), depth=3), 5 * rage, 18, 62))


def _spikes():
    spike = (solid("M-8 0L0 -25L8 0Z", STEEL, depth=4)
             + solid(box(-10, -4, 20, 10, 2.5), IRON, depth=2))
    return "".join(placed(spike, x, y, angle)
                   for x, y, angle in ((122, 28, 14), (149, 39, 36), (168, 60, 50)))


def head(drop=0, rage=0):
    """`drop` is how far the jaw hangs, up to 32; `rage`, from 0 to 1, heats the eyes."""
    jaw = placed(turned(_jaw(), -drop * 0.16, *HINGE), 0, drop * 0.62)
    hinge = (solid(circle(*HINGE, 17), IRON, depth=3,
                   details=rivets([polar(HINGE, 13, a + drop * 2) for a in range(0, 360, 60)], 1.2))
             + solid(circle(*HINGE, 8.5), COAL, depth=1))
    figure = inked(_spikes() + _throat(drop, rage) + jaw + _upper_teeth() + _cranium()
                   + solid(NOSE, dimmed(COAL, 0.6), depth=1) + _eye(rage) + _lens(rage)
                   + hinge, 1.4)
    return (figure + lamp(*HINGE, 5, GOLD) + glow(*LENS, 30 + 12 * rage, RED.base, 0.35)
            + glint(*LENS, 7 + 12 * rage))
