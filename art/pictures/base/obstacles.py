"""What stands or hangs in the base's halls. Each fills its picture, as its body does."""

from kit import (blurred, box, circle, fill, frames, glow, inked, lamp, linear, mirrored, placed,
                 polygon, polyline, rivets, scatter, solid, stripes, stroke)
from kit.palette import COAL, GOLD, INK, IRON, ORANGE, PEARL, PINK, RED, STEEL, WHITE

BARRIER = (PEARL.base, RED.base)


def warning_sign(x, y, scale=1):
    return placed(solid(polygon([(0, -14), (15, 11), (-15, 11)], 4), GOLD, depth=1.5)
                  + stroke("M0 -5V2M0 7v0.1", INK, 3), x, y, scale=scale)


def _corners(width, height, size, material):
    cap = solid(polygon([(2, 2), (size, 2), (size, size * 0.55), (size * 0.55, size), (2, size)],
                        2.5), material, rivets([(size * 0.42, size * 0.42)], size / 13), depth=1.8)
    top = cap + mirrored(cap, width / 2)
    return top + placed(top, 0, height, scale=(1, -1))


def _no_entry(x, y, radius):
    bar = box(x - radius * 0.62, y - radius * 0.18, radius * 1.24, radius * 0.36, 2)
    return (solid(circle(x, y, radius), PEARL, depth=1.5)
            + solid(circle(x, y, radius * 0.85), RED, fill(bar, WHITE), radius / 8, outline=0))


def cargo_crate():
    ribs = "".join(solid(box(x, 10, 7, 70, 2), RED, depth=2, outline=0.8)
                   for x in range(17, 70, 12))
    return inked(solid(box(3, 3, 84, 84, 4), STEEL, depth=4)
                 + solid(box(12, 12, 66, 66, 2), RED, fill(box(0, 0, 90, 90), RED.shade) + ribs
                         + stripes(12, 64, 66, 14, 14) + stroke("M12 64h66", INK)
                         + fill(box(12, 12, 66, 4), INK, 0.35))
                 + _corners(90, 90, 22, IRON) + warning_sign(45, 40, 1.25))


def fuel_crate():
    fire = "M28 18Q30 24 34 27Q37 36 28 38Q20 37 21.5 29Q23 31 25 30Q23 23 28 18Z"
    return inked(solid(box(3, 3, 50, 50, 3), ORANGE, stroke("M8 8L48 48M48 8L8 48", INK, 8.5)
                       + stroke("M8 8L48 48M48 8L8 48", ORANGE.shade, 6.5)
                       + stroke(box(8, 8, 40, 40), INK, 1), depth=3) + _corners(56, 56, 15, STEEL)
                 + solid(polygon([(28, 10), (46, 28), (28, 46), (10, 28)], 3), RED,
                         fill(fire, GOLD.light), depth=2))


def practice_post():
    pads = "".join(solid(box(3, top, 30, 32, 7), material, depth=5)
                   for top, material in zip(range(16, 140, 32), (RED, PEARL, RED, PEARL)))
    ends = "".join(solid(box(2, top, 32, 15, 4), IRON, rivets([(8, top + 7), (28, top + 7)]))
                   for top in (2, 143))
    return inked(solid(box(8, 8, 20, 144), COAL) + pads + ends) + lamp(18, 9, 2.6, RED) + lamp(
        18, 150, 2.6, RED)


def practice_block():
    pads = "".join(solid(box(x, y, 38, 35, 7), PEARL, rivets([(x + 19, y + 17)]), 4)
                   for x in (8, 46, 84) for y in (18, 53, 88))
    bands = "".join(solid(box(3, top, 124, 14, 2), PEARL, stripes(3, top, 124, 14, 20, BARRIER))
                    for top in (3, 123))
    return inked(solid(box(3, 3, 124, 134, 5), IRON) + pads + bands + _corners(130, 140, 24, STEEL)
                 + solid(circle(65, 70, 38), IRON, depth=3) + _no_entry(65, 70, 33))


def practice_cube():
    return inked(solid(box(3, 3, 64, 64, 6), PEARL, stripes(3, 3, 64, 64, 22, BARRIER)
                       + fill("M67 3V67H3l5 -6H61V8Z", INK, 0.25)) + _corners(70, 70, 18, IRON)
                 + solid(circle(35, 35, 22), IRON) + _no_entry(35, 35, 18))


def press():
    """Hangs from the ceiling."""
    rams = "".join(solid(box(x + 3, 40, 11, 44), STEEL, depth=4) + solid(box(x, 14, 17, 36, 2), RED)
                   for x in (6, 67))
    bellows = "".join(solid(box(27, y, 36, 10, 4), IRON, depth=2.5) for y in range(16, 76, 10))
    teeth = "".join(solid(polygon([(x, 112), (x + 16, 112), (x + 8, 128)], 1), STEEL, depth=3)
                    for x in range(5, 80, 16))
    return inked(rams + bellows + teeth
                 + solid(box(2, -4, 86, 22, 4), IRON, rivets([(x, 9) for x in (10, 33, 57, 80)]))
                 + solid(box(2, 74, 86, 41, 5), RED, stripes(2, 101, 86, 14, 14)
                         + stroke("M2 101h86", INK) + rivets([(10, 83), (80, 83)]), depth=4)
                 + solid(box(27, 81, 36, 14, 7), COAL, depth=1)) + "".join(
                     lamp(x, 88, 2.8, GOLD) for x in (35, 45, 55))


def energy_field(seed):
    def bolt(seed, swing):
        kinks = [(26 + (x if index % 2 else -x), 34 + index * 11.5 + y)
                 for index, (x, y, _) in enumerate(scatter(seed, 9, 0, -4, swing, 8))]
        return polyline([(26, 26), *kinks, (26, 134)])

    main, strays = bolt(seed, 13), bolt(seed + 10, 22) + bolt(seed + 20, -21)
    emitter = inked(solid(circle(26, 25, 8), PINK) + solid(box(10, 17, 32, 7, 3), STEEL, depth=2)
                    + solid(box(3, 2, 46, 16, 4), IRON, stripes(3, 6, 46, 7, 10)))
    haze = linear((RED.base, 0), (RED.base, 0.5), (PINK.base, 0.55), (RED.base, 0.5), (RED.base, 0),
                  to=(1, 0))
    return (fill(box(0, 16, 52, 128), haze) + blurred(stroke(main + strays, RED.base, 5), 2)
            + stroke(strays, PINK.light, 1.2) + stroke(main, PINK.base, 5.5)
            + stroke(main, WHITE, 2.6) + emitter + placed(emitter, 0, 160, scale=(1, -1))
            + glow(26, 29, 15, WHITE) + glow(26, 131, 15, WHITE))


PICTURES = {"obsBase": cargo_crate, "obsPeq": fuel_crate, "obstaculoFino": practice_post,
            "obstaculoGrande": practice_block, "obstaculoPequeno": practice_cube,
            "obsBaseTeto": press, **frames("energy", energy_field, (1, 5))}
