"""Plants, germs and the powers of a body."""

from kit import (blob, capsule, circle, ellipse, fill, glint, placed, polar, polyline, solid,
                 stroke, turned)
from kit.palette import (CYAN, GOLD, GREEN, INK, LEAF, ORANGE, PINK, RED, ROCK, SAND, VIOLET, WHITE,
                         WOOD, Material, mix)

SKIN = Material(*(mix(mix(a, b, 0.3), c, 0.2) for a, b, c in zip(SAND, PINK, ORANGE)))


def _frond(x, angle, size, material):
    blade = "M-2 0C-9 -9 1 -14 -5 -23C-10 -33 0 -37 0 -48C9 -38 1 -33 5 -25C11 -14 1 -10 3 0Z"
    rib = stroke("M0 0C-4 -10 5 -14 0 -24S3 -36 1.5 -42", material.shade, 1)
    return placed(solid(blade, material, rib, depth=2, outline=1.1), x, 51, angle, size)


def seaweed():
    bubbles = "".join(solid(circle(*bubble), CYAN, depth=1, outline=0.7)
                      for bubble in ((48, 8, 3.2), (41, 11, 1.8), (11, 10, 2.4)))
    return (_frond(22, -20, 0.8, LEAF) + _frond(36, 21, 0.78, LEAF) + _frond(29, 0, 1, GREEN)
            + solid("M12 55Q14 47 24 49Q34 45 42 50Q46 51 46 55Z", ROCK, depth=2) + bubbles)


def tree():
    trunk = "M17 55Q25 51 25 42L19 32H39L33 42Q33 51 41 55Z"
    crown = ("M13 36C2 36 1 21 11 18C10 8 19 4 24 7C29 0 41 3 42 11C51 10 54 18 51 22"
             "C59 30 50 39 42 36Q36 42 29 37Q20 42 13 36Z")
    leaves = (stroke("M14 27q4 4 8 1M31 29q5 4 9 -1M27 16q4 3 8 0", LEAF.shade, 1.3)
              + stroke("M15 16q1 -5 6 -5M28 9q4 -3 8 0", GREEN.light, 1.6)
              + "".join(solid(circle(x, y, 2.3), RED, depth=0.9, outline=0.8)
                        for x, y in ((20, 21), (42, 20), (27, 32))))
    return (solid(trunk, WOOD, stroke("M29 44V51", WOOD.shade, 1.2))
            + solid(crown, Material(GREEN.base, LEAF.base, LEAF.shade), leaves, depth=4))


def bacteria():
    roots = [((x, 29 + side * 11), side * 90) for x in (22, 29, 36) for side in (-1, 1)]
    roots += [(polar((x, 29), 11, angle), angle)
              for x, middle in ((20, 180), (38, 0)) for angle in (middle - 48, middle, middle + 48)]
    hairs = "".join(stroke(polyline([root, polar(root, 6, angle)]), GREEN.base, 1.8)
                    + fill(circle(*polar(root, 6.5, angle), 1.7), GREEN.light)
                    for root, angle in roots)
    innards = (solid(circle(34, 28, 5.4), VIOLET, depth=1.6, outline=1)
               + stroke("M14 30q3 -7 5 -2t5 -2", LEAF.shade, 1.6)
               + fill(circle(43, 31, 1.8) + circle(25, 34, 2.1) + circle(42, 24, 1.1), LEAF.base))
    return turned(hairs + solid(capsule((20, 29), (38, 29), 12), GREEN, innards), -38, 29, 29)


def strength():
    arm = ("M55 31C48 21 33 23 28 35Q24 30 23 21C27 23 33 21 32 16C34 10 28 4 22 4C16 4 13 7 12 13"
           "C7 24 3 38 5 47C12 55 38 55 55 49Z")
    lines = (stroke("M28 35Q26 37 25 40M31 42Q41 47 50 41", SKIN.shade, 1.5)
             + stroke("M23 21Q20 19 21 15M25 14l6 2M25 10l6 1", INK, 1, 0.8)
             + stroke("M35 31Q39 27.5 44 28.5", WHITE, 1.8, 0.8)
             + solid("M5 17L26 23L25 29L3 24Z", RED, depth=1.2, outline=1))
    return (solid(arm, SKIN, lines, depth=3.5)
            + stroke("M39 18l-1 -5M45 18l2 -6M50 21l4 -4", GOLD.base, 2.2))


def blood():
    drop = "M25 3C29 13 39 20 39 30A14 13 0 0 1 11 30C11 20 21 13 25 3Z"
    pool = blob([(5, 50), (16, 46.5), (31, 47), (45, 46), (53, 50), (42, 53), (30, 55), (17, 53)])
    return (solid(pool, RED, depth=2) + solid(drop, RED, depth=4)
            + stroke("M16.5 29Q17 23 21 18", WHITE, 2.4, 0.9)
            + solid("M47 24C49 30 53 32 53 36A6 6 0 0 1 41 36C41 32 45 30 47 24Z", RED, depth=2))


def intelligence():
    brain = ("M11 40C2 39 1 29 6 25C4 17 12 12 17 13C20 6 29 7 32 9C38 6 45 10 46 15"
             "C54 16 56 24 53 28C58 36 51 43 44 42Q38 47 31 43Q24 46 20 40Q15 43 11 40Z")
    folds = ("M17 13Q16 20 22 20M32 9Q27 14 31 19Q34 23 30 27M46 15Q39 14 38 20M6 25Q12 22 15 27"
             "M20 40Q18 32 26 32Q34 34 39 29M53 28Q48 23 44 26M44 42Q47 35 42 34M11 34l4 -1"
             "M21 26l3 -1M29 38h6")
    return (solid(capsule((37, 42), (40, 52), 4.5, 3), PINK, depth=3)
            + solid(ellipse(44, 43, 8, 5.5), PINK, stroke("M38 45h14", PINK.shade, 1), depth=2.5)
            + solid(brain, PINK, stroke(folds, mix(PINK.shade, INK, 0.35), 1.5))
            + glint(8, 8, 6, GOLD.base) + glint(51, 7, 4.5, GOLD.base))


ELEMENTS = {"Algas": seaweed, "Arvore": tree, "Fungo": bacteria, "Forca": strength,
            "Sangue": blood, "Inteligencia": intelligence}
