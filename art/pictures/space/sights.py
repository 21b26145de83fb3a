"""What there is to see far away, each about the origin. No outlines: none of it can be hit."""

from kit import (blob, blurred, box, circle, clipped, ellipse, fill, glint, glow, linear, placed,
                 polar, polygon, polyline, scatter, stroke)
from kit.palette import BLUE, CYAN, LEAF, ORANGE, PINK, WHITE, mix
from kit.palette import SPACE_TONES as TONES


def _far(colour, share=0.55):
    return mix(colour, TONES[2], share)


def _globe(radius, colour, surface, air):
    disc = circle(0, 0, radius)
    night = "".join(
        stroke(circle(-radius * shift, -radius * shift, radius * 1.5), TONES[0], radius, 0.3)
        for shift in (0.12, 0.26, 0.42))
    return (glow(0, 0, radius * 1.6, air, 0.55) + fill(disc, colour)
            + clipped(surface + night, disc)
            + stroke(disc, linear((air, 0.9), (air, 0.1), (air, 0), to=(1, 1)), 1.6))


def moon(radius, seed):
    spots = ((polar((0, 0), radius * 0.88 * ((index + 0.5) / 11) ** 0.5, index * 137.5 + seed * 50),
              radius * (0.06 + size * 0.13))
             for index, (_, _, size) in enumerate(scatter(seed, 11, 0, 0, 0, 0)))
    craters = "".join(fill(circle(x + size / 6, y + size / 6, size), TONES[6], 0.6)
                      + fill(circle(x, y, size), TONES[3]) for (x, y), size in spots)
    return _globe(radius, mix(TONES[4], TONES[5], 0.4), craters, TONES[5])


def ocean_world():
    lands = (blob([(-58, -30), (-30, -56), (-6, -44), (-16, -26), (0, -12), (-14, 4), (-8, 30),
                   (-24, 40), (-32, 10), (-50, -4)])
             + blob([(16, -52), (44, -44), (62, -10), (44, 0), (38, 24), (20, 12), (24, -14),
                     (10, -30)]) + blob([(2, 42), (20, 36), (28, 50), (8, 56)]))
    clouds = "M-56 -14h26M-44 -7h24M-8 -34h30M4 -27h26M-16 20h34M-2 27h30M-52 28h16"
    surface = (stroke(lands, _far(CYAN.shade, 0.45), 5) + fill(lands, _far(LEAF.base, 0.42))
               + stroke(clouds, CYAN.light, 5, 0.22))
    return placed(_globe(64, _far(BLUE.base, 0.45), surface, CYAN.shade), angle=-14)


def gas_giant(radius=170):
    belts = "".join(
        stroke(f"M-200 {y}q50 16 100 10t100 8t100 -4t100 -16", colour, width, 0.6)
        for y, width, colour in ((-168, 9, TONES[4]), (-148, 5, _far(ORANGE.light, 0.45)),
                                 (-130, 15, TONES[4]), (-106, 7, _far(ORANGE.base, 0.4)),
                                 (-84, 18, TONES[3]), (-56, 8, _far(ORANGE.light)),
                                 (-32, 14, TONES[4])))
    storm = "".join(fill(ellipse(-40, -92, 32 * size, 15 * size), colour) for size, colour in (
        (1, _far(ORANGE.light)), (0.75, _far(PINK.shade, 0.45)), (0.4, _far(ORANGE.base, 0.45))))
    return placed(_globe(radius, _far(PINK.shade), belts + storm, PINK.shade), angle=12)


def galaxy():
    def along(arm, share):
        return polar((0, 0), 14 + 150 * share ** 1.3, arm + share * 400)

    arms, stars = "", ""
    for arm in (0, 180):
        for index, (dx, dy, size) in enumerate(scatter(arm, 130, -13, -13, 26, 26)):
            share = index / 130
            x, y = along(arm, share)
            arms += fill(circle(x, y, 17 - share * 11), mix(TONES[6], BLUE.base, share), 0.1)
            stars += fill(ellipse(x + dx, y + dy, 0.4 + size * 0.7, 0.9 + size * 1.5), CYAN.light,
                          0.55)
    return placed(glow(0, 0, 200, TONES[5], 0.5) + blurred(arms, 3) + stars
                  + glow(0, 0, 60, PINK.light, 0.35) + glow(0, 0, 20, WHITE, 0.4), scale=(1, 0.45))


def ice_world(radius=58):
    streaks = "".join(stroke(f"M-70 {y}q70 20 140 0", _far(CYAN.light, 0.5), width, 0.5)
                      for y, width in ((-52, 12), (-30, 4), (-16, 8), (14, 3), (28, 9)))
    bands = ((1.5, 12, TONES[5]), (1.8, 16, TONES[6]), (2.1, 8, _far(CYAN.base, 0.4)))
    rings = placed("".join(stroke(circle(0, 0, radius * reach), colour, width, 0.5)
                           for reach, width, colour in bands), scale=(1, 0.22))
    return (rings + _globe(radius, _far(CYAN.shade, 0.5), streaks, CYAN.shade)
            + clipped(rings, box(-150, 0, 300, 60)))


def comet():
    tails = "".join(
        fill(f"M0 {-width / 4}Q{length / 2} {-width} {length} {bend - width}V{bend + width}"
             f"Q{length / 2} {width / 2} 0 {width / 4}Z",
             linear((colour, 0.4), (colour, 0.14), (colour, 0), to=(1, 0)))
        for length, width, bend, colour in ((250, 26, -14, BLUE.base), (210, 14, 0, CYAN.shade),
                                            (150, 6, 2, CYAN.light)))
    return blurred(tails, 1) + glow(2, 0, 26, CYAN.base, 0.7) + glow(1, 0, 8, WHITE, 0.9)


def dog_stars():
    """A constellation in the shape of a dog."""
    points = [(-74, -22), (-50, -34), (-42, -56), (-30, -30), (-14, -10), (44, -12), (68, -42),
              (56, 2), (62, 46), (38, 16), (-12, 18), (-26, 48), (-36, -4), (-68, -8)]
    return (stroke(polygon(points), TONES[6], 0.9, 0.5) + fill(polygon(points), TONES[6], 0.07)
            + "".join(glow(x, y, 7, BLUE.light, 0.5) + glint(x, y, 3.2, BLUE.light)
                      for x, y in points + [(-48, -23)]))


def broken_world():
    crack = [(18, -80), (4, -42), (22, -20), (2, 4), (20, 30), (6, 50), (16, 80)]
    whole = moon(62, 8)
    west = polygon(crack + [(-120, 120), (-120, -120)])
    east = polygon(crack + [(120, 120), (120, -120)])
    embers = clipped(stroke(polyline(crack), _far(ORANGE.base, 0.3), 7), circle(0, 0, 62))
    rubble = "".join(placed(fill("M-3 -2L1 -4L4 0L1 3L-3 2Z", TONES[4 + index % 2]), x,
                            y * (x - 40) / 90 - x / 5, size * 300, 0.4 + size * 1.2)
                     for index, (x, y, size) in enumerate(scatter(5, 34, 90, -30, 130, 60)))
    disc = circle(0, 0, 63)
    return (glow(0, 0, 120, TONES[5], 0.5) + glow(22, 0, 60, ORANGE.shade, 0.7, squash=1.5)
            + clipped(clipped(whole + embers, west), disc)
            + placed(clipped(clipped(whole + embers, east), disc), 22, -3, 9) + rubble)
