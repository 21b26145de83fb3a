"""The walls that close the base's lane until a bomb opens them, and the vault."""

from kit import (box, circle, fill, inked, lamp, placed, polar, polygon, polyline, rivets, solid,
                 stripes, stroke)
from kit.palette import COAL, CYAN, GOLD, INK, IRON, RED, STEEL
from pictures.base.obstacles import warning_sign


def _sills():
    return "".join(solid(box(2, top, 86, 30, 4), IRON, stripes(2, band, 86, 13, 18), depth=2)
                   for top, band in ((-6, 6), (296, 301)))


def wall():
    plates = "".join(solid(box(12, top, 66, 46, 2), STEEL,
                           rivets([(x, top + y) for x in (20, 70) for y in (8, 38)], 1.4, IRON),
                           depth=4) for top in range(22, 290, 46))
    cracks = ("M44 298l8 -18l-12 -14l10 -20l-6 -16M40 266l-16 -6M50 246l16 -10"
              "M78 84l-18 10l-4 14l-12 6")
    girders = "".join(solid(box(x, 0, 12, 320), RED,
                            rivets([(x + 6, y) for y in range(45, 290, 46)])) for x in (2, 76))
    return inked(plates + placed(stroke(cracks, STEEL.light, 1.6), 1, 1) + stroke(cracks, INK, 1.8)
                 + girders + _sills() + warning_sign(45, 160, 1.7))


def blast_door():
    bite = [(8, 170), (24, 170), (32, 150), (58, 150), (66, 170), (82, 170)]
    vents = stroke("".join(f"M30 {y}h30" for y in range(236, 280, 9)), INK, 3.4)
    upper = solid(polygon([(8, 20), *bite, (82, 20)]), RED, depth=5)
    lower = solid(polygon([(8, 300), *bite, (82, 300)]), RED, vents
                  + stripes(8, 192, 74, 18, 18), depth=5)
    porthole = (solid(box(27, 66, 36, 58, 16), STEEL)
                + solid(box(33, 72, 24, 46, 11), COAL,
                        stroke("M36 96l16 -14M38 104l16 -14", CYAN.shade, 2)))
    jambs = "".join(solid(box(x, 0, 10, 320), STEEL) + solid(box(x, 140, 10, 60, 2), IRON)
                    for x in (2, 78))
    return (inked(upper + lower + stroke(polyline(bite), GOLD.base, 6)
                  + stroke(polyline(bite), INK, 2) + porthole + jambs + _sills())
            + lamp(45, 42, 6, GOLD) + lamp(45, 172, 4, RED))


def vault():
    """What the code opens. It has no red, because it cannot hurt."""
    hub = (60, 104)
    bolts = "".join(placed(solid(box(18, -4, 29, 8, 2), STEEL, depth=2), *hub, angle)
                    for angle in range(30, 390, 60))
    spokes = "".join(polyline([hub, polar(hub, 21, angle)])
                     for angle in range(0, 360, 60)) + circle(*hub, 19)
    frame = polygon([(22, 2), (98, 2), (118, 22), (118, 178), (2, 178), (2, 22)], 4)
    leaf = polygon([(28, 30), (92, 30), (106, 44), (106, 172), (14, 172), (14, 44)], 4)
    return (inked(solid(frame, IRON, rivets([(x, y) for x in (8, 112) for y in range(34, 176, 34)]),
                        4)
                  + solid(leaf, COAL, fill(box(14, 156, 92, 5) + box(14, 47, 92, 5), CYAN.shade))
                  + solid(circle(*hub, 39), IRON, depth=5) + bolts + solid(circle(*hub, 28), COAL)
                  + stroke(spokes, INK, 6.4) + stroke(spokes, GOLD.base, 3.8)
                  + solid(circle(*hub, 7), GOLD, depth=2)
                  + solid(box(30, 9, 60, 14, 6), COAL, depth=1))
            + "".join(lamp(x, 16, 2.6, CYAN) for x in (42, 54, 66, 78)))


PICTURES = {"parede": wall, "paredePorta": blast_door, "doorStatic": vault}
