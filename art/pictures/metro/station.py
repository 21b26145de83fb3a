"""What the station's walls show, in the coordinates of a tile."""

from kit import (box, circle, clipped, ellipse, fill, glint, glow, lettering, linear, placed, polar,
                 polygon, polyline, solid, stroke, toned)
from kit.palette import (BLUE, BONE, COAL, CYAN, GOLD, INK, LEAF, ORANGE, PINK, RED, STEEL, VIOLET,
                         WOOD)
from kit.palette import METRO_TONES as TONES
from pictures.dog.head import head as dog_head
from pictures.metro.shell import FLOOR, GLAZE, LAMPLIGHT, bulb, plate
from pictures.ship import alien
from pictures.ship.saucer import ship


def scenery(drawing, colour=0.16):
    return toned(drawing, TONES[:6], colour)


def archway(x, half, top, view):
    """An opening in a ring of stones, which shows the view."""
    spring = top + half
    opening = f"M{x - half} {FLOOR}V{spring}a{half} {half} 0 0 1 {2 * half} 0V{FLOOR}Z"
    joints = "".join(polyline([polar((x, spring), reach, angle) for reach in (half, half + 11)])
                     for angle in range(180, 361, 15))
    joints += "".join(f"M{x - half - 11} {y}h{2 * half + 22}"
                      for y in range(spring + 20, FLOOR, 20))
    keystone = polygon([(x - 9, top - 15), (x + 9, top - 15), (x + 6, top + 3), (x - 6, top + 3)])
    return (stroke(opening, TONES[0], 24) + stroke(opening, TONES[4], 22)
            + stroke(joints, TONES[2], 1.2) + fill(opening, TONES[0])
            + clipped(view + stroke(opening, TONES[0], 12, 0.5), opening)
            + plate(keystone, 5))


def nameplate(text, x, y, width):
    return (plate(box(x - width / 2, y - 12, width, 24, 4), 4)
            + fill(box(x - width / 2 + 3, y - 9, width - 6, 18, 2), GLAZE)
            + lettering(text, x, y, 14, TONES[6]))


def _poster(x, y, paper, picture, caption):
    sheet = box(-36, -50, 72, 100)
    return placed(scenery(solid(box(-41, -55, 82, 110, 3), WOOD) + fill(sheet, paper)
                          + clipped(picture, sheet) + lettering(caption, 0, 38, 13, BONE.light, 1)
                          + stroke(sheet, INK)), x, y)


def _clock(x, y):
    hours = "".join(polyline([polar((0, 0), reach, angle) for reach in (15, 18)])
                    for angle in range(0, 360, 30))
    return placed(scenery(solid(circle(0, 0, 25), GOLD) + solid(circle(0, 0, 20.5), BONE, depth=-2)
                          + stroke(hours, INK, 1.4) + stroke("M-8 -6L0 0L10 -11", INK, 2.2)), x, y)


def _stairs(x):
    steps = "".join(fill(box(x - 70, y, 140, 9), TONES[2])
                    + fill(box(x - 70, y, 140, 2.4), TONES[4]) for y in range(178, FLOOR, 9))
    rails = "".join(f"M{x + side * 52} 268v-24L{x + side * 26} 156v22" for side in (-1, 1))
    sides = "".join(polygon([(x + side * 70, 100), (x + side * 32, 120), (x + side * 32, 178),
                             (x + side * 62, FLOOR), (x + side * 70, FLOOR)]) for side in (-1, 1))
    return (glow(x, 165, 70, BLUE.base, 0.45) + steps + fill(sides, TONES[1])
            + stroke(rails, TONES[5], 2) + glow(x, 190, 60, BLUE.base, 0.15))


def concourse():
    wanted = fill(circle(0, -10, 31), RED.shade) + placed(dog_head(12), -33, -38, scale=0.62)
    holiday = (fill(circle(14, -24, 17), ORANGE.base) + glint(-22, -36, 5) + glint(24, 16, 4)
               + placed(ship(), -40, -12, -14, 0.56))
    return (archway(288, 62, 112, _stairs(288)) + _clock(288, 62)
            + _poster(110, 128, WOOD.light, wanted, "WANTED")
            + _poster(466, 128, VIOLET.shade, holiday, "FLY AWAY"))


def platform():
    routes = (([(-100, 22), (-50, 22), (-20, -8), (40, -8), (66, -32), (100, -32)], RED),
              ([(-96, -30), (-56, -30), (-20, -8), (10, 30), (60, 30), (98, 30)], BLUE),
              ([(-70, 40), (-50, 22), (-56, -30), (0, -36), (40, -8), (60, 30), (96, 2)], LEAF))
    lines = "".join(stroke(polyline(stops), colour.base, 4.5) for stops, colour in routes)
    stops = "".join(solid(circle(*stop, 3.6), BONE, depth=0) for stops, _ in routes
                    for stop in stops)
    river = stroke("M-120 -4Q-70 -16 -30 20T40 12T120 -12", CYAN.shade, 9, 0.4)
    chart = (solid(box(-120, -54, 240, 108, 4), WOOD)
             + solid(box(-114, -48, 228, 96), COAL, river + lines + stops, depth=0))
    return (placed(scenery(chart, 0.26), 288, 138) + nameplate("ORVINAL CENTRAL", 288, 64, 140)
            + "".join(archway(x, 30, 128, _fern(x)) for x in (92, 484)))


def _fern(x):
    fronds = "".join(placed(solid("M0 0Q-13 -34 0 -62Q13 -34 0 0Z", LEAF,
                                  stroke("M0 0V-54", LEAF.shade)), 0, 0, angle,
                            1 - abs(angle) / 130) for angle in (-48, 48, -24, 24, 0))
    pot = solid("M-16 0H16L11 32H-11Z", ORANGE, depth=5) + solid(box(-19, -3, 38, 8, 2), ORANGE)
    return glow(x, 190, 60, TONES[4], 0.7) + placed(scenery(fronds + pot, 0.2), x, 236)


def _stall(x, sign, awning, wares):
    scallops = "".join(solid(f"M{left + 2} 112h16l2 20a10 8 0 0 1 -20 0Z",
                             BONE if index % 2 else awning, depth=2, outline=1)
                       for index, left in enumerate(range(-90, 90, 20)))
    boards = stroke("".join(f"M{left} 216v54" for left in range(-66, 80, 22)), WOOD.shade)
    return placed(scenery(solid(box(-84, 110, 168, 160), WOOD)
                          + fill(box(-76, 116, 152, 96), linear(INK, WOOD.shade)) + wares
                          + solid(box(-84, 214, 168, 56), WOOD, boards)
                          + solid(box(-90, 208, 180, 8, 2), BONE) + scallops
                          + solid(box(-56, 86, 112, 26, 5), COAL)
                          + lettering(sign, 0, 99, 17, GOLD.light))
                  + glow(0, 160, 70, LAMPLIGHT, 0.12), x)


def shops():
    covers = (RED, CYAN, GOLD, PINK, LEAF, BONE, BLUE)
    papers = "".join(solid(box(-70 + column * 20.5, y, 17, 24, 1), covers[(column + y) % 7],
                           fill(box(-68 + column * 20.5, y + 3, 13, 3), BONE.light)
                           + fill(circle(-61.5 + column * 20.5, y + 15, 4.5), INK, 0.5), 1, 1)
                     for y in (150, 181) for column in range(7))
    bowls = "".join(stroke(f"M{x - 4} 188q-5 -7 0 -13t0 -13M{x + 5} 188q-5 -7 0 -13", BONE.base,
                           1.8, 0.6) + fill(ellipse(x, 195, 12, 5), GOLD.base)
                    + solid(f"M{x - 15} 195h30q-2 13 -15 13t-15 -13Z", STEEL, depth=2)
                    for x in (-46, 0, 46))
    return (_stall(166, "NEWS", LEAF, papers) + _stall(410, "NOODLES", RED, bowls)
            + bulb(288, 140, 5) + plate("M280 145h16l-5 12h-6Z", 4, depth=1))


def departures(x):
    rows = "".join(fill(box(x - 58, y, 18, 5) + box(x - 32, y, length, 5), ORANGE.base, 0.5)
                   + fill(circle(x + 54, y + 2.5, 2.6), colour.base, 0.6)
                   for y, length, colour in ((122, 62, LEAF), (135, 44, LEAF), (148, 70, RED),
                                             (161, 52, LEAF)))
    return (plate(box(x - 72, 92, 144, 88, 5), 4) + fill(box(x - 67, 97, 134, 78, 2), TONES[0])
            + lettering("DEPARTURES", x, 108, 12, TONES[6]) + rows)


def tickets(x):
    counter = plate(box(x - 58, 192, 116, 9, 2), 5)
    bars = stroke("".join(f"M{x + shift} 110V178" for shift in range(-32, 40, 16))
                  + f"M{x - 50} 178h100", TONES[4], 2.2)
    clerk = placed(scenery(solid(box(-11, 8, 22, 24, 8), BLUE) + alien.head(), 0.2), x, 162,
                   scale=(-1.4, 1.4))
    booth = glow(x, 160, 80, ORANGE.base, 0.4) + clerk + bars + plate(box(x - 50, 198, 100, 74), 3)
    return archway(x, 44, 112, booth) + counter + nameplate("TICKETS", x, 80, 76)
