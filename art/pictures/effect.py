"""The explosion: a flash, a ball of fire, and the smoke that it breaks into."""

from kit import (circle, ellipse, faded, fill, glint, glow, inked, placed, polar, polygon,
                 scatter, solid, turned)
from kit.palette import GOLD, IRON, ORANGE, RED, ROCK, STEEL, WHITE, Material

CENTRE = (75, 75)
WHITE_HOT = Material(WHITE, WHITE, GOLD.light)
EMBER = Material(ORANGE.base, RED.base, RED.shade)
SMOKE = Material(ROCK.base, ROCK.shade, IRON.shade)


def _ring(seed, count):
    """Uneven steps round a circle: an angle and two numbers from 0 to 1."""
    return [((i + nudge) * 360 / count + seed * 20, first, second)
            for i, (nudge, first, second) in enumerate(scatter(seed, count, 0, 0, 0.45, 1))]


def _burst(seed, radius, colour):
    points = []
    for angle, reach, _ in _ring(seed, 11):
        points += [polar(CENTRE, radius * (0.72 + 0.28 * reach), angle),
                   polar(CENTRE, radius * 0.44, angle + 15)]
    return fill(polygon(points), colour)


def _billows(seed, count, distance, size, material):
    return "".join(solid(circle(*polar(CENTRE, distance * (0.88 + 0.12 * out), angle),
                                size * (0.7 + 0.3 * big)),
                         material, depth=size * 0.3, outline=0.8, ink=material.shade)
                   for angle, out, big in _ring(seed, count))


def _cloud(seed, radius, material):
    return (_billows(seed, 9, radius * 0.68, radius * 0.36, material)
            + fill(circle(*CENTRE, radius * 0.62), material.base))


def _sparks(distance, length):
    return "".join(turned(fill(ellipse(75 + distance - 8 * back, 75, length, 1.6), GOLD.light), angle,
                          *CENTRE) for angle, back, _ in _ring(5, 12))


def _shards(distance):
    shard = solid("M-4 -3L5 -2L1 4L-3 2Z", STEEL, depth=1.4, outline=1)
    return "".join(placed(shard, *polar(CENTRE, distance - 7 * back, angle), angle + distance * 7,
                          0.7 + 0.5 * size) for angle, back, size in _ring(9, 6))


def flash():
    return (glow(*CENTRE, 74, ORANGE.base) + _burst(1, 70, RED.base) + _burst(1, 62, ORANGE.base)
            + _burst(1, 50, GOLD.base) + _burst(2, 38, WHITE) + _sparks(58, 8))


def fireball():
    return (glow(*CENTRE, 75, ORANGE.base, 1) + _burst(3, 75, GOLD.base)
            + inked(_cloud(2, 56, ORANGE), ink=RED.shade) + _cloud(3, 42, GOLD)
            + _cloud(4, 26, WHITE_HOT) + _sparks(66, 7) + _shards(52))


def blaze():
    return (inked(_cloud(2, 69, EMBER)) + _cloud(6, 55, ORANGE) + _cloud(7, 35, GOLD)
            + glow(*CENTRE, 24, WHITE, 1) + _shards(63) + _sparks(70, 4))


def smoulder():
    return (inked(_billows(2, 11, 52, 21, SMOKE) + _billows(6, 9, 35, 16, EMBER))
            + glow(*CENTRE, 52, ORANGE.base, 0.7) + _billows(7, 7, 24, 10, ORANGE)
            + _billows(3, 5, 13, 4, GOLD) + _shards(68))


def smoke():
    puffs = _billows(2, 11, 60, 13, SMOKE) + _billows(4, 9, 52, 9, SMOKE) + _billows(6, 6, 30, 6, SMOKE)
    embers = "".join(glow(x, y, 7, ORANGE.base) + glint(x, y, 2 + 2.5 * size, GOLD.base)
                     for x, y, size in scatter(4, 10, 25, 25, 100, 100))
    return faded(inked(puffs, 0.8), 0.7) + embers


PICTURES = {f"explosion{number}": draw
            for number, draw in enumerate((flash, fireball, blaze, smoulder, smoke), 1)}
