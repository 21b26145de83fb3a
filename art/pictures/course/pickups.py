"""What the ship collects."""

import math

from kit import (box, circle, ellipse, fill, frames, glint, glow, inked, placed, radial, solid,
                 star, stroke)
from kit.palette import BLUE, CYAN, GOLD, ORANGE, PEARL, WHITE, mix

RADIUS, THICKNESS = 14, 5


def coin(turn):
    """Both faces are alike, so half a turn makes a loop."""
    width = max(abs(math.cos(math.radians(turn))), 0.06)
    shift = THICKNESS / 2 * math.sin(math.radians(turn)) * (1 if turn <= 90 else -1)
    rim = (ellipse(shift, 0, RADIUS * width, RADIUS)
           + box(-abs(shift), -RADIUS, 2 * abs(shift), 2 * RADIUS))
    milling = stroke("".join(
        f"M{shift - math.copysign(3, shift)} {y}h{math.copysign(RADIUS * width * 0.7 + 1, shift)}"
        for y in (-8, -4, 0, 4, 8)), ORANGE.shade, 0.8)
    emblem = (stroke(circle(0, 0, 10.4), GOLD.shade, 1.2)
              + fill(star(0.7, 1.3, 8.4, 4, rounding=1), GOLD.shade)
              + fill(star(0, 0.4, 8.4, 4, rounding=1), GOLD.light))
    face = solid(ellipse(0, 0, RADIUS * width, RADIUS), GOLD, placed(emblem, scale=(width, 1)),
                 depth=1.6, outline=0.9, ink=mix(GOLD.shade, ORANGE.shade, 0.7))
    return placed(inked(fill(rim, GOLD.shade) + milling + placed(face, -shift), 1.1)
                  + (glint(-8, -9, 5.5) if turn == 0 else ""), 16, 16)


def shield():
    badge = "M24 9Q30 13 37 13Q38 32 24 40Q10 32 11 13Q18 13 24 9Z"
    field = solid(badge, BLUE, fill(box(0, 0, 24, 48), CYAN.base, 0.75), depth=2)
    return (fill(circle(24, 24, 22.5),
                 radial((CYAN.base, 0.15), (CYAN.base, 0.25), (CYAN.base, 0.7)))
            + stroke(circle(24, 24, 22.3), CYAN.light, 1.5) + glow(24, 24, 22, CYAN.base)
            + inked(solid(badge, PEARL, depth=2) + placed(field, 6, 6, scale=0.75), 0.9)
            + fill(star(24, 23.5, 6, 2.8), WHITE) + stroke("M6.5 18Q9 10 16 6.5", WHITE, 2)
            + glint(39, 9, 5))


PICTURES = {**frames("coin", coin, range(0, 180, 30)), "itemShield": shield}
