"""The seven challenge buttons. Their middles stay dark, since a white level number goes there."""

from kit import (arc, box, circle, ellipse, fill, inked, lamp, placed, polar, polygon,
                 polyline, radial, solid, stroke, turned)
from kit.palette import (BLUE, COAL, CYAN, GOLD, INK, LEAF, ORANGE, PINK, RED, STEEL, VIOLET,
                         WHITE, dimmed)
from pictures import fuses
from pictures.dog.head import head as dog_head
from pictures.menu.keys import card, states
from pictures.menu.space import rays
from pictures.ninja.head import head as ninja_head
from pictures.ship import saucer
from pictures.skull.head import head as skull_head

SIZE = (84, 56)
BOLT = polygon([(46, 6), (34, 30), (41, 30), (37, 49), (51, 23), (43.5, 23), (50, 6)], 1)


def _ground(material):
    dark = dimmed(material, 0.4)
    return (fill(box(0, 0, *SIZE), radial(dark.shade, material.shade, material.base, radius=0.8))
            + rays(42, 27, 12, material.light, 0.14, 90))


def _duel(material, boss):
    """The ship on the left faces a boss on the right."""
    ship = placed(saucer.ship(saucer.Pose(mood="keen")), -13, 20, -10, 0.36)
    return _ground(material) + fill(BOLT, material.base, 0.8) + ship + boss


def _dog():
    return _duel(BLUE, placed(inked(dog_head(gape=16, rage=1), 1.8), 41, 16, -23, 0.43))


def _skull():
    return _duel(VIOLET, placed(inked(skull_head(6, 0.5), 2.5), 49.5, 2.5, scale=0.21))


def _ninja():
    scarf = solid(ellipse(6, 42, 34, 16), RED)
    return _duel(ORANGE, placed(inked(scarf + ninja_head(), 1.8), 67, 26, scale=0.47))


def _codebreaker():
    shackle = "M13.5 27V19a6.5 6.5 0 0 1 13 0V27"
    lock = (stroke(shackle, INK, 5.6) + stroke(shackle, STEEL.base, 3.4)
            + solid(box(8.5, 24, 23, 20, 4), GOLD, depth=2.5, outline=1)
            + fill(circle(20, 31.5, 2.8) + box(18.7, 32, 2.6, 7.5, 1), INK))
    ticks = "".join(polyline([polar((66, 28), 10, angle), polar((66, 28), 12.4, angle)])
                    for angle in range(0, 360, 30))
    dial = (solid(circle(66, 28, 14), STEEL, stroke(ticks, INK, 1), depth=2, outline=1)
            + solid(circle(66, 28, 7.4), COAL, stroke("M66 28l3.4 -4.6", RED.light, 2), depth=2)
            + solid(polygon([(62.5, 8.5), (69.5, 8.5), (66, 14.5)]), RED, depth=1, outline=0.8))
    traces = (stroke("M30 29h6l4 -5h14M30 38h13l4 -4h8M28 14h10l3 3h16", LEAF.base, 1.4)
              + fill(circle(40, 24, 2) + circle(43, 38, 2) + circle(48, 17, 2), LEAF.base))
    return _ground(LEAF) + traces + inked(turned(lock, -8, 20, 30) + dial, 0.8)


def _elements():
    orbits = "".join(turned(stroke(ellipse(42, 27, 21, 7.5), PINK.base, 1.2, 0.55), angle, 42, 27)
                     for angle in (30, 90, 150))
    drop = solid("M19 9C23 19 30 25 30 33A11 11 0 0 1 8 33C8 25 15 19 19 9Z", CYAN,
                 stroke(arc(19, 33, 7, 140, 205), WHITE, 2), outline=1)
    blaze = ("M65 8C74 16 70 21 73 24L76 19C81 34 75 44 65 44"
             "C54 44 51 34 57 21L60 25C64 20 62 14 65 8Z")
    core = fill("M65 25C73 33 71 42 65 42C59 42 58 34 65 25Z", GOLD.base)
    fire = solid(blaze, ORANGE, core + fill(ellipse(65, 38, 2.6, 3.6), GOLD.light), outline=1)
    return _ground(dimmed(PINK, 0.2)) + orbits + inked(drop + fire, 0.8)


def _fuses():
    row = (("Yellow", 5), ("Red", 19), ("Blue", 50.5), ("Green", 64.5))
    return (_ground(dimmed(CYAN, 0.35)) + fill(BOLT, CYAN.shade)
            + "".join(placed(fuses.fuse(colour, True), x, 8.5, scale=0.19) for colour, x in row))


def _points():
    """A fish whose outline is half drawn."""
    dots = ((11, 13), (24, 24), (32, 8.5), (60, 9), (74, 27), (58, 44), (36, 44), (24, 33),
            (11, 42))
    joined = 6
    return (_ground(dimmed(VIOLET, 0.3)) + fill(polygon(dots), BLUE.base, 0.55)
            + stroke(polygon(dots), CYAN.base, 0.8, 0.6) + stroke(polyline(dots[:joined]), INK, 3.8)
            + stroke(polyline(dots[:joined]), CYAN.base, 2)
            + solid(circle(62, 24, 3), STEEL, fill(circle(62.6, 24, 1.6), INK), 0.5, 0.8)
            + "".join(lamp(*dot, 2.4, GOLD) for dot in dots[1:joined])
            + "".join(solid(circle(*dot, 2.6), STEEL, depth=1, outline=1) for dot in dots[joined:])
            + lamp(*dots[0], 3.2, RED))


BOSSES = {"Dog": _dog, "Head": _skull, "Ninja": _ninja}
PUZZLES = {"Codebreaker": _codebreaker, "Elements": _elements, "Fuses": _fuses, "Points": _points}

PICTURES = {name: draw
            for rim, group in ((RED, BOSSES), (GOLD, PUZZLES)) for stem, picture in group.items()
            for name, draw in states(f"challenge{stem}", f"challenge{stem}Off", card, SIZE, rim,
                                     picture).items()}
