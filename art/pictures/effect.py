"""The explosion: a flash, a ball of fire, and the smoke that it breaks into."""

from kit import (circle, ellipse, faded, fill, glint, glow, inked, placed, polar, polygon,
                 scatter, solid, turned)
from kit.palette import GOLD, ORANGE, RED, ROCK, STEEL, WHITE, Material, dimmed

CENTRE = (75, 75)
WHITE_HOT = Material(WHITE, WHITE, GOLD.light)
EMBER = Material(ORANGE.base, RED.base, RED.shade)
SMOKE = dimmed(ROCK, 0.2)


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


def _balls(seed, count, distance, size, centre=CENTRE):
    return [(*polar(centre, distance * (0.8 + 0.2 * out), angle), size * (0.55 + 0.45 * big))
            for angle, out, big in _ring(seed, count)]


def _billows(balls, material):
    """Balls that melt into one cloud, because each tone is laid over all of them at once."""
    def tone(colour, shift, share):
        return "".join(fill(circle(x - radius * shift, y - radius * shift, radius * share), colour)
                       for x, y, radius in balls)

    return (tone(material.shade, 0, 1) + tone(material.light, 0.13, 0.8)
            + tone(material.base, 0.04, 0.79))


def _cloud(seed, radius, material, centre=CENTRE):
    return _billows(_balls(seed, 7, radius * 0.62, radius * 0.42, centre)
                    + _balls(seed + 1, 10, radius * 0.82, radius * 0.2, centre)
                    + [(*centre, radius * 0.62)], material)


def _smoke(seed, count, distance, size):
    """A ring of small, separate clouds."""
    return "".join(_billows(_balls(seed + index, 4, radius * 0.5, radius * 0.66, (x, y)), SMOKE)
                   for index, (x, y, radius) in enumerate(_balls(seed, count, distance, size)))


def _sparks(distance, length):
    return "".join(turned(fill(ellipse(75 + distance - 8 * back, 75, length, 1.6), GOLD.light),
                          angle, *CENTRE) for angle, back, _ in _ring(5, 12))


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
    return (inked(_cloud(2, 69, EMBER))
            + _cloud(6, 54, ORANGE, (73, 73)) + _cloud(7, 35, GOLD, (70, 73))
            + _cloud(9, 15, WHITE_HOT, (68, 71)) + _shards(63) + _sparks(70, 4))


def smoulder():
    fire = _cloud(5, 56, EMBER) + _cloud(8, 36, ORANGE, (72, 72)) + _cloud(1, 16, GOLD, (70, 70))
    return inked(_cloud(2, 66, SMOKE) + fire + _smoke(3, 10, 50, 24)) + _shards(68)


def smoke():
    puffs = _smoke(6, 4, 26, 11) + _smoke(3, 10, 56, 19)
    embers = "".join(glow(x, y, 7, ORANGE.base) + glint(x, y, radius, GOLD.base)
                     for x, y, radius in _balls(4, 7, 44, 5) + _balls(8, 5, 66, 4))
    return faded(inked(puffs, 0.8), 0.75) + embers


PICTURES = {f"explosion{number}": draw
            for number, draw in enumerate((flash, fireball, blaze, smoulder, smoke), 1)}
