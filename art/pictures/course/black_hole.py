"""The black hole. The game turns it anticlockwise, so its arms trail clockwise."""

from kit import circle, fill, glow, polar, polygon, radial, scatter, stroke
from kit.palette import GOLD, INK, ORANGE, PINK, RED, VIOLET, WHITE

CENTRE = (50, 50)
STEPS = 24


def _arm(angle, reach, width):
    def edge(side):
        shares = (step / STEPS for step in range(STEPS + 1))
        return [polar(CENTRE, 17 + (reach - 17) * share + side * width * (1 - share) * share ** 0.4,
                      angle + 170 * share) for share in shares]

    return polygon(edge(1) + edge(-1)[::-1])


def black_hole():
    arms = "".join(fill(_arm(angle + lead, reach, width), colour)
                   for lead, reach, width, colour in (
                       (0, 49.5, 11, VIOLET.base), (8, 46, 8, RED.base), (18, 39, 6, ORANGE.base),
                       (30, 31, 4, GOLD.light))
                   for angle in range(0, 360, 72))
    sparks = "".join(fill(circle(*polar(CENTRE, distance, angle), 0.5 + size * 0.7), PINK.light)
                     for distance, angle, size in scatter(2, 16, 32, 0, 15, 360))
    return (fill(circle(*CENTRE, 50), radial(INK, INK, INK, INK, (INK, 0.8), (VIOLET.shade, 0)))
            + arms + glow(*CENTRE, 38, ORANGE.base, 0.9) + sparks
            + fill(circle(*CENTRE, 19), radial("#000000", "#000000", INK, VIOLET.shade))
            + stroke(circle(*CENTRE, 19), WHITE, 1.4))


PICTURES = {"buraco": black_hole}
