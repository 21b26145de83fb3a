"""The furniture of the base's rooms, in the coordinates of a tile."""

from kit import (arc, box, capsule, circle, clipped, ellipse, faded, fill, glow, lettering, linear,
                 mirrored, placed, polar, polygon, polyline, scatter, solid, stripes, stroke, toned)
from kit.palette import BASE_TONES as TONES
from kit.palette import CYAN, GOLD, GREEN, INK, LEAF, ORANGE, PINK, RED, STEEL, VIOLET
from pictures.base import outside
from pictures.base.hall import FADED_WARNING, FLOOR, WIDTH, bolts, plate, strip_light
from pictures.dog.body import dog
from pictures.ship import saucer

MIDDLE = WIDTH // 2


def _scenery(drawing, colour=0.1):
    return toned(drawing, TONES[:6], colour)


def _duct(line, width):
    return (stroke(line, TONES[0], width + 2.2) + stroke(line, TONES[3], width)
            + placed(stroke(line, TONES[4], width / 3), -width / 6, -width / 6))


def _screen(left, top, width, height, picture):
    glass = box(left, top, width, height, 3)
    return (plate(box(left - 5, top - 5, width + 10, height + 10, 6), 3) + fill(glass, TONES[0])
            + clipped(glow(left + width / 2, top + height / 2, width * 0.8, CYAN.shade,
                           0.25) + picture, glass))


def _grid(left, top, width, height, pitch):
    return stroke("".join(f"M{x} {top}v{height}" for x in range(left, left + width, pitch))
                  + "".join(f"M{left} {y}h{width}" for y in range(top, top + height, pitch)),
                  CYAN.shade, 0.6, 0.2)


def training():
    """Plain, because the lessons are written over it."""
    chevrons = "".join(fill(polygon([(x, 98), (x + 26, 98), (x + 58, 134), (x + 26, 170), (x, 170),
                                     (x + 32, 134)], 3), TONES[4], 0.25 + index * 0.12)
                       for index, x in enumerate(range(188, 340, 48)))
    brackets = stroke("M72 88V72H90M72 180V196H90", TONES[4], 2)
    ticks = stroke("".join(f"M{x} 204v{-4 if x % 48 else -8}" for x in range(108, 470, 12)),
                   TONES[4], 1)
    return _screen(60, 60, 456, 148, fill(box(60, 60, 456, 148), TONES[1], 0.6)
                   + _grid(72, 50, 456, 170, 24) + chevrons + brackets + mirrored(brackets, MIDDLE)
                   + ticks)


def hangar():
    gate = polygon([(150, 56), (426, 56), (460, 90), (460, FLOOR), (116, FLOOR), (116, 90)], 4)
    slats = "".join(plate(box(110, y, 356, 17), 2) for y in range(56, 100, 17))
    apron = (fill(box(110, 208, 356, 60), linear(TONES[2], TONES[1]))
             + "".join(glow(MIDDLE + side * (70 + step * 28), 214 + step * 15, 5 + step, GOLD.base,
                            0.6) for side in (-1, 1) for step in range(4)))
    view = (outside.sky(9) + outside.ridge(5, 160, 2) + apron + slats
            + stripes(110, 106, 356, 8, 18, FADED_WARNING))
    lift = (stroke("M250 264L326 236M326 264L250 236", TONES[0], 7)
            + stroke("M250 264L326 236M326 264L250 236", TONES[4], 4.5)
            + plate(box(222, 228, 132, 9, 2), 4) + plate(box(232, 261, 112, 9, 2), 3))
    drums = "".join(plate(box(x, y, 26, 36, 4), 3, stroke(f"M{x} {y + 11}h26m0 14h-26", TONES[1]),
                          5) for x, y in ((480, 233), (507, 233), (493, 197)))
    return (stroke(gate, TONES[0], 17) + stroke(gate, TONES[3], 14) + clipped(view, gate)
            + stroke(gate, TONES[0], 2) + lift + drums + lettering("07", 72, 110, 44, TONES[3])
            + placed(_scenery(saucer.ship(saucer.Pose(sink=50)), 0.06), 176, 132, scale=1.56))


def _tentacled():
    arms = "".join(f"M{x} 0q{x - 6} 12 {x / 2} 20t{x / 3} 20" for x in (-10, -3, 4, 11))
    return (stroke(arms, PINK.base, 3) + solid("M-19 2C-22 -30 22 -30 19 2Q0 8 -19 2Z", PINK)
            + fill(circle(-7, -7, 2.6) + circle(7, -7, 2.6), INK))


def _one_eyed():
    feelers = "".join(solid(capsule((0, 0), polar((0, 0), 25, angle), 7, 2), VIOLET)
                      for angle in range(10, 370, 45))
    return (feelers + solid(circle(0, 0, 16), VIOLET) + solid(circle(0, -1, 10), STEEL, depth=1)
            + fill(circle(-3, 0, 5), INK))


def _finned():
    return (solid("M10 0L27 -14V14Z", ORANGE) + solid(ellipse(-4, 0, 21, 15), GOLD)
            + stroke("M-12 -14q-4 -20 -14 -10M-24 4l4 4l3 -4l4 4l3 -4", INK)
            + fill(circle(-12, -4, 2.8), INK) + fill(circle(-26, -22, 3.4), GOLD.light))


def _tank(x, specimen, level):
    bubbles = "".join(stroke(circle(bx, by, 1 + size * 2), CYAN.base, 0.8, 0.35)
                      for bx, by, size in scatter(x, 12, -28, 100, 56, 110))
    glass = box(-36, 86, 72, 138)
    return placed(_duct("M0 20V70", 12) + glow(0, 160, 95, LEAF.base, 0.2) + fill(glass, TONES[1])
                  + fill(box(-36, 98, 72, 126), linear((LEAF.base, 0.2), (LEAF.base, 0.5)))
                  + placed(_scenery(specimen, 0.22), 0, level, scale=1.1) + bubbles
                  + fill(box(-29, 90, 6, 130), CYAN.light, 0.1) + stroke(glass, TONES[0])
                  + plate(box(-42, 66, 84, 22, 7), 3, bolts([(-30, 78), (30, 78)]), 4)
                  + plate(box(-44, 222, 88, 50, 6), 3, bolts([(-34, 232), (34, 232)]), 4)
                  + strip_light(-14, 240, 28, 3), x)


def laboratory():
    helix = stroke("M189 108" + "c0 12 26 12 26 24s-26 12 -26 24" * 2, CYAN.shade, 2, 0.6)
    trace = stroke("M352 142h10l4 -14l6 26l5 -18l3 6h16", GREEN.base, 1.5, 0.55)
    return (_duct("M116 76H460", 7) + _tank(116, _tentacled(), 146)
            + _tank(MIDDLE, _one_eyed(), 160) + _tank(460, _finned(), 150)
            + _screen(180, 112, 44, 76, helix + mirrored(helix, 202))
            + _screen(352, 120, 44, 44, trace))


def reactor():
    core = (MIDDLE, 146)
    gauge = (plate(circle(150, 140, 20), 4) + fill(circle(150, 140, 15), TONES[0])
             + stroke(arc(150, 140, 11, 150, 330), TONES[5], 2)
             + stroke(arc(150, 140, 11, 335, 390), RED.shade, 2)
             + stroke("M150 140l-5 -9", TONES[6]))
    coils = "".join(plate(box(52, y, 56, 10, 5), 4) for y in range(112, 216, 13))
    side = (_duct("M220 108H170Q150 108 150 88V20", 14)
            + _duct("M220 186H170Q150 186 150 206V270", 14) + _duct("M80 140H220", 7) + gauge
            + plate(box(60, 92, 40, 180, 12), 2) + coils + strip_light(72, 238, 16, 3))
    clamps = "".join(placed(plate(box(-11, -11, 22, 26, 3), 4, bolts([(0, -3)])),
                            *polar(core, 74, angle), angle + 90) for angle in range(0, 360, 45))
    orbits = "".join(placed(stroke(ellipse(0, 0, 48, 16), CYAN.base, 1.4, 0.45)
                            + fill(circle(44, 6, 2.6), CYAN.base, 0.7), *core, angle)
                     for angle in (30, 150, 270))
    return (side + mirrored(side, MIDDLE) + plate(box(262, 20, 52, 60), 3)
            + plate(polygon([(250, 200), (326, 200), (356, 272), (220, 272)]), 3,
                    stripes(210, 250, 160, 10, 18, FADED_WARNING))
            + plate(circle(*core, 82), 3, depth=5) + fill(circle(*core, 63), TONES[0])
            + glow(*core, 130, CYAN.shade, 0.4) + clamps + orbits + glow(*core, 30, CYAN.base, 0.7))


def control_room():
    plans = (_grid(180, 60, 220, 130, 12) + placed(toned(dog(), TONES[1:], 0), 196, 64, scale=0.62)
             + stroke("M346 82h38M346 90h26M346 98h32M342 82l-12 14M346 150h38M346 158h20",
                      CYAN.shade, 2, 0.6) + lettering("MK II", 365, 124, 17, TONES[5]))
    radar = (stroke("".join(circle(104, 122, radius) for radius in (12, 24, 36))
                    + "M68 122h72M104 86v72", LEAF.base, 0.9, 0.5)
             + fill(arc(104, 122, 36, 280, 335) + "L104 122Z", LEAF.base, 0.35)
             + fill(circle(118, 104, 2) + circle(86, 134, 2), GREEN.base, 0.7))
    heights = [(436 + index * 12, 14 + size * 44)
               for index, (_, _, size) in enumerate(scatter(6, 6, 0, 0, 0, 0))]
    chart = (fill("".join(box(x, 160 - height, 8, height) for x, height in heights), CYAN.shade,
                  0.45) + stroke(polyline([(x + 4, 148 - height) for x, height in heights]),
                                 GOLD.base, 1.2, 0.5))
    keys = "".join(fill(box(x, y, 6, 3, 1), (CYAN, GOLD, RED, LEAF)[int(size * 4)].base, 0.45)
                   for y in (211, 218)
                   for x, (_, _, size) in zip(range(84, 490, 11), scatter(y, 40, 0, 0, 0, 0)))
    chairs = "".join(plate(box(x - 3, 244, 6, 26), 3)
                     + plate(box(x - 17, 200, 34, 44, 12), 2, depth=4)
                     + plate(box(x - 22, 238, 44, 10, 4), 3) for x in (170, 406))
    return (_screen(180, 62, 216, 124, plans) + _screen(60, 80, 88, 84, radar)
            + _screen(428, 80, 88, 84, chart) + plate(box(72, 226, 432, 46), 2)
            + plate(polygon([(80, 204), (496, 204), (514, 230), (62, 230)], 4), 3, keys) + chairs)


def _mushroom(x, height, width, material):
    spots = fill("".join(ellipse(x + at * width, 232 - height - lift * width, width / 8, width / 11)
                         for at, lift in ((-0.5, 0.25), (0, 0.5), (0.45, 0.22))), material.light)
    return (solid(capsule((x + 4, 236), (x, 232 - height), width / 5, width / 7), STEEL)
            + solid(f"M{x - width} {232 - height}c0 {-width} {2 * width} {-width} {2 * width} 0"
                    f"q{-width} {width / 3} {-2 * width} 0Z", material, spots, depth=5))


def _vine(x, height):
    leaves = "".join(placed(solid("M0 0Q10 -12 26 -2Q12 8 0 0Z", LEAF, depth=2, outline=1), x, y,
                            -25 if index % 2 else 205)
                     for index, y in enumerate(range(226, 236 - height, -13)))
    return (stroke(f"M{x} 236v{-height}", LEAF.shade, 4) + leaves
            + solid(f"M{x} {238 - height}q-16 -4 -13 -26l8 7l5 -10l5 10l8 -7q3 22 -13 26Z", PINK))


def greenhouse():
    vines = ((92, 92), (206, 122), (372, 104), (486, 126))
    mushrooms = ((148, 54, 30, PINK), (290, 92, 52, VIOLET), (252, 26, 20, CYAN),
                 (330, 36, 22, PINK), (430, 62, 34, CYAN))
    plants = ("".join(_vine(*vine) for vine in vines)
              + "".join(_mushroom(*mushroom) for mushroom in mushrooms))
    spores = "".join(glow(x, y, 3 + size * 3, GREEN.light, 0.5)
                     for x, y, size in scatter(3, 26, 70, 70, 440, 140))
    beds = "".join(plate(box(x, 230, 146, 42, 5), 3, bolts([(x + 9, 240), (x + 137, 240)]), 4)
                   + faded(strip_light(x + 50, 246, 46, 2.5), 0.6) for x in (65, 215, 365))
    panes = (outside.window(left, left + 132, outside.sky(left) + outside.ridge(left, 170, 2))
             for left in (62, 222, 382))
    return ("".join(panes) + glow(MIDDLE, 200, 250, LEAF.base, 0.2, squash=0.4)
            + _scenery(plants, 0.2) + spores + beds)
