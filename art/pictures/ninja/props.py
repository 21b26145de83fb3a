"""What the Ninja holds, conjures and stirs up."""

from kit import (arc, circle, ellipse, faded, fill, flame, glint, glow, inked, mirrored,
                 placed, polar, polygon, scatter, solid, star, stroke, turned)
from kit.palette import GOLD, INK, ORANGE, PEARL, RED, STEEL, WHITE
from pictures.dog import weapons

FLOOR_Y = 254


def throwing_star(x, y, radius, angle, material=STEEL):
    blade = polygon([(0, 0), (-radius * 0.3, -radius * 0.3), (radius * 0.15, -radius),
                     (radius * 0.3, -radius * 0.3)])
    blades = "".join(turned(solid(blade, material, depth=2, outline=1), quarter, 0, 0)
                     for quarter in range(0, 360, 90))
    return placed(blades + solid(circle(0, 0, radius * 0.27), RED, depth=1, outline=1)
                  + fill(circle(0, 0, radius * 0.1), INK), x, y, angle)


def spinning_star(x, y, angle):
    trails = arc(x, y, 19, angle - 130, angle - 85) + arc(x, y, 19, angle + 50, angle + 95)
    return stroke(trails, WHITE, 1.4, 0.5) + inked(throwing_star(x, y, 18, angle), 0.8)


def bomb(x, y, scale=1):
    return placed(placed(weapons.bomb(), -22, -22), x, y, scale=scale)


def seal(x, y, radius, angle):
    """The ring of light that calls the gun ships."""
    marks = "".join(glint(*polar((x, y), radius * 0.87, angle + step), radius * 0.08, GOLD.light)
                    for step in range(0, 360, 30))
    lines = circle(x, y, radius) + circle(x, y, radius * 0.74)
    points = turned(stroke(star(x, y, radius * 0.74, radius * 0.5, 8), GOLD.base, 1.4), angle, x, y)
    return (glow(x, y, radius * 1.15, RED.base, 0.9) + stroke(lines, RED.base, 6, 0.45)
            + stroke(lines, GOLD.base, 1.8) + points + marks)


def spark(x, y, radius):
    return glow(x, y, radius * 1.5, ORANGE.base) + glint(x, y, radius, GOLD.light)


def swoosh(x, y, radius, start, end):
    return "".join(stroke(arc(x, y, radius + offset, start, end - trim), WHITE, width, 0.55)
                   for offset, trim, width in ((0, 0, 4), (8, 14, 2), (-8, 20, 2)))


def streaks(seed, angle=0):
    """Lines of speed, upright unless turned."""
    lines = "".join(fill(ellipse(30 + 20 * i, y, 1.2, 20 + 18 * size), WHITE, 0.45)
                    for i, (_, y, size) in enumerate(scatter(seed, 8, 0, 70, 0, 120)))
    return turned(lines, angle, 100, 130)


def charge(strength):
    """Power gathering under the feet before a leap."""
    rays = "".join(fill(ellipse(8 + 14 * i, FLOOR_Y - 22 - y * strength, 1.5,
                                (6 + 16 * size) * strength), GOLD.base, 0.9)
                   for i, (_, y, size) in enumerate(scatter(int(strength * 100), 14, 0, 0, 0, 130)))
    return (glow(100, 168, 98, ORANGE.base, strength, 0.92) + rays
            + stroke(ellipse(102, FLOOR_Y - 2, 50 + 42 * strength, 5), GOLD.base, 2, strength))


def jet(x, y, length, angle=-90):
    return glow(x, y, 20, ORANGE.base) + placed(flame(length, 22), x, y, angle)


def dust(spread, opacity=1):
    shape = "M-34 0Q-28 -7 -19 -6Q-19 -16 -8 -15Q-6 -27 5 -24Q14 -22 11 -13Q17 -8 11 0Z"
    curls = stroke("M-8 -15q5 1 5 6M11 -13q-4 -3 -8 -1", PEARL.shade, 1.2)
    cloud = solid(shape, PEARL, curls, depth=4, ink=PEARL.shade)
    right = placed(cloud, 100 + spread, FLOOR_Y + 3)
    return faded(right + mirrored(right, 100), opacity)


def impact():
    centre = (100, FLOOR_Y)
    rays = ((190, 98), (208, 108), (226, 132), (244, 170), (296, 176), (314, 134), (332, 108),
            (350, 98))
    return "".join(
        fill(polygon([polar(centre, 40, angle - width), polar(centre, length * share, angle),
                      polar(centre, 40, angle + width), centre]), colour)
        for colour, share, width in ((ORANGE.base, 1, 14), (GOLD.light, 0.8, 7))
        for angle, length in rays) + glow(100, FLOOR_Y - 22, 70, GOLD.base, 1, 0.4)
