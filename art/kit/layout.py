"""Moving, posing and repeating drawings."""

import random
from functools import partial

from kit.paint import define


def placed(drawing, x=0, y=0, angle=0, scale=1):
    """Scales (by a number or pair) and turns a drawing about its origin, and puts that at x, y."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return f'<g transform="translate({x} {y}) rotate({angle}) scale({sx} {sy})">{drawing}</g>'


def turned(drawing, angle, x, y):
    """Turns a drawing clockwise about a pivot."""
    return f'<g transform="rotate({angle} {x} {y})">{drawing}</g>'


def mirrored(drawing, x=0):
    return placed(drawing, 2 * x, scale=(-1, 1))


def faded(drawing, opacity):
    return f'<g opacity="{opacity}">{drawing}</g>'


def clipped(drawing, shape):
    clip = define("clipPath", "", f'<path d="{shape}"/>')
    return f'{clip.markup}<g clip-path="{clip.url}">{drawing}</g>'


def scatter(seed, count, left, top, width, height):
    """The same `count` triples every time: x, y and a number from 0 to 1 to vary each item by."""
    chance = random.Random(seed).random
    return [(left + chance() * width, top + chance() * height, chance()) for _ in range(count)]


def frames(stem, draw, poses, first=1):
    """Rows for a PICTURES table: stem1, stem2 and so on, one for each pose given to `draw`."""
    return {f"{stem}{number}": partial(draw, pose) for number, pose in enumerate(poses, first)}
