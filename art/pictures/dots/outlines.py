"""Reads the game's dots and makes a guide picture whose edge runs through them."""

import re

from kit import fill, polygon
from kit.paint import define
from kit.palette import BASE_TONES, CYAN, WHITE
from pipeline.catalogue import PROJECT

_PAIR = r"\{(-?\d+), (-?\d+)\}"
_LIST = re.compile(r"Vec2 (\w+)\[\] = (.*?);", re.DOTALL)
_LAYOUT = re.compile(rf'\{{"\w+", "(\w+)", (\w+), {_PAIR}, {_PAIR}')


def read_dots():
    """Maps each guide picture's name to its dots, in the picture's own coordinates."""
    source = (PROJECT / "src/game/puzzles/dot_layouts.cpp").read_text(encoding="utf-8")
    lists = dict(_LIST.findall(source))
    found = {}
    for picture, name, *shifts in _LAYOUT.findall(source):
        dot_x, dot_y, picture_x, picture_y = map(int, shifts)
        found[picture] = [(int(x) + dot_x - picture_x, int(y) + dot_y - picture_y)
                          for x, y in re.findall(_PAIR, lists[name])]
    return found


def _grown(blur, slope, intercept):
    return (f'<feGaussianBlur in="opaque" stdDeviation="{blur}"/>'
            '<feComponentTransfer result="grown">'
            f'<feFuncA type="linear" slope="{slope}" intercept="{intercept}"/>'
            '</feComponentTransfer>')


def _painted(name, colour):
    return (f'<feFlood flood-color="{colour}"/>'
            f'<feComposite in2="grown" operator="in" result="{name}"/>')


def _rimmed(drawing):
    """A bright rim, which still shows when the picture is faint. Glows and shadows end at it."""
    steps = ('<feComponentTransfer in="SourceAlpha" result="opaque">'
             '<feFuncA type="linear" slope="8" intercept="-7"/></feComponentTransfer>'
             + _grown(6, 2.6, 0) + _painted("halo", CYAN.shade)
             + _grown(3.3, 26, -1) + _painted("rim", WHITE) + _grown(0.7, 3, -0.3)
             + '<feComposite in="SourceGraphic" in2="grown" operator="in"/>'
               '<feComposite in2="rim"/><feComposite in2="halo"/>')
    rim = define("filter", 'filterUnits="userSpaceOnUse" x="0" y="0" width="480" height="320" '
                           'color-interpolation-filters="sRGB"', steps)
    return f'{rim.markup}<g filter="{rim.url}">{drawing}</g>'


def guide(subject, dots):
    """The subject on a plate cut along the dots, so that the rim leads from each to the next."""
    return _rimmed(fill(polygon(dots, 4), BASE_TONES[1]) + subject(dots))
