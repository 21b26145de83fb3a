"""The rail above and below the lane, seen only on a screen that is taller than the lane."""

from kit import box, fill, linear
from kit.palette import COAL, CYAN, INK, IRON, mix

WIDTH, HEIGHT = 576, 20


def rail():
    """Alike along its length, since it stands still while the course runs past."""
    def band(top, height, paint, opacity=1):
        return fill(box(0, top, WIDTH, height), paint, opacity)

    return (band(0, HEIGHT, INK)
            + band(1.5, HEIGHT - 3, linear(IRON.shade, COAL.base, COAL.shade))
            + band(1.5, 1, IRON.base)
            + band(8, 4, INK) + band(9.25, 1.5, mix(CYAN.shade, INK, 0.35))
            + band(12, 0.75, IRON.base, 0.6))


PICTURES = {"laneRail": rail}
