"""Flat paint. Wherever a paint is asked for, a colour or a gradient will do."""

import hashlib
from typing import NamedTuple


class Definition(NamedTuple):
    url: str
    markup: str


def define(tag, attributes, content):
    """A gradient, clip or filter, named after its content so that pieces never clash."""
    name = "d" + hashlib.sha1(f"{tag}{attributes}{content}".encode()).hexdigest()[:10]
    return Definition(f"url(#{name})",
                      f'<defs><{tag} id="{name}" {attributes}>{content}</{tag}></defs>')


def _stops(stops):
    markup = ""
    for index, stop in enumerate(stops):
        colour, opacity = (stop, 1) if isinstance(stop, str) else stop
        markup += (f'<stop offset="{index / (len(stops) - 1):.3f}" stop-color="{colour}" '
                   f'stop-opacity="{opacity}"/>')
    return markup


def linear(*stops, to=(0, 1)):
    """Even stops, each a colour or (colour, opacity); downwards, or `to=(1, 0)` rightwards."""
    return define("linearGradient", f'x2="{to[0]}" y2="{to[1]}"', _stops(stops))


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    """Even stops from the centre outwards, measured in shares of the shape's bounds."""
    return define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"',
                  _stops(stops))


def _path(shape, role, paint, attributes):
    value, markup = (paint, "") if isinstance(paint, str) else paint
    return f'{markup}<path d="{shape}" {role}="{value}" {attributes}/>'


def fill(shape, paint, opacity=1):
    return _path(shape, "fill", paint, f'fill-opacity="{opacity}"')


def fill_outside(shape, paint, opacity=1):
    everywhere = "M-2000 -2000h4000v4000h-4000Z"
    return _path(everywhere + shape, "fill", paint, f'fill-opacity="{opacity}" fill-rule="evenodd"')


def stroke(shape, paint, width=1.5, opacity=1):
    return _path(shape, "stroke", paint,
                 f'fill="none" stroke-width="{width}" stroke-opacity="{opacity}"')
