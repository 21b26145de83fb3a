"""The win and lose pictures. Buttons lie in the two corners on the right."""

from kit import (box, capsule, circle, clipped, ellipse, fill, flame, glint, glow, inked, lettering,
                 linear, mirrored, placed, polar, polygon, scatter, solid, star, stroke)
from kit.palette import (BLUE, COAL, CYAN, GOLD, GREEN, INK, IRON, ORANGE, PEARL, PINK, RED, VIOLET,
                         WHITE, dimmed, mix, tones)
from kit.palette import SPACE_TONES as TONES
from pictures.menu.space import SCREEN, WIDTH, asteroid, crags, moon_ground, rays, stars
from pictures.ship import alien, saucer


def _headline(text, material):
    """Block letters about the origin."""
    size, thickness = 74, 6

    def block(paint, outline):
        return "".join(lettering(text, step * 0.4, step, size, paint, outline)
                       for step in range(thickness + 1))

    face = linear(WHITE, material.light, material.base, material.shade)
    return (inked(block(INK, 3.5), 2, material.light) + block(dimmed(material, 0.3).shade, 0)
            + lettering(text, -0.7, -1, size, WHITE) + lettering(text, 0, 0, size, face))


def _shadow(x, y, radius):
    return fill(ellipse(x, y, radius, radius * 0.13), INK, 0.45)


def _trophy():
    """It stands on the origin."""
    handle = "M17 -60C38 -66 36 -38 12 -35"
    handles = stroke(handle, INK, 7) + stroke(handle, GOLD.base, 4.4)
    bowl = "M-22 -68H22C23 -42 14 -32 4 -28V-19L12 -13H-12L-4 -19V-28C-14 -32 -23 -42 -22 -68Z"
    shine = stroke("M-15 -61Q-15 -46 -10 -39", WHITE, 2.6, 0.9)
    return inked(handles + mirrored(handles)
                 + solid(bowl, GOLD, shine + fill(star(1, -50, 10, 4.6, rounding=1), ORANGE.shade),
                         depth=5)
                 + solid(box(-25, -72, 50, 6.5, 3), GOLD, depth=2)
                 + solid(box(-18, -14, 36, 14, 3), COAL, fill(box(-9, -9.5, 18, 5, 1), GOLD.base)))


def _podium():
    top = ellipse(288, 268, 86, 12)
    side = "M202 268V288A86 12 0 0 0 374 288V268Z"
    band = stroke("M200 279A88 12 0 0 0 376 279", ORANGE.base, 8)
    lamps = "".join(fill(circle(288 + dx, 291 - dx * dx / 1250, 2.2), GOLD.light)
                    for dx in range(-72, 73, 24))
    return _shadow(292, 295, 104) + inked(solid(side, PEARL, band + lamps, depth=4)
                                          + solid(top, PEARL, depth=2))


def _confetti():
    colours = (GOLD, PINK, CYAN, GREEN, ORANGE)
    scraps = (box(-3, -1.6, 6, 3.2), star(0, 0, 4.4, 2), circle(0, 0, 1.8))
    return "".join(placed(fill(scraps[index % 3], colours[index % 5].base), x, y, size * 360,
                          0.6 + size * 0.7)
                   for index, (x, y, size) in enumerate(scatter(6, 110, 0, 0, WIDTH, 250)))


def _firework(x, y, radius, material):
    spokes = "".join(capsule(polar((x, y), radius * 0.3, angle), polar((x, y), reach, angle), 0.2,
                             1.3)
                     for angle in range(0, 360, 18)
                     for reach in [radius * (0.7 if angle % 36 else 1)])
    return (glow(x, y, radius * 1.5, material.base, 0.6) + fill(spokes, material.light)
            + glint(x, y, 5))


def win():
    cheer = alien.Pose(-1.6, ((17, 54.5), (26, 54.5)), (192, -22), nod=-7)
    return (fill(SCREEN, linear(TONES[2], BLUE.shade, VIOLET.base, PINK.base)) + stars(31, 120)
            + rays(270, 262, 18, GOLD.light, 0.5) + glow(270, 215, 190, GOLD.base, 0.8, squash=0.75)
            + _firework(66, 100, 36, PINK) + _firework(500, 140, 40, CYAN)
            + _firework(440, 190, 20, GOLD)
            + crags(3, 216, 282, TONES[5], TONES[6]) + moon_ground(254, tones(TONES, 4), GOLD.base)
            + _confetti() + _shadow(98, 280, 56)
            + placed(saucer.ship(saucer.Pose(sink=40)), 0, 202, -4, 1.2)
            + placed(_podium(), -22) + placed(_trophy(), 306, 270, scale=1.4)
            + placed(alien.figure(cheer), 172, 122, scale=2.6)
            + glint(338, 170, 11) + glint(290, 196, 6)
            + placed(_headline("YOU WIN!", GOLD), 280, 62, -4))


def _puff(x, y, radius, material):
    lobes = circle(x, y, radius * 0.8) + "".join(
        circle(*polar((x, y), radius * 0.7, angle + radius * 9), radius * (0.42 + angle % 7 / 30))
        for angle in range(0, 360, 60))
    return (fill(lobes, material.light)
            + clipped(placed(fill(lobes, material.base), 1.2, 2)
                      + glow(x + radius / 2, y + radius, radius * 1.8, material.shade, 1), lobes))


def _smoke():
    puffs = ((114, 196, 12), (102, 184, 14), (106, 166, 17), (88, 150, 20), (94, 124, 22),
             (66, 104, 25), (58, 72, 28), (26, 50, 32), (14, 14, 36))
    return "".join(_puff(x, y, radius, dimmed(IRON, 0.1 + index * 0.07))
                   for index, (x, y, radius) in reversed(list(enumerate(puffs))))


# Where the ship broke in two, in the ship's own coordinates: the tail lies left of it.
BREAK = ((44, -4), (40, 12), (46, 22), (39, 32), (45, 42), (38, 52), (43, 68))


def _broken_ship():
    """The ship's hull without its tail, about the ship's centre, and the tail about its own."""
    ship = saucer.ship(saucer.Pose(sink=40))
    tail = polygon([(-4, -4), *BREAK, (-4, 68)])
    hull = polygon([*BREAK, (140, 68), (140, -4)])
    return (placed(inked(clipped(ship, hull), 0.9), -65, -32),
            placed(inked(clipped(ship, tail), 0.9), -32, -35))


def _wreck(hull):
    cracks = stroke("M84 4l-5 9l6 5l-7 9M79 13l-9 1M85 18l10 -1", WHITE, 0.9)
    scorch = glow(48, 42, 13, INK, 0.8, squash=0.6) + stroke("M62 38l4 5l-4 3l4 7", INK, 1.1)
    fire = placed(flame(58, 34, flicker=0.6), 128, 232, 82)
    rubble = "".join(asteroid(seed, x, y, radius) for seed, (x, y, radius) in enumerate(
        ((226, 272, 17), (160, 284, 10), (244, 282, 11), (184, 282, 15), (210, 286, 14),
         (138, 290, 5))))
    body = hull + placed(cracks + scorch, -65, -32)
    return (_shadow(180, 290, 84) + glow(124, 220, 70, ORANGE.base, 0.6) + fire
            + clipped(placed(body, 164, 240, 27, 1.45), box(0, 0, WIDTH, 286)) + rubble)


def _lost_tail(tail):
    """The tail flew off and stuck in the ground, right of the retry button."""
    sparks = "".join(glint(x, y, 2 + size * 3, GOLD.light)
                     for x, y, size in scatter(12, 5, 478, 184, 70, 30))
    smoke = _puff(492, 186, 10, dimmed(IRON, 0.45)) + _puff(482, 162, 13, dimmed(IRON, 0.55))
    return (_shadow(508, 266, 42) + smoke
            + clipped(placed(tail, 510, 244, 70, 2.05), box(0, 0, WIDTH, 266)) + sparks
            + asteroid(8, 474, 268, 7) + asteroid(9, 548, 268, 5))


def _castaway():
    """The pilot sits on the ground and sees stars."""
    slump = alien.Pose(9, ((30, 55), (35, 53)), (120, 50), 9, "sad")
    halo = stroke(ellipse(23, 11, 16, 3.6), GOLD.light, 0.5, 0.7) + inked("".join(
        solid(star(x, y, 3.4, 1.7), GOLD, depth=0.6, outline=0)
        for x, y in ((8, 12), (25, 14), (37, 8.6))), 0.5)
    return _shadow(24, 58, 20) + alien.figure(slump) + placed(halo, 2, -5)


def lose():
    hull, tail = _broken_ship()
    ember = mix(TONES[3], RED.shade, 0.6)
    return (fill(SCREEN, linear(TONES[0], TONES[1], ember, RED.shade)) + stars(41, 110)
            + glow(470, 190, 170, RED.base, 0.6, squash=0.7)
            + crags(9, 196, 280, mix(TONES[2], ember, 0.4), ember)
            + moon_ground(246, tones(TONES, 3), RED.base)
            + _smoke() + _wreck(hull) + _lost_tail(tail) + placed(_castaway(), 250, 150, scale=2.3)
            + placed(_headline("YOU LOSE", RED), 280, 62, 3))


PICTURES = {"menuWin": win, "menuOver": lose}
