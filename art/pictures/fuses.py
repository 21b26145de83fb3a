"""The five fuses and their board. White messages cross the fuses at their dark collars."""

from functools import partial

from kit import (blurred, box, circle, fill, glow, inked, linear, placed, polygon, polyline,
                 rivets, solid, star, stripes, stroke)
from kit.palette import BASE_TONES as TONES
from kit.palette import BLUE, COAL, GOLD, GREEN, INK, PEARL, RED, STEEL, WHITE, dimmed, mix
from pictures.base.hall import FADED_WARNING, bolts, pipe, plate

TUBE = box(11, 30, 54, 140, 10)
# Each fuse has its own filament and badge, so that colour is not the only way to tell them apart.
KINDS = {
    "Blank": (PEARL, "M38 36V46" + circle(38, 59, 13) + "M38 72V84", circle(0, 0, 6)),
    "Yellow": (GOLD, polyline([(38, 36), (38, 43), (51, 49), (25, 56), (51, 63), (25, 70), (38, 76),
                               (38, 84)]), star(0, 0.6, 8, 3.6)),
    "Red": (RED, "M38 36V44L52 59L38 75L24 59L38 44M38 75V84",
            polygon([(0, -7.5), (7, 0), (0, 7.5), (-7, 0)])),
    "Blue": (BLUE, "M38 36V43c18 2 18 9 0 11s-18 9 0 11s18 9 0 11V84", box(-5.5, -5.5, 11, 11, 1)),
    "Green": (GREEN, "M38 36V46L52 73H24L38 46M38 73V84", polygon([(0, -7), (7.5, 6), (-7.5, 6)])),
}
COLUMNS = (96, 192, 288, 384, 480)


def _upside_down(drawing):
    return placed(drawing, y=200, scale=(1, -1))


def _cap(top):
    metal = linear(STEEL.shade, STEEL.light, STEEL.base, STEEL.base, STEEL.shade, COAL.light,
                   to=(1, 0))
    shape = box(7, top, 62, 27, 5)
    return (fill(shape, metal) + stroke(f"M8 {top + 4}H68M8 {top + 23}H68", INK, 0.9, 0.5)
            + stroke(shape, INK, 1.3))


def _glass(material, filament, lit):
    if lit:
        hot = mix(material.light, WHITE, 0.3)
        tints = (material.base, mix(material.base, hot, 0.5), hot, mix(material.base, hot, 0.5),
                 material.base)
        wire = (blurred(stroke(filament, WHITE, 9), 3.5) + stroke(filament, material.base, 5.4)
                + stroke(filament, WHITE, 3.2))
    else:
        dark = dimmed(material, 0.6 if material is PEARL else 0.45)
        tints = (dark.shade, dark.base, dark.base, dark.shade, dimmed(dark).shade)
        wire = stroke(filament, INK, 4, 0.6) + stroke(filament, dimmed(material, 0.2).base, 1.8)
    shine = stroke("M17 42V66M17 72v3M17 124V158", WHITE, 3, 0.8 if lit else 0.3)
    return (fill(TUBE, linear(*tints, to=(1, 0))) + wire + _upside_down(wire) + shine
            + stroke(TUBE, INK, 1.3))


def fuse(colour, lit):
    material, filament, badge = KINDS[colour]
    paint = material if lit else dimmed(material, 0.15)
    pins = solid(box(27, 2, 22, 12, 3) + box(27, 186, 22, 12, 3), GOLD, depth=2)
    badges = "".join(placed(solid(badge, paint, depth=1.2, outline=1.1), 38, y) for y in (22, 178))
    collar = (solid(box(8, 82, 60, 36, 4), COAL, depth=3)
              + stroke("M11 86.5H65M11 113.5H65", paint.base if lit else paint.shade, 1.6)
              + rivets([(14, 100), (62, 100)], 1.3, dimmed(STEEL)))
    body = inked(pins + _glass(material, filament, lit) + _cap(8.5) + _cap(164.5) + badges + collar)
    if not lit:
        return body
    return (blurred(fill(box(6, 26, 64, 148, 8), material.base), 2.8) + body
            + "".join(glow(38, y, 37, material.light, 0.4) for y in (58, 142)))


def _socket(x, material):
    """The bay that holds one fuse, with its leads."""
    lead = f"M{x} 74V62q0 -8 8 -8h10q8 0 8 -8V30"
    leads = stroke(lead, TONES[0], 7) + stroke(lead, dimmed(material, 0.45).base, 4)
    clip = plate(box(x - 21, 68, 42, 18, 4), 5, bolts([(x - 16, 74), (x + 16, 74)]))
    return (fill(box(x - 42, 80, 84, 198, 10), linear(TONES[0], TONES[1], TONES[0]))
            + stroke(box(x - 42, 80, 84, 198, 10), TONES[4], 1)
            + leads + clip + placed(leads + clip, 2 * x, 358, 180))


def board():
    sign = (solid(polygon([(24, 160), (41, 191), (7, 191)], 3), dimmed(GOLD, 0.3), depth=1.5)
            + fill("M26 169l-7 11h4.5l-2 8l7.5 -11h-4.6Z", INK))
    vents = stroke("".join(f"M12 {y}h24" for top in (92, 226) for y in range(top, top + 42, 8)),
                   TONES[0], 3)
    side = sign + vents + bolts([(14, 58), (14, 300)])
    return (fill(box(0, 0, 576, 358), TONES[0]) + plate(box(3, 42, 570, 274, 12), 3, depth=4)
            + side + placed(side, 528)
            + "".join(_socket(x, kind[0]) for x, kind in zip(COLUMNS, KINDS.values()))
            + "".join(plate(box(-6, top, 588, 40), 2) + stripes(0, band, 576, 8, 20, FADED_WARNING)
                      + pipe(-6, tube, 588, 10)
                      for top, band, tube in ((0, 29, 10), (318, 321, 338))))


PICTURES = {
    "fuziveisBg": board,
    **{f"fuzivel{state}{colour}": partial(fuse, colour, state == "On")
       for state in ("Off", "On") for colour in KINDS},
}
