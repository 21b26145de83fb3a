"""The bubble round the ship."""

from kit import (clipped, ellipse, faded, fill, frames, glint, placed, polar, polygon, radial,
                 stroke)
from kit.palette import CYAN, WHITE

BUBBLE = ellipse(0, 0, 73, 45)
CELL = 9


def _honeycomb(phase):
    """Cells show only near the rim, so that the ship stays clear."""
    cells = ""
    for column in range(-6, 7):
        for row in range(-3, 4):
            x, y = column * CELL * 1.5, (row + column % 2 / 2) * CELL * 3 ** 0.5
            strength = min(1, (x / 73) ** 2 + (y / 45) ** 2) ** 2
            cell = polygon([polar((x, y), CELL - 0.8, angle) for angle in range(0, 360, 60)])
            cells += stroke(cell, CYAN.base, 0.7, 0.7 * strength)
            if (column + 2 * row + phase) % 3 == 0:
                cells += fill(cell, CYAN.base, 0.3 * strength)
    return clipped(cells, BUBBLE)


def bubble(phase):
    """Centred on the origin."""
    film = radial(*((CYAN.base, opacity) for opacity in (0.02, 0.03, 0.06, 0.15, 0.5)))
    return (fill(BUBBLE, film)
            + _honeycomb(phase) + stroke(BUBBLE, CYAN.base, 8, 0.12 + 0.1 * (phase % 2))
            + stroke(BUBBLE, CYAN.base, 3.5, 0.7) + stroke(BUBBLE, CYAN.light, 1.4)
            + stroke("M-62 -13Q-52 -31 -26 -37", WHITE, 2.6, 0.8)
            + (glint(52, 31, 8) if phase % 2 else glint(-50, -33, 8)))


def _opening(step):
    size, opacity = ((0.25, 0.6), (0.45, 0.7), (0.65, 0.8), (0.82, 0.9), (0.94, 1), (1.01, 1))[step]
    return faded(placed(bubble(step), 78, 50, scale=size), opacity)


PICTURES = {
    **frames("shield_on_", lambda phase: placed(bubble(phase), 78, 50), range(2)),
    **frames("shield_anim_", _opening, range(6)),
}
