"""The Ninja's head, turned to the left, about 70 across and centred on the origin."""

from kit import ellipse, fill, glow, polygon, radial, rivets, solid, star, stroke
from kit.palette import BLUE, COAL, GOLD, INK, ORANGE, RED, STEEL, VIOLET, WHITE, Material, mix

CLOTH = Material(*(mix(mix(blue, violet, 0.35), coal, 0.42)
                   for blue, violet, coal in zip(BLUE, VIOLET, COAL)))
HOOD = "M-33 -4C-34 -26 -18 -35 2 -35C24 -35 35 -20 34 0C33 20 14 33 -12 35C-26 30 -33 16 -33 -4Z"
SLIT = "M-36 -9L-13 -3L22 -11Q25 2 16 8Q0 9 -13 6Q-24 10 -36 6Z"
MASK = "M-34 8L-15 5L16 9L22 5L24 16Q10 34 -13 38Q-32 28 -34 8Z"
KNOT = (32, -13)


def _eyes(squint):
    lid = 3 * squint
    shapes = (f"M-30 {lid - 5.5}L-18 0.5Q-21 4 -25 3.5Q-30 2 -30 {lid - 5.5}Z"
              f"M-7 1L15 {lid - 7}Q15 4 4 4.5Q-3 4.5 -7 1Z")
    return (glow(-24, 0, 12, RED.base) + glow(5, 0, 19, RED.base, squash=0.7)
            + fill(shapes, radial(WHITE, GOLD.light, GOLD.base, ORANGE.base, radius=0.8))
            + fill(ellipse(-24.5, 0.6, 1.3, 2.8) + ellipse(3, 0.8, 1.8, 3.4), INK))


def head(squint=0):
    """`squint`, from 0 to 1, narrows the eyes."""
    band = solid("M-38 -21L-13 -15L36 -24V-9L22 -9L-13 -2L-38 -8Z", RED, depth=2.5)
    folds = (stroke("M-20 -28Q-10 -33 2 -31.5", CLOTH.light, 2.4)
             + stroke("M29 2q0 9 -6 16", INK, 1, 0.5))
    badge = solid(polygon([(-27, -22), (-13, -19), (5, -23), (5, -10), (-13, -5), (-27, -9)], 2),
                  STEEL, fill(star(-12, -12.5, 6, 2, 4), INK) + rivets([(1, -16), (-23, -15)], 0.8),
                  depth=2)
    vents = stroke("M-14 6L-14 36", STEEL.shade, 1.2) + stroke(
        "M-7 16l13 -1M-7 22l10 -1M-7 28l5 -1M-20 16l-7 -2M-20 22l-4 -1", INK, 2)
    return (solid(ellipse(*KNOT, 6, 7), RED, depth=2)
            + solid(HOOD, CLOTH, folds + fill(SLIT, INK) + _eyes(squint) + band, depth=6)
            + solid(MASK, STEEL, vents, depth=4) + badge)
