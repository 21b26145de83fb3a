"""Sky, planets and rocks for the menus' backdrops, which are 576 x 320."""

from kit import (blob, blurred, box, circle, clipped, ellipse, fill, glint, glow, linear, placed,
                 polar, polygon, radial, scatter, solid, stroke)
from kit.palette import CYAN, GOLD, PINK, WHITE, mix, tones
from kit.palette import SPACE_TONES as TONES

WIDTH, HEIGHT = 576, 320
SCREEN = box(0, 0, WIDTH, HEIGHT)


def stars(seed, count=220):
    tints = (CYAN.light, WHITE, PINK.light, GOLD.light)
    small = "".join(fill(circle(x, y, 0.3 + size ** 3 * 0.8), tints[index % 4], 0.3 + size * 0.5)
                    for index, (x, y, size) in enumerate(scatter(seed, count, 0, 0, WIDTH, HEIGHT)))
    return small + "".join(
        glow(x, y, 8, CYAN.base, 0.35) + glint(x, y, 2 + size * 2.5, CYAN.light)
        for x, y, size in scatter(seed + 1, count // 22, 0, 65, WIDTH, HEIGHT - 110))


def nebula(seed, colour, strength):
    """A band of billows that runs along the x axis, about the origin."""
    def billows(layer, spread, radius):
        puffs = scatter(seed + layer, 46, -340, -spread, 680, 2 * spread)
        return "".join(circle(x, y, radius * (0.4 + size)) for x, y, size in puffs)

    return (blurred(fill(ellipse(0, 0, 340, 44), colour, strength * 0.7), 26)
            + "".join(blurred(fill(billows(layer, spread, radius), colour, strength * 0.24), blur)
                      for layer, (spread, radius, blur)
                      in enumerate(((34, 28, 6), (20, 18, 3), (10, 11, 2)))))


def night(seed):
    return fill(SCREEN, linear(TONES[0], TONES[1], TONES[2], TONES[3])) + stars(seed)


def rays(x, y, count, colour, strength, reach=420):
    wedges = "".join(polygon([(x, y), polar((x, y), reach, angle * 360 / count),
                              polar((x, y), reach, (angle + 0.5) * 360 / count)])
                     for angle in range(count))
    return fill(wedges, radial((colour, strength), (colour, strength * 0.4), (colour, 0)))


def planet(radius, material, ring=None):
    globe = circle(0, 0, radius)
    bands = "".join(
        stroke(f"M{-radius} {radius * at}q{radius} {radius * 0.35} {2 * radius} 0", tone,
               radius * width, 0.55)
        for at, width, tone in ((-0.8, 0.1, material.light), (-0.55, 0.16, material.shade),
                                (-0.3, 0.07, material.light), (0.2, 0.2, material.shade),
                                (0.5, 0.08, material.light)))
    dusk = fill(globe, radial((TONES[1], 0), (TONES[1], 0), (TONES[1], 0.4), (TONES[1], 0.9),
                              centre=(0.3, 0.22), radius=0.85))
    rings = "".join(stroke(ellipse(0, 0, radius * reach, radius * reach * 0.2), tone,
                           radius * width, 0.8)
                    for reach, width, tone in ((1.5, 0.09, ring.base), (1.75, 0.05, ring.light))
                    ) if ring else ""
    return (blurred(fill(circle(0, 0, radius * 1.1), material.base, 0.5), radius / 4) + rings
            + solid(globe, material, bands + dusk, depth=radius / 9, outline=0)
            + clipped(rings, box(-2 * radius, 0, 4 * radius, radius)))


def crater(x, y, radius, material, squash=0.7):
    hollow = ellipse(x, y, radius, radius * squash)
    return (fill(ellipse(x + radius * 0.06, y + radius * squash * 0.2, radius * 1.08,
                         radius * squash * 1.05), material.light, 0.7)
            + fill(hollow, material.shade)
            + clipped(fill(ellipse(x + radius * 0.2, y + radius * squash * 0.5, radius,
                                   radius * squash), mix(material.shade, material.base, 0.55)),
                      hollow))


def asteroid(seed, x, y, radius, tone=5):
    stone = tones(TONES, tone)
    outline = blob([polar((0, 0), 16 + size * 6, index * 40)
                    for index, (_, _, size) in enumerate(scatter(seed, 9, 0, 0, 0, 0))])
    pits = crater(-6, -5, 5, stone) + crater(7, 3, 3.4, stone) + crater(-3, 8, 2.4, stone)
    return placed(solid(outline, stone, pits, depth=5, outline=1.6, ink=TONES[0]), x, y,
                  scale=radius / 20)


def crags(seed, top, foot, colour, lit):
    """A skyline of peaks whose left faces catch the light."""
    peaks = ""
    for index, (shift, _, size) in enumerate(scatter(seed, 15, -16, 0, 32, 0)):
        x, y = index * 42 + shift, top + size * (foot - top) * 0.6
        spread = (foot - y) * 1.15
        peaks += (fill(polygon([(x - spread, foot), (x, y), (x + spread, foot)], 3), colour)
                  + fill(polygon([(x - spread, foot), (x, y + 1), (x - 4, y + 12), (x + 3, y + 19),
                                  (x - 10, foot)]), lit))
    return peaks


def moon_ground(top, material, rim):
    """The curve of a cratered moon, from `top` to the bottom of the screen."""
    skyline = f"M-10 {top + 22}Q{WIDTH / 2} {top - 22} {WIDTH + 10} {top + 22}"
    land = f"{skyline}V{HEIGHT + 20}H-10Z"
    depth = HEIGHT - top
    pits = "".join(crater(x, top + depth * down, radius, material, 0.14 + down * 0.16)
                   for x, down, radius in ((34, 0.52, 24), (112, 0.8, 36), (168, 0.26, 17),
                                           (246, 0.58, 27), (312, 0.16, 13), (346, 0.9, 30),
                                           (402, 0.34, 21), (486, 0.7, 30), (540, 0.42, 15)))
    shadow = fill(box(0, top, WIDTH, depth), linear((TONES[0], 0), (TONES[0], 0.45)))
    return (blurred(stroke(skyline, rim, 9, 0.6), 6) + fill(land, material.base)
            + clipped(pits + shadow + blurred(stroke(skyline, rim, 12, 0.4), 5), land)
            + stroke(skyline, rim, 1.4))
