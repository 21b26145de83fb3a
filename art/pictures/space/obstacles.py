"""Rocks and hardware in the ship's way."""

from kit import (box, circle, clipped, ellipse, fill, glow, inked, lamp, placed, polar, polygon,
                 polyline, rivets, scatter, solid, stripes, stroke)
from kit.palette import (BLUE, COAL, GOLD, INK, IRON, ORANGE, RED, ROCK, STEEL, WHITE, WOOD,
                         Material, mix)

SLAG = Material(ROCK.base, mix(ROCK.shade, ROCK.base, 0.3), mix(ROCK.shade, INK, 0.4))


def _crater(x, y, radius, rock):
    hole = ellipse(x, y, radius, radius * 0.88)
    return (placed(stroke(hole, rock.light, 2.6), 0.5, 0.8) + fill(hole, mix(rock.shade, INK, 0.3))
            + clipped(placed(fill(hole, rock.shade), radius * 0.25, radius * 0.3), hole)
            + stroke(hole, INK, 0.8, 0.7))


def _vein(points, width=2.4):
    line = polyline(points)
    return (stroke(line, RED.base, width * 3.4, 0.25) + stroke(line, INK, width + 1.6)
            + stroke(line, RED.base, width) + stroke(line, GOLD.base, width * 0.4))


def _grit(seed, count, width, height, rock):
    return "".join(fill(circle(x, y, 0.5 + size), rock.shade if size > 0.4 else rock.light, 0.7)
                   for x, y, size in scatter(seed, count, 0, 0, width, height))


def _asteroid(size, reaches, rock, details):
    """`reaches` are the distances of its corners from the centre, as shares of half its size."""
    centre = (size / 2, size / 2)
    corners = [polar(centre, (size / 2 - 1.5) * reach, index * 360 / len(reaches))
               for index, reach in enumerate(reaches)]
    facets = "".join(
        fill(polygon([a, b, polar(centre, size * 0.3, (index + 0.5) * 360 / len(reaches))]),
             rock.shade if index % 2 else rock.light, 0.35)
        for index, (a, b) in enumerate(zip(corners, corners[1:] + corners[:1])))
    return inked(solid(polygon(corners, size / 16), rock, facets
                       + _grit(size, size // 3, size, size, rock) + details, depth=size / 11))


def cratered_asteroid():
    craters = "".join(_crater(*at, ROCK) for at in ((29, 29, 11), (57, 54, 8), (56, 23, 5),
                                                    (19, 52, 4)))
    return _asteroid(84, (1, 0.98, 1.1, 0.93, 1, 1.1, 0.95, 1, 1.12, 0.96, 0.99, 1.1, 0.92), ROCK,
                     craters + _vein([(30, 82), (36, 66), (32, 57), (43, 45)])
                     + _vein([(82, 36), (70, 40), (63, 35)], 1.8))


def molten_asteroid():
    veins = (_vein([(8, 14), (22, 22), (28, 33), (42, 36), (56, 50)], 3)
             + _vein([(28, 33), (20, 44), (23, 60)]) + _vein([(42, 36), (44, 22), (54, 12)]))
    return _asteroid(62, (0.98, 1.14, 0.94, 1.06, 1.02, 0.94, 1.14, 0.98, 1.1), SLAG,
                     veins + _crater(32, 14, 4.5, SLAG) + _crater(36, 49, 3.5, SLAG))


def rusty_asteroid():
    return _asteroid(44, (1, 1.14, 0.98, 1.06, 1.05, 0.98, 1.16), WOOD,
                     _crater(17, 18, 6, WOOD) + _crater(30, 28, 3.6, WOOD)
                     + _vein([(12, 42), (18, 33), (15, 29)], 1.6))


def rock_wall():
    """Boulders jammed together from the top of the lane to the bottom."""
    boulders = ""
    for seed, top, bottom in ((1, -14, 78), (2, 238, 334), (3, 62, 160), (4, 148, 252)):
        middle = (top + bottom) / 2
        outline = [(20, top), (74, top + 2), (96, top + 22), (99, middle + 10), (88, bottom - 6),
                   (52, bottom + 3), (14, bottom - 5), (1, middle + 14), (5, top + 22)]
        flip = (lambda x: 100 - x) if seed % 2 else (lambda x: x)
        lit = [(0, top), (70, top), (30, top + 14), (12, middle + 8), (0, middle + 14)]
        dark = [(100, top + 22), (86, middle + 24), (50, bottom - 14), (14, bottom), (100, bottom)]
        facets = fill(polygon(lit), ROCK.light, 0.5) + fill(polygon(dark), ROCK.shade, 0.45)
        crack = [(62 - seed * 3, top), (54, top + 24), (62, middle - 6),
                 (42 + seed * 2, middle + 12), (48, bottom - 18), (34, bottom)]
        details = (facets + placed(_grit(seed, 36, 100, 100, ROCK), 0, top)
                   + _crater(flip(28), top + 28 + seed * 2, 8 + seed, ROCK)
                   + _crater(flip(76), middle + 14, 10 - seed, ROCK)
                   + _vein([(flip(x), y) for x, y in crack]))
        boulders += solid(polygon([(flip(x), y) for x, y in outline], 7), ROCK, details, depth=10,
                          outline=1.8)
    wedged = ((molten_asteroid(), 1, 44, 0.62), (rusty_asteroid(), 64, 134, 0.8),
              (molten_asteroid(), 58, 226, 0.66), (rusty_asteroid(), 1, 234, 0.66))
    return inked(fill(box(16, 0, 68, 320), RED.shade) + boulders) + "".join(
        placed(rock, x, y, scale=scale) for rock, x, y, scale in wedged)


def satellite():
    cells = stroke("M13 0v64M22 0v64M31 0v64" + "".join(f"M0 {y}h42" for y in (17, 32, 47)),
                   BLUE.light, 0.9) + fill("M4 34L30 3h9L4 46Z", WHITE, 0.25)
    wing = (solid(box(2.5, 3, 39, 58, 3), RED, depth=1.5)
            + solid(box(6, 6.5, 32, 51, 1), BLUE, cells, depth=1.5, outline=1))
    foil = stroke("M50 28l7 4l-4 7M78 27l-5 6l6 6", GOLD.shade, 1) + stripes(46, 48, 38, 8, 8)
    dish = (stroke("M65 12V4", STEEL.base, 2) + solid(box(61, 14, 8, 10), IRON)
            + solid("M48 7Q65 30 82 7Q65 11 48 7Z", STEEL, depth=2.5))
    return (inked(solid(box(36, 31, 58, 7), STEEL, depth=2) + wing + placed(wing, 86) + dish
                  + solid(polygon([(58, 54), (72, 54), (76, 62), (54, 62)]), IRON, depth=2)
                  + solid(box(47, 21, 36, 35, 5), GOLD, foil + rivets([(51, 25), (79, 25)], 1))
                  + solid(circle(65, 35, 9), COAL, depth=1.5), 1)
            + lamp(65, 35, 5, RED) + glow(65, 4, 4, ORANGE.light, 1))


PICTURES = {"asteroid1": cratered_asteroid, "asteroid2": molten_asteroid,
            "asteroid3": rusty_asteroid, "spaceWall": rock_wall, "satelite": satellite}
