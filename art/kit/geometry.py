"""Shapes as SVG path data; `+` joins them. Angles are degrees, clockwise from the right."""

import math


def _xy(point):
    return f"{point[0]:.2f} {point[1]:.2f} "


def _heading(start, end):
    return math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))


def _with_neighbours(points):
    points = list(points)
    return zip(points[-1:] + points[:-1], points, points[1:] + points[:1])


def polar(centre, distance, angle):
    return (centre[0] + distance * math.cos(math.radians(angle)),
            centre[1] + distance * math.sin(math.radians(angle)))


def joint(root, tip, bone, bend):
    """The knee or elbow between two bones of one length; `bend` is 1 or -1 and picks the side."""
    spread = math.degrees(math.acos(min(1, math.dist(root, tip) / (2 * bone))))
    return polar(root, bone, _heading(root, tip) + bend * spread)


def ellipse(x, y, rx, ry):
    return f"M{_xy((x - rx, y))}a{rx} {ry} 0 1 1 {2 * rx} 0a{rx} {ry} 0 1 1 {-2 * rx} 0Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def arc(x, y, radius, start, end):
    """An open arc, clockwise from one angle to another."""
    return (f"M{_xy(polar((x, y), radius, start))}A{radius} {radius} 0 {int(end - start > 180)} 1 "
            f"{_xy(polar((x, y), radius, end))}")


def polyline(points):
    return "M" + "L".join(map(_xy, points))


def polygon(points, rounding=0):
    if not rounding:
        return polyline(points) + "Z"

    def towards(corner, other):
        return polar(corner, min(rounding, math.dist(corner, other) / 2), _heading(corner, other))

    return "M" + "L".join(f"{_xy(towards(at, before))}Q{_xy(at)}{_xy(towards(at, after))}"
                          for before, at, after in _with_neighbours(points)) + "Z"


def box(left, top, width, height, rounding=0):
    right, bottom = left + width, top + height
    return polygon([(left, top), (right, top), (right, bottom), (left, bottom)], rounding)


def blob(points):
    """A smooth closed curve through the points."""
    handles = [(at, ((after[0] - before[0]) / 6, (after[1] - before[1]) / 6))
               for before, at, after in _with_neighbours(points)]
    curves = (f"C{_xy((a[0] + da[0], a[1] + da[1]))}{_xy((b[0] - db[0], b[1] - db[1]))}{_xy(b)}"
              for _, (a, da), (b, db) in _with_neighbours(handles))
    return f"M{_xy(handles[0][0])}{''.join(curves)}Z"


def capsule(start, end, start_radius, end_radius=None):
    """A limb with round ends, which may taper."""
    if end_radius is None:
        end_radius = start_radius
    side = _heading(start, end) + 90
    return (f"M{_xy(polar(start, start_radius, side))}"
            f"A{start_radius} {start_radius} 0 0 1 {_xy(polar(start, start_radius, side + 180))}"
            f"L{_xy(polar(end, end_radius, side + 180))}"
            f"A{end_radius} {end_radius} 0 0 1 {_xy(polar(end, end_radius, side))}Z")


def star(x, y, outer, inner, tips=5, rounding=0):
    return polygon([polar((x, y), inner if i % 2 else outer, i * 180 / tips - 90)
                    for i in range(2 * tips)], rounding)
