"""The animals, from the fish to the dog."""

from kit import box, circle, ellipse, fill, mirrored, polar, polyline, solid, stroke
from kit.palette import (BONE, COAL, GOLD, GREEN, INK, LEAF, ORANGE, PEARL, PINK, RED, SAND, STEEL,
                         WHITE, WOOD, dimmed)


def _both_sides(left):
    return left + mirrored(left, 29)


def _bead(x, y, radius):
    return (fill(circle(x, y, radius), INK)
            + fill(circle(x - radius / 3, y - radius / 3, radius * 0.38), WHITE))


def _eye(x, y, radius):
    return solid(circle(x, y, radius), PEARL, depth=0.8, outline=0.9) + _bead(x, y, radius * 0.62)


def fish():
    fins = ("M40 30Q45 19 55 16Q51 30 55 44Q45 41 40 30Z"
            "M17 18Q25 5 38 10L35 22ZM22 42Q27 53 36 50L33 39Z")
    scales = (fill("M3 34Q24 42 46 31V50H3Z", GOLD.base, 0.8)
              + stroke("M20 18Q26 30 20 42M28 21q3 2 0 5M34 24q3 2 0 5M38 29q2 2 0 4", ORANGE.shade,
                       1.3))
    return (solid(fins, RED, stroke("M45 28l8 -5M45 32l8 5M27 16l4 -6", RED.shade, 1), depth=2)
            + solid("M3 31C9 12 34 10 45 30C34 49 10 47 3 31Z", ORANGE, scales)
            + solid("M24 32Q32 29 34 36Q28 40 24 32Z", RED, depth=1.2, outline=1)
            + _eye(14, 27, 4.2) + stroke("M5 34Q9 37 12 35", INK, 1.2))


def frog():
    haunch = solid("M20 50C4 52 0 34 8 33Q16 33 22 42Z", LEAF, depth=2)
    foot = solid("M16 38L17 49L11 53L16 53L18 55L21 53L26 54L22 48L23 40Z", GREEN, depth=1.5,
                 outline=1)
    head = "M8 24Q8 18 12 15C9 3 25 1 25 12H33C33 1 49 3 46 15Q50 18 50 24C50 38 8 38 8 24Z"
    return (_both_sides(haunch + solid("M16 48L3 50L6 52L4 54H18Z", LEAF, depth=1, outline=1))
            + solid(ellipse(29, 39, 14, 13), GREEN, fill(ellipse(29, 43, 8, 10), GOLD.light))
            + _both_sides(foot) + solid(head, GREEN) + _eye(18, 12.5, 4.6) + _eye(40, 12.5, 4.6)
            + stroke("M15 23Q29 34 43 23M26.5 19.5v.5M31.5 19.5v.5", INK, 1.4)
            + _both_sides(fill(ellipse(13, 26, 2.6, 1.7), PINK.base, 0.8)))


def _lizard_leg(shoulder, elbow, hand, angle):
    toes = "".join(polyline([hand, polar(hand, 4.6, angle + turn)]) for turn in (-55, 0, 55))
    return stroke(polyline([shoulder, elbow, hand]), LEAF.base, 3.8) + stroke(toes, LEAF.light, 2)


def lizard():
    body = ("M6 6C14 2 24 6 24 14C33 15 42 24 44 34C48 50 34 57 22 54Q13 51 12 44C20 52 36 51 34 39"
            "C26 36 18 30 17 22C9 22 4 14 6 6Z")
    spots = "".join(fill(circle(*spot), ORANGE.base)
                    for spot in ((24, 21, 2), (29, 25.5, 2.4), (34, 31, 2.2), (38.5, 38, 1.7),
                                 (38, 45, 1.4), (33, 50, 1.1)))
    return (_lizard_leg((27, 19), (35, 14), (35, 8), -80)
            + _lizard_leg((22, 25), (16, 32), (9, 30), 190)
            + _lizard_leg((38, 31), (48, 29), (50, 22), -80)
            + _lizard_leg((35, 34), (29, 42), (23, 40), 190)
            + solid(body, GREEN, spots, depth=2.4) + _eye(17.5, 8, 3) + _eye(9.5, 16, 3))


def mouse():
    tail = "M44 49C57 49 57 35 51 31C46 27 48 20 53 19"
    body = "M3 36C8 28 15 23 23 24C38 18 50 30 48 43Q47 51 38 51H22Q17 49 16 43Q7 42 3 36Z"
    ear = solid(circle(25, 18, 9.5), STEEL, fill(circle(24.5, 18.5, 6), PINK.base), depth=2)
    return (stroke(tail, PINK.base, 2.6) + solid(circle(13, 19, 7.5), dimmed(STEEL, 0.2), depth=2)
            + solid(body, STEEL, stroke("M41 36C32 33 29 43 34 48", STEEL.shade, 1.4), depth=4)
            + ear + _bead(14, 32, 2.5) + solid(circle(4.5, 36, 2.6), PINK, depth=1, outline=1)
            + solid(ellipse(19, 51, 4.5, 2.3) + ellipse(34, 51.5, 6, 2.4), PINK, depth=1, outline=1)
            + stroke("M10 37l8 -0.5M10 38.5l7 2.5", INK, 0.8))


def monkey():
    ear = solid(circle(9.5, 29, 7), WOOD, fill(circle(9.5, 29, 4), SAND.base), depth=1.5)
    head = "M10 30Q10 12 24 9L23 4L29 7L33 3L34 9Q48 12 48 30C48 46 39 53 29 53S10 46 10 30Z"
    face = "M29 21C23 12 10 21 17 33C10 42 19 51 29 51S48 42 41 33C48 21 35 12 29 21Z"
    return (_both_sides(ear) + solid(head, WOOD, depth=4) + solid(face, SAND, depth=2, outline=0.9)
            + _bead(23, 27, 2.9) + _bead(35, 27, 2.9)
            + stroke("M26.5 34.5l1 1M31.5 34.5l-1 1", INK, 1.5)
            + solid("M20 40Q29 43 38 40Q36 47 29 47T20 40Z", dimmed(RED),
                    fill(box(20, 39, 18, 4.4), WHITE),
                    depth=1, outline=1))


def dog():
    ear = solid("M19 7C8 5 1 22 4 33C7 40 14 34 15 27Q15 16 19 7Z", dimmed(WOOD, 0.15), depth=2.5)
    blaze = fill("M27 4H31L34 26Q44 30 42 46H16Q14 30 24 26Z", BONE.light)
    return (solid(box(17, 43, 24, 8, 4), RED, depth=2)
            + solid("M13 22C13 0 45 0 45 22L44 35C42 50 16 50 14 35Z", SAND, blaze)
            + _both_sides(ear) + _bead(21.5, 22, 2.8) + _bead(36.5, 22, 2.8)
            + solid("M25 38H33V44C33 50 25 50 25 44Z", PINK, stroke("M29 40v4", PINK.shade, 1),
                    depth=1.2, outline=1)
            + stroke("M20 36Q24 42 29 37Q34 42 38 36M29 33V37", INK, 1.4)
            + solid("M24 29Q29 26 34 29Q34 33 29 34.5Q24 33 24 29Z", COAL, depth=1, outline=1)
            + solid(circle(29, 53, 2.8), GOLD, depth=1, outline=1))


ELEMENTS = {"Peixe": fish, "Sapo": frog, "Lagarto": lizard, "Roedor": mouse, "Macaco": monkey,
            "Cachorro": dog}
