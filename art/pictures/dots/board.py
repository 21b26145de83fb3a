"""The star chart that the dots and the elements lie on, the dots and the start marker."""

from kit import (arc, box, circle, fill, glint, glow, linear, mirrored, placed, polar, polygon,
                 polyline, radial, rivets, scatter, solid, stroke)
from kit.palette import BASE_TONES, CYAN, GOLD, INK, RED, SPACE_TONES, STEEL, WHITE, tones

WIDTH, HEIGHT = 576, 358
CENTRE = (WIDTH / 2, HEIGHT / 2)


def _sky():
    stars = "".join(fill(circle(x, y, 0.3 + size * 0.5), STEEL.base, 0.15 + size * 0.3)
                    for x, y, size in scatter(7, 150, 0, 0, WIDTH, HEIGHT))
    return (fill(box(0, 0, WIDTH, HEIGHT),
                 radial(BASE_TONES[1], BASE_TONES[1], BASE_TONES[0], radius=0.65))
            + glow(90, 300, 230, SPACE_TONES[3], 0.55, squash=0.7)
            + glow(500, 50, 210, BASE_TONES[4], 0.4, squash=0.7) + stars)


def _chart():
    grid = ("".join(f"M{x} 0V{HEIGHT}" for x in range(0, WIDTH, 24))
            + "".join(f"M0 {y}H{WIDTH}" for y in range(11, HEIGHT, 24)))
    rings = "".join(circle(*CENTRE, radius) for radius in (72, 144, 216))
    ticks = "".join(polyline([polar(CENTRE, 216, angle),
                              polar(CENTRE, 211 if angle % 15 else 204, angle)])
                    for angle in range(0, 360, 3))
    return stroke(grid, BASE_TONES[5], 0.5, 0.14) + stroke(rings + ticks, BASE_TONES[5], 0.8, 0.2)


def _side_panel():
    """Stays outside the middle 480, where the puzzles lie."""
    panel = polygon([(-6, -6), (46, -6), (46, 44), (34, 58), (34, 300), (46, 314), (46, 364),
                     (-6, 364)], 3)
    vents = "".join(f"M9 {y + step * 6}h15" for y in (76, 258) for step in range(5))
    return (solid(panel, tones(BASE_TONES, 2), stroke(vents, BASE_TONES[0], 2.4), depth=4)
            + fill(box(11, 124, 11, 110, 5), INK) + glow(16.5, 179, 26, CYAN.shade, 0.35, squash=3)
            + "".join(fill(box(14, 129 + step * 13, 5, 9, 1.5), CYAN.shade, 0.35 + step * 0.08)
                      for step in range(8))
            + rivets([(x, y) for x in (12, 34) for y in (36, 322)], 1.6, tones(BASE_TONES, 4))
            + stroke("M54 44V32Q54 26 60 26H72M54 314V326Q54 332 60 332H72", CYAN.shade, 1.2, 0.4))


def backdrop():
    bezel = solid(box(-6, -6, WIDTH + 12, 23)
                  + box(-6, HEIGHT - 17, WIDTH + 12, 23), tones(BASE_TONES, 2))
    return _sky() + _chart() + bezel + _side_panel() + mirrored(_side_panel(), WIDTH / 2)


def dark_dot():
    return (fill(circle(11, 11, 10), INK) + solid(circle(11, 11, 8.8), STEEL, depth=1.6, outline=0)
            + fill(circle(11, 11, 6), linear(BASE_TONES[0], BASE_TONES[4]))
            + stroke(arc(11, 11, 3.8, 190, 255), BASE_TONES[6], 1.2))


def lit_dot():
    return (fill(circle(11, 11, 10.8), GOLD.shade)
            + fill(circle(11, 11, 9.6), radial(WHITE, GOLD.light, GOLD.base, GOLD.base))
            + stroke(circle(11, 11, 9.4), GOLD.light, 1) + glint(11, 11, 8))


def start_marker():
    """A ring that leaves its dot in view, and an arrow: every layout sets off to the right."""
    arrow = solid(polygon([(18, -8), (30, 0), (18, 8), (20.5, 0)], 1.5), RED, depth=1.6, outline=1)
    ring = (stroke(circle(0, 0, 14), INK, 6.4) + stroke(circle(0, 0, 14), RED.base, 4.2)
            + stroke(arc(0, 0, 14.4, 190, 260), RED.light, 1.5)
            + stroke(arc(0, 0, 14.8, 0, 100), RED.shade, 1.6))
    return placed(stroke(circle(0, 0, 16), RED.base, 7, 0.25) + arrow + ring, 32, 20)


PICTURES = {"pontosBg": backdrop, "pontoDesligado": dark_dot, "pontoLigado": lit_dot,
            "sinalizador": start_marker}
