"""Water, fire, wind and what the earth is made of."""

from kit import (blob, box, circle, ellipse, fill, glint, linear, polygon, radial, rivets, scatter,
                 solid, stroke)
from kit.palette import (BLUE, COAL, CYAN, GOLD, GREEN, INK, IRON, ORANGE, PEARL, RED, ROCK, SAND,
                         STEEL, WHITE, WOOD, Material, dimmed, mix)

CLAY = Material(*(mix(a, b, 0.45) for a, b in zip(ORANGE, ROCK)))


def water():
    drop = "M29 3C34 14 47 24 47 37A18 18 0 0 1 11 37C11 24 24 14 29 3Z"
    wave = "M8 37Q18 30 28 36T50 35V58H8Z"
    inside = (fill(wave, linear(BLUE.base, BLUE.shade)) + stroke(wave, CYAN.light, 1.4)
              + fill(circle(35, 45, 2.2) + circle(27, 49, 1.3) + circle(23, 42, 1), CYAN.light))
    return solid(drop, CYAN, inside, depth=4) + stroke("M18 28Q20 22 25 16", WHITE, 2.6)


def fire():
    outer = ("M29 55C16 55 9 47 9 37C9 30 13 26 13 19Q19 22 20 27C20 16 29 13 27 2"
             "C38 7 41 16 39 24Q44 22 45 16C48 24 50 30 50 37C50 47 42 55 29 55Z")
    middle = ("M29 54C19 54 14 47 15 34Q19 36 22 38C22 28 31 25 31 15C37 22 35 29 35 34"
              "Q41 33 43 29C47 44 41 54 29 54Z")
    core = "M29 54C22 54 20 48 22 43L25 45Q26 37 30 33C31 41 38 42 37 48Q36 54 29 54Z"
    return solid(outer, RED, fill(middle, linear(ORANGE.base, GOLD.base))
                 + fill(core, linear(GOLD.light, WHITE)))


def wind():
    gusts = ("M7 21H29C39 21 39 7 30 7C26 7 24 10 25 13M5 31H45C56 31 55 17 47 18Q44 19 44 22"
             "M11 41H34C44 41 43 53 35 52Q32 51 32 48")
    return (stroke(gusts, INK, 5.6) + stroke(gusts, linear(PEARL.light, CYAN.base, to=(1, 1)), 4.2)
            + stroke("M8 20.3H28M6 30.3H44M12 40.3H33", WHITE, 1.2)
            + solid("M10 52Q14 45 24 48Q20 56 10 52Z", GREEN, depth=1.5, outline=1))


def ground():
    soil = (stroke("M4 39Q16 35 28 40T54 38", WOOD.shade, 2)
            + "".join(solid(ellipse(x, y, r, r * 0.7), ROCK, depth=1, outline=0.8)
                      for x, y, r in ((15, 45, 3.6), (39, 46, 2.8), (33, 34, 2), (26, 48, 1.6))))
    turf = ("M4 22Q4 16 10 16H48Q54 16 54 22V27Q50 33 46 27Q42 32 37 27Q32 35 27 27Q22 32 18 27"
            "Q13 34 9 27Q5 30 4 26Z")
    blades = "M12 18L9 8L15 13L17 4L20 13L25 9L22 18ZM37 18L36 10L40 13L44 7L45 18Z"
    return (solid(box(6, 20, 46, 33, 7), WOOD, soil, depth=4)
            + solid(blades, GREEN, depth=1.5, outline=1) + solid(turf, GREEN))


def stone():
    facets = (fill(polygon([(19, 9), (37, 7), (41, 21), (23, 28), (8, 24)]), ROCK.light)
              + fill(polygon([(41, 21), (37, 7), (58, 24), (52, 52), (35, 52)]), ROCK.shade, 0.8)
              + stroke("M23 28L20 36L24 41L22 47M20 36L14 39", INK, 1.2, 0.7))
    boulder = polygon([(4, 40), (8, 23), (19, 9), (37, 7), (50, 21), (53, 41), (44, 50), (12, 50)],
                      3)
    pebble = polygon([(39, 53), (40, 45), (48, 42), (55, 47), (53, 54)], 2)
    return solid(boulder, ROCK, facets, depth=4) + solid(pebble, ROCK, depth=2.5)


def sand():
    grains = fill("".join(circle(x, y, 0.5 + size * 0.4)
                          for x, y, size in scatter(3, 60, 4, 24, 50, 28)), SAND.shade)
    heap = "M3 48C13 44 19 22 27 21C35 22 43 44 55 48Q52 54 29 54Q6 54 3 48Z"
    spade = (solid("M35 27L43 10L47 12L39 29Z", RED, depth=1.2, outline=1)
             + stroke(circle(46.5, 8, 4), INK, 4) + stroke(circle(46.5, 8, 4), RED.base, 2.2)
             + solid(polygon([(32, 20), (46, 27), (40, 42), (26, 36)], 3), RED, depth=2))
    return (spade
            + solid(heap, SAND, grains + stroke("M27 23Q24 34 33 41", SAND.shade, 1.2), depth=4))


def mud():
    wet = dimmed(WOOD, 0.14)
    puddle = blob([(3, 42), (11, 34), (29, 32), (47, 34), (55, 42), (48, 47), (45, 53), (30, 51),
                   (17, 54), (12, 48)])
    splash = ("M16 41Q15 30 9 24C8 18 15 19 17 24Q22 33 25 22C23 11 34 11 32 22Q35 33 41 24"
              "C43 18 50 20 48 25Q42 31 42 41Q29 47 16 41Z")
    drops = "".join(solid(circle(*drop), wet, depth=1.2, outline=1)
                    for drop in ((9, 13, 2.8), (29, 7, 3), (47, 12, 3.3), (19, 12, 1.7)))
    return (solid(puddle, wet, stroke("M9 41Q13 47 26 48M37 47Q46 45 49 41", WOOD.light, 1.3))
            + solid(splash, wet, stroke("M27.5 17V21M19 32L20 37", SAND.light, 1.4)) + drops)


def clay():
    lump = "M12 41C8 32 14 27 16 22C16 11 24 7 30 8C39 8 42 15 42 21C46 26 50 34 46 41Q29 48 12 41Z"
    marks = (stroke("M16 23Q28 29 42 22M13 32Q28 39 46 31", CLAY.shade, 1.5)
             + fill(ellipse(29, 15, 6, 2.8), CLAY.shade)
             + stroke("M23 18Q29 21 35 18M18 28L22 29.5", CLAY.light, 1.4))
    return (solid(box(21, 46, 16, 9, 2), dimmed(STEEL))
            + solid(ellipse(29, 44, 25, 7), dimmed(STEEL), depth=2)
            + solid(ellipse(29, 41, 25, 7), STEEL, depth=1.5) + solid(lump, CLAY, marks, depth=4))


def cave():
    hill = polygon([(2, 52), (6, 30), (14, 22), (19, 9), (32, 5), (42, 13), (45, 22), (52, 29),
                    (56, 52)], 3)
    mouth = polygon([(14, 53), (15, 35), (21, 25), (24, 31), (27, 22), (31, 29), (34, 23), (43, 34),
                     (45, 53)], 1)
    face = (stroke("M14 22L20 19M42 13L35 16L33 13M6 38L11 35M52 38L48 41", ROCK.shade, 1.5)
            + solid("M10 4H42V11Q36 9 33 13Q28 10 25 15Q21 12 14 18Z", GREEN, depth=1.5, outline=1)
            + fill(mouth, radial(INK, INK, COAL.base, centre=(0.5, 0.7), radius=0.7))
            + stroke(mouth, INK, 1.2)
            + fill(ellipse(26.5, 41, 1.5, 2.2) + ellipse(33, 41, 1.5, 2.2), GOLD.base))
    return (solid(hill, ROCK, face, depth=4)
            + solid(polygon([(7, 54), (12, 44), (19, 54)], 2), ROCK, depth=2, outline=1))


def metal():
    """A girder, seen from its cut end."""
    end = [(5, 25), (31, 25), (31, 31), (21, 31), (21, 47), (31, 47), (31, 53), (5, 53), (5, 47),
           (15, 47), (15, 31), (5, 31)]

    def side(first, second, paint):
        far = [(x + 23, y - 18) for x, y in (end[second], end[first])]
        face = polygon([end[first], end[second], *far])
        return fill(face, paint) + stroke(face, INK, 1.1)

    sheen = linear(STEEL.base, WHITE, STEEL.shade, STEEL.light, to=(1, 0))
    return (side(8, 9, STEEL.shade) + side(4, 5, STEEL.base) + side(3, 4, IRON.base)
            + rivets([(26, 38), (32, 35), (38, 30.5)], 1.3) + side(5, 6, STEEL.shade)
            + side(1, 2, STEEL.shade) + side(0, 1, sheen) + solid(polygon(end), STEEL, depth=1.4)
            + glint(44, 11, 7))


ELEMENTS = {"Agua": water, "Fogo": fire, "Vento": wind, "Terra": ground, "Pedra": stone,
            "Areia": sand, "Barro": mud, "Argila": clay, "Caverna": cave, "Metal": metal}
