"""The seven challenge buttons. Their middles stay dark, since a white level number goes there."""

from kit import (arc, box, circle, ellipse, fill, glow, inked, lamp, placed, polar, polygon,
                 polyline, radial, solid, stroke, turned)
from kit.palette import (BLUE, COAL, CYAN, GOLD, GREEN, INK, IRON, LEAF, ORANGE, PEARL, PINK, RED,
                         STEEL, VIOLET, WHITE, dimmed)
from pictures import fuses
from pictures.dog.head import head as dog_head
from pictures.menu.keys import card, states
from pictures.menu.space import rays
from pictures.ninja.head import head as ninja_head
from pictures.ship import saucer
from pictures.skull.head import head as skull_head

SIZE = (84, 56)
SHACKLE = "M63 37V31a6 6 0 0 1 12 0V37"
PADLOCK = inked(stroke(SHACKLE, INK, 5.8) + stroke(SHACKLE, STEEL.base, 3.6)
                + solid(box(59, 35, 20, 16, 3.5), STEEL,
                        fill(circle(69, 41.4, 2.5) + box(67.8, 42, 2.4, 5.2, 1), INK), depth=2.2,
                        outline=1), 1)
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


def _keypad(left, top):
    """A code pad: a screen that hides the digits entered, over nine keys, one of them lit."""
    screen = box(left + 3, top + 3, 16, 6.5, 1.6)
    entered = fill("".join(circle(left + 6.5 + 4.5 * i, top + 6.25, 1.3) for i in range(3)),
                   CYAN.light)
    keys = "".join(solid(box(left + 2.6 + 6 * column, top + 12.5 + 6.6 * row, 4.8, 5.2, 1.2),
                         GREEN if (column, row) == (1, 1) else PEARL, depth=0.8, outline=0.6)
                   for column in range(3) for row in range(3))
    return (solid(box(left, top, 22, 34, 4), IRON, depth=2, outline=1)
            + fill(screen, COAL.shade) + glow(left + 11, top + 6.25, 9, CYAN.base, 0.5)
            + stroke(screen, INK, 0.8) + entered + keys)


def _codebreaker():
    """A code pad and a vault's dial."""
    middle = (67.5, 29)
    ticks = "".join(polyline([polar(middle, 9, angle), polar(middle, 11.2, angle)])
                    for angle in range(0, 360, 30))
    dial = (solid(circle(*middle, 12.6), STEEL, stroke(ticks, INK, 1), depth=2, outline=1)
            + solid(circle(*middle, 6.6), COAL, stroke("M67.5 29l3 -4.2", RED.light, 2), depth=2)
            + solid(polygon([(64.3, 11.2), (70.7, 11.2), (67.5, 16.6)]), RED, depth=1,
                    outline=0.8))
    traces = (stroke("M30 29h6l4 -5h14M30 38h13l4 -4h8M28 14h10l3 3h16", LEAF.base, 1.4)
              + fill(circle(40, 24, 2) + circle(43, 38, 2) + circle(48, 17, 2), LEAF.base))
    return _ground(LEAF) + traces + inked(_keypad(7, 11) + dial, 0.8)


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


def _button(rim, picture, off):
    """Off is the pressed picture and the locked one too, so it carries the lock."""
    return card(SIZE, rim, picture, off) + (PADLOCK if off else "")


BOSSES = {"Dog": _dog, "Head": _skull, "Ninja": _ninja}
PUZZLES = {"Codebreaker": _codebreaker, "Elements": _elements, "Fuses": _fuses, "Points": _points}

PICTURES = {name: draw
            for rim, group in ((RED, BOSSES), (GOLD, PUZZLES)) for stem, picture in group.items()
            for name, draw in states(f"challenge{stem}", f"challenge{stem}Off", _button, rim,
                                     picture).items()}
