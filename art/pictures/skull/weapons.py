"""The Skull's laser, and the gun ship that also flies for the Ninja."""

from kit import (box, ellipse, fill, flame, glint, glow, inked, lamp, linear, placed, polygon,
                 polyline, rivets, scatter, solid, stroke)
from kit.palette import COAL, GOLD, INK, IRON, ORANGE, PINK, RED, STEEL, WHITE


def _beam(half):
    """A band that narrows to a point at the eye, on the right."""
    return f"M0 {12 - half}H462Q488 {12 - half} 500 12Q488 {12 + half} 462 {12 + half}H0Z"


def laser():
    haze = linear((RED.base, 0.1), RED.base, RED.base, RED.base, (RED.base, 0.1))
    sparks = "".join(
        stroke(polyline([(i * 12, y)
                         for i, (_, y, _) in enumerate(scatter(seed, 41, 0, 2, 0, 20))]),
               colour, 0.9, 0.85) for seed, colour in ((3, GOLD.light), (8, PINK.light)))
    rings = "".join(stroke(ellipse(x, 12, radius / 3.5, radius), GOLD.light, 1.5)
                    for x, radius in ((446, 11), (464, 10.5), (480, 9)))
    return (fill(_beam(12), haze) + fill(_beam(6.2), RED.light) + sparks
            + fill(_beam(4.4), GOLD.light) + fill(_beam(2.8), WHITE) + rings
            + glow(490, 12, 10, WHITE, 1) + glint(490, 12, 10))


def gun_ship():
    hull = "M5 27Q18 12 42 11Q62 11 72 17V33Q60 39 40 38Q18 37 5 27Z"
    grin = "M14 28Q30 30 44 25Q42 35 30 35Q20 34 14 28Z"
    teeth = "M15 28l4 4l2.5 -3.4l3 4.4l3 -4.6l3.5 4l2.5 -5l3.5 3.5l2 -5l3 2.5l2 -4.4Z"
    livery = (fill("M0 30Q40 30 52 22H80V46H0Z", COAL.base) + fill(grin, INK) + fill(teeth, WHITE)
              + stroke("M56 10Q60 24 56 40", INK, 1, 0.7) + rivets([(62, 19), (67, 20.5)], 0.9))
    visor = solid("M22 21L44 13.5Q47 22 36 23Z", GOLD,
                  fill(ellipse(34, 20, 1.3, 3), INK), depth=1.4)
    cannon = (solid(box(6, 12.5, 30, 5), STEEL, depth=1.6, outline=1)
              + solid(box(2, 11, 8, 8, 2), GOLD, depth=1.6, outline=1))
    fin = solid(polygon([(44, 14), (66, 2), (77, 2), (68, 18)], 2), RED,
                fill("M63 0h5L56 16h-5Z", WHITE), depth=2)
    wing = solid(polygon([(46, 29), (64, 28), (76, 44), (62, 44)], 2), STEEL,
                 fill(box(50, 39.5, 30, 6), RED.base), depth=2)
    return (glow(78, 25, 12, ORANGE.base) + placed(flame(14, 13), 75, 25, 180)
            + inked(fin + cannon + solid(box(68, 17, 9, 16, 2.5), IRON, depth=2)
                    + solid(hull, RED, livery) + visor + stroke("M20 21L46 12.5", INK, 2.4)
                    + wing, 1)
            + lamp(51, 20, 1.6, GOLD))


PICTURES = {"headLaser": laser, "shipEnemy": gun_ship}
