"""A phone that tilts to and fro while the ship on its screen climbs and dives."""

from kit import (box, capsule, circle, fill, frames, inked, linear, mirrored, placed, polygon,
                 scatter, solid, stroke)
from kit.palette import (BLUE, COAL, CYAN, GOLD, GREEN, INK, IRON, ORANGE, PEARL, SPACE_TONES,
                         STEEL, WHITE)
from pictures.ship.saucer import ship


def _slab(half_width, half_height, tilt, rounding):
    """A rectangle in perspective: the top edge leans away for a tilt below 0."""
    height, spread = half_height * (1 - 0.28 * tilt ** 2), tilt * half_height * 0.22
    return polygon([(-half_width - spread, -height), (half_width + spread, -height),
                    (half_width - spread, height), (-half_width + spread, height)], rounding)


def _arrow(direction, lit):
    shape = polygon([(0, 46), (11, 36), (4.5, 36), (4.5, 31), (-4.5, 31), (-4.5, 36), (-11, 36)],
                    1.2)
    return placed(solid(shape, GOLD if lit else IRON, depth=1.5), scale=(1, direction))


def phone(tilt):
    stars = fill("".join(circle(x, y, 0.4 + size / 2)
                         for x, y, size in scatter(1, 22, -38, -22, 76, 44)), WHITE)
    view = (fill(box(-50, -30, 100, 60), linear(SPACE_TONES[3], BLUE.shade)) + stars
            + placed(placed(ship(), -65, -32), 0, tilt * 5, tilt * 14, 0.36)
            + fill("M10 -30H26L2 30H-14Z", CYAN.light, 0.1))
    palm = ("".join(solid(capsule((42, y), (x, y + 2), 3.8), GREEN, depth=1.5)
                    for x, y in ((50, -12), (53, -5), (54, 2)))
            + solid(capsule((47, 27), (48, 14), 7, 9.5), GREEN)
            + solid(polygon([(39, 32), (55, 32), (58, 46), (38, 46)], 2), ORANGE)
            + solid(box(37, 29, 20, 6, 3), PEARL, depth=1.5))
    thumb = solid(capsule((48, 18), (39, 7 + tilt * 3), 5.4, 4), GREEN, depth=2)
    body = (placed(solid(_slab(45, 26, tilt, 7), STEEL), 0, -tilt * 4)
            + solid(_slab(45, 26, tilt, 7), PEARL, depth=2)
            + solid(_slab(37, 21.5, tilt, 3), COAL, view, depth=0) + stroke("M-41 -12v6", INK))
    drawing = inked(palm + mirrored(palm) + body + thumb + mirrored(thumb) + _arrow(-1, tilt < 0)
                    + _arrow(1, tilt > 0))
    # The course shows it flipped.
    return placed(mirrored(drawing), 60, 48)


PICTURES = frames("iPhone", phone, (-1, -0.5, 0, 0.5, 1))
