"""What the tunnel's walls show, in the coordinates of a tile."""

from kit import (box, capsule, circle, faded, fill, glow, lettering, linear, placed, polar, polygon,
                 rivets, solid, stroke)
from kit.palette import CYAN, INK, IRON, LEAF, ORANGE, PINK, RED, STEEL, WOOD, tones
from kit.palette import METRO_TONES as TONES
from pictures.metro.shell import FLOOR, LAMPLIGHT, plate
from pictures.metro.station import archway, scenery
from pictures.ship import alien


def caged_lamp(x, y=96):
    return (plate(box(x - 14, y - 10, 28, 20, 9), 3) + glow(x, y, 110, ORANGE.base, 0.3)
            + fill(box(x - 10, y - 6, 20, 12, 6), LAMPLIGHT, 0.8)
            + stroke(f"M{x - 4} {y - 7}v14m8 0v-14", TONES[2], 1.2)
            + glow(x, y, 22, LAMPLIGHT, 0.35))


def bend_marker(x):
    chevrons = "".join(f"M{x + shift} 152l12 12l-12 12" for shift in (-42, -18, 6, 30))
    return (plate(box(x - 56, 144, 112, 40, 4), 2) + stroke(chevrons, TONES[5], 6, 0.8)
            + caged_lamp(x, 108) + _cable_drum(x + 44))


def _cable_drum(x):
    centre = (x, FLOOR - 25)
    studs = rivets([polar(centre, 15, angle) for angle in range(0, 360, 60)], 1.2, tones(TONES, 4))
    boards = stroke("".join(f"M{x + shift} 210v60" for shift in (-15, -5, 5, 15)), TONES[2], 1)
    return plate(circle(*centre, 26), 3, boards
                 + studs, depth=3) + fill(circle(*centre, 5), TONES[0])


def _signal(x):
    return (plate(box(x - 3, 160, 6, 110), 3) + plate(box(x - 12, 116, 24, 52, 10), 1)
            + fill(circle(x, 131, 6), RED.shade, 0.3) + glow(x, 152, 34, LEAF.base, 0.45)
            + fill(circle(x, 152, 6), LEAF.light, 0.7))


def junction():
    """Another tunnel, which curves away."""
    rings = "".join(
        fill(f"M{x - half} {FLOOR}V{200 - half * 0.2}a{half} {half} 0 0 1 {2 * half} 0V{FLOOR}Z",
             colour)
        for x, half, colour in ((292, 76, TONES[1]), (296, 66, TONES[0]), (302, 56, TONES[1]),
                                (306, 48, TONES[0]), (312, 38, TONES[1]), (316, 31, TONES[0])))
    bed = fill(polygon([(196, FLOOR), (290, 224), (346, 224), (380, FLOOR)]),
               linear(TONES[0], TONES[2]))
    rails = stroke("M246 268Q280 236 318 224M326 268Q318 240 332 224", TONES[4], 2)
    return (archway(288, 88, 92, rings + bed + rails + glow(326, 206, 34, ORANGE.base, 0.35))
            + caged_lamp(116) + _signal(450) + _cable_drum(96))


def _fan(x, y):
    blades = "".join(placed(plate("M0 0Q-26 -30 -8 -48Q14 -52 22 -42Q16 -18 0 0Z", 3), x, y, angle)
                     for angle in range(10, 370, 72))
    studs = rivets([polar((x, y), 58, angle) for angle in range(0, 360, 30)], 1.4, tones(TONES, 4))
    return (plate(circle(x, y, 64), 3, studs, depth=4) + fill(circle(x, y, 52), TONES[0])
            + glow(x, y, 60, ORANGE.shade, 0.5) + blades + plate(circle(x, y, 10), 4))


def pump_room():
    mains = "M330 270V130q0 -16 16 -16H500q16 0 16 16V270M330 200H516"
    wheel = circle(424, 200, 17) + "M407 200h34M424 183v34"
    flanges = "".join(solid(box(x, y, 7, 24, 2), WOOD) for x in (366, 474) for y in (102, 188))
    dial = (solid(circle(424, 114, 16), WOOD)
            + solid(circle(424, 114, 11), STEEL, stroke("M424 114l6 -6", INK)))
    return (_fan(170, 152) + scenery(stroke(mains, INK, 18) + stroke(mains, WOOD.shade, 15)
                                     + placed(stroke(mains, WOOD.base, 7), -2, -2) + flanges + dial
                                     + stroke(wheel, INK, 6.5) + stroke(wheel, RED.base, 4))
            + caged_lamp(424, 156))


def _rat(x):
    return (stroke(f"M{x + 12} 264q14 4 20 -8", PINK.base, 1.6)
            + solid(capsule((x + 5, 260), (x - 14, 262), 8, 2), STEEL, depth=2)
            + solid(circle(x - 5, 253, 3.6), PINK, depth=1) + fill(circle(x - 9, 259.5, 1.1), INK))


def hideout():
    mural = (stroke("M130 176q60 -40 110 -14t110 -24", PINK.shade, 46, 0.55)
             + placed(alien.head("keen"), 140, 158, -10, 2.5)
             + placed(lettering("VROOM!", 0, 0, 46, CYAN.base, 3), 280, 150, -9)
             + stroke("M226 178v18M262 172v12M306 166v22", CYAN.base, 2.4))
    door = (solid(box(418, 132, 76, 140, 4), IRON) + solid(box(426, 140, 60, 130, 2), IRON, stroke(
        "M440 232h32m0 7h-32m0 7h32M474 206h6", INK, 2.4)) + solid(circle(456, 172, 13), ORANGE))
    return (faded(scenery(mural, 0.24), 0.75) + scenery(door + _rat(360) + _rat(96), 0.1)
            + caged_lamp(456, 112) + glow(230, 140, 150, ORANGE.base, 0.1)
            + fill(circle(456, 172, 10), ORANGE.light, 0.25))


def ladder(x):
    """It leads up to a manhole, which lets the night in."""
    rungs = (f"M{x - 13} 20V268M{x + 13} 20V268"
             + "".join(f"M{x - 13} {y}h26" for y in range(64, 264, 16)))
    beam = polygon([(x - 22, 20), (x + 22, 20), (x + 64, FLOOR), (x - 64, FLOOR)])
    return (stroke(rungs, TONES[0], 5.5) + stroke(rungs, TONES[4], 3)
            + fill(beam, linear((CYAN.shade, 0.3), (CYAN.shade, 0.03))))
