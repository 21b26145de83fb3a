"""One panorama whose ends meet, cut into the six tiles of the ring."""

import math

from kit import box, circle, faded, fill, frames, glint, glow, linear, placed, polygon, scatter
from kit.palette import BLUE, CYAN, PINK
from kit.palette import SPACE_TONES as TONES
from pictures.space import sights

WIDTH, HEIGHT, TILES = 576, 320, 6
LAP = WIDTH * TILES


def _wave(x, *harmonics):
    """Whole numbers of waves to a lap, so that the last tile meets the first."""
    return sum(size * math.sin(2 * math.pi * count * x / LAP + count) for count, size in harmonics)


def _nebula(left):
    """A river of dust in layers, each narrower and lighter than the one behind it."""
    xs = range(-8, WIDTH + 9, 4)

    def bank(x, layer, side):
        x += left
        middle = 165 + _wave(x, (3, 52), (7, 24))
        reach = (104 - layer * 25) * (1 + _wave(x, (5, 0.3)))
        billows = (abs(_wave(x, (23 + layer * 6 + side * 2, 13)))
                   + abs(_wave(x, (67 + layer * 9, 5))))
        return middle + side * (reach + billows - 10)

    return "".join(fill(polygon([(x, bank(x, layer, -1))
                                 for x in xs] + [(x, bank(x, layer, 1)) for x in reversed(xs)]),
                        TONES[tone], 0.17) for layer, tone in enumerate((3, 3, 4, 4)))


def _stars(index):
    """A tile's stars and the tint of its sky, which both spill into its neighbours."""
    tint = (BLUE.shade, TONES[5], PINK.shade)[index % 3]
    dust = "".join(fill(circle(x, y, 0.3 + size ** 3 * 0.9), CYAN.light, 0.2 + size * 0.5)
                   for x, y, size in scatter(index, 230, 0, 0, WIDTH, HEIGHT))
    bright = "".join(glow(x, y, 9, TONES[6], 0.5) + glint(x, y, 2.5 + size * 2.5, BLUE.light)
                     for x, y, size in scatter(index + 20, 8, 0, 10, WIDTH, HEIGHT - 20))
    return glow(500, 80 + index % 2 * 170, 300, tint, 0.2, squash=0.5) + dust + bright


# For each tile: the sight, its place and its angle.
SIGHTS = (
    ((sights.ocean_world, 360, 130, 0), (lambda: sights.moon(15, 2), 470, 66, 0)),
    ((sights.galaxy, 290, 150, -18),),
    ((sights.gas_giant, 290, 350, 0), (lambda: sights.moon(11, 4), 130, 150, 0)),
    ((sights.ice_world, 330, 92, -16), (lambda: sights.moon(13, 6), 530, 46, 0)),
    ((sights.comet, 90, 130, -20), (sights.dog_stars, 410, 200, -6)),
    # Huge, dim and half out of sight, so that nobody takes it for an asteroid.
    ((lambda: faded(sights.broken_world(), 0.5), 240, 10, 14, 1.9),),
)


def tile(index):
    stars = "".join(placed(_stars((index + step) % TILES), step * WIDTH) for step in (-1, 0, 1))
    return (fill(box(0, 0, WIDTH, HEIGHT), linear(TONES[0], TONES[1], TONES[1], TONES[0]))
            + _nebula(index * WIDTH) + stars
            + "".join(placed(sight(), *place) for sight, *place in SIGHTS[index]))


PICTURES = frames("space", tile, range(TILES))
