"""The moon as it is seen through the base's windows, in the coordinates of a tile."""

from kit import (box, circle, clipped, ellipse, fill, glint, glow, linear, polygon, radial, scatter,
                 stroke, turned)
from kit.palette import BASE_TONES as TONES
from kit.palette import CYAN, GOLD, SPACE_TONES, mix
from pictures.base.hall import WIDTH, plate

HORIZON = 215


def sky(seed):
    stars = "".join(fill(circle(x, y, 0.35 + size * 0.6), CYAN.light, 0.25 + size * 0.5)
                    for x, y, size in scatter(seed, 130, 0, 40, WIDTH, 140))
    bright = "".join(glint(x, y, 2 + size * 2, TONES[6])
                     for x, y, size in scatter(seed + 1, 7, 40, 60, WIDTH - 80, 80))
    return (fill(box(0, 30, WIDTH, HORIZON - 30),
                 linear(SPACE_TONES[0], TONES[1], TONES[2], TONES[5]))
            + glow(170, 110, 190, SPACE_TONES[4], 0.45, squash=0.35) + stars + bright)


def ringed_planet(x, y, radius):
    globe = circle(x, y, radius)
    sag = f"q{radius} {radius * 0.25} {2 * radius} 0"
    bands = "".join(stroke(f"M{x - radius} {y + radius * at}{sag}", SPACE_TONES[4],
                           radius * width, 0.45)
                    for at, width in ((-0.65, 0.1), (-0.35, 0.2), (0.1, 0.08), (0.4, 0.22)))
    night = fill(globe, radial((TONES[0], 0), (TONES[0], 0), (TONES[0], 0.5), (TONES[0], 0.9),
                               centre=(0.25, 0.25), radius=0.85))
    ring = (stroke(ellipse(x, y, radius * 1.8, radius * 0.36), TONES[6], 4, 0.55)
            + stroke(ellipse(x, y, radius * 1.55, radius * 0.28), SPACE_TONES[6], 2, 0.5))
    return glow(x, y, radius * 1.9, TONES[5], 0.5) + turned(
        ring + fill(globe, mix(TONES[6], SPACE_TONES[6], 0.4)) + clipped(bands, globe) + night
        + clipped(ring, box(x - 2 * radius, y, 4 * radius, radius)), -16, x, y)


def ridge(seed, top, tone):
    """A range of peaks with their left faces lit."""
    peaks = ""
    for index, (shift, _, size) in enumerate(scatter(seed, 12, -16, 0, 32, 0)):
        x, y = index * 52 + shift, top + size * 24
        left, right = (x - 70, HORIZON + 10), (x + 70, HORIZON + 10)
        peaks += (fill(polygon([left, (x, y), right], 4), TONES[tone])
                  + fill(polygon([left, (x, y + 1), (x - 4, y + 14), (x + 3, y + 22),
                                  (x - 16, HORIZON)]),
                         TONES[tone + 1], 0.5))
    return peaks


def outpost(x):
    """Domes and a mast on the horizon."""
    y = HORIZON - 8
    buildings = (ellipse(x, y, 30, 24) + ellipse(x + 44, y, 19, 14) + box(x - 44, y - 44, 7, 50)
                 + ellipse(x - 40.5, y - 45, 13, 4.5) + box(x - 41.2, y - 64, 1.4, 20))
    windows = "".join(box(x + dx, y - 12, 3.6, 2.4) for dx in (-18, -10, -2, 6, 14, 38, 46))
    return (fill(buildings, TONES[1]) + stroke(f"M{x - 24} {y - 13}q8 -10 22 -10", TONES[4], 1.2)
            + fill(windows + box(x - 48, y - 46, 15, 1.5), GOLD.base, 0.55))


def window(left, right, view, top=58, bottom=208):
    """An opening with cut corners that shows the view."""
    cut = 22
    pane = polygon([(left + cut, top), (right - cut, top), (right, top + cut),
                    (right, bottom - cut / 2),
                    (right - cut / 2, bottom), (left + cut / 2, bottom), (left, bottom - cut / 2),
                    (left, top + cut)], 4)
    sheen = fill("".join(polygon([(x, top), (x + width, top), (x + width - 70, bottom),
                                  (x - 70, bottom)])
                         for x, width in ((left + 90, 26), (left + 124, 8))), CYAN.light, 0.04)
    return (stroke(pane, TONES[0], 17) + stroke(pane, TONES[4], 14.5) + stroke(pane, TONES[3], 11.5)
            + clipped(view + sheen, pane) + stroke(pane, TONES[0], 2.5))


def mullion(x, top=52, bottom=214):
    return plate(polygon([(x - 10, top), (x + 10, top), (x + 4, top + 18), (x + 4, bottom - 18),
                          (x + 10, bottom), (x - 10, bottom), (x - 4, bottom - 18),
                          (x - 4, top + 18)]), 3, depth=2)
