"""The vault's door and the glass over its wheels, drawn in the scene's own coordinates."""

from kit import (box, circle, clipped, fill, glow, lamp, lettering, linear, mirrored, placed,
                 polygon, stripes, stroke)
from kit.palette import BASE_TONES as TONES
from kit.palette import CYAN, GOLD, GREEN, ORANGE, RED, WHITE, dimmed
from pictures.base.hall import FADED_WARNING, bolts, pipe, plate, strip_light
from pictures.codebreaker.controls import RIGHT_PLACE, WRONG_PLACE

PANE = box(41, 67, 329, 130, 8)


def _recess(shape):
    return (placed(stroke(shape, TONES[5], 2), 0.6, 1) + fill(shape, linear(TONES[0], TONES[1]))
            + stroke(shape, TONES[0], 1.5))


def _label(text, x, y, size=11, angle=0):
    return placed(lettering(text, 0, 0, size, CYAN.base, weight=700), x, y, angle)


def _wall():
    """The wall, with the bolts that hold the door shut."""
    rams = "".join(plate(box(-56, y - 9, 70, 18), 5, depth=6)
                   + plate(box(-34, y - 16, 20, 32, 4), 4, bolts([(-24, y - 10), (-24, y + 10)]))
                   for y in (70, 160, 250))
    side = (plate(box(-52, -22, 46, 364), 2) + rams
            + strip_light(-26, 100, 3, 30) + strip_light(-26, 190, 3, 30))
    return (fill(box(-48, -19, 576, 358), TONES[1]) + pipe(-48, -12, 576, 9)
            + pipe(-48, 324, 576, 9) + side + mirrored(side, 240))


def _door():
    shape = polygon([(26, 4), (454, 4), (477, 27), (477, 295), (456, 316), (24, 316), (3, 295),
                     (3, 27)], 4)
    vents = stroke("".join(f"M{x} 17l-5 14" for x in range(304, 372, 9)), TONES[0], 3)
    studs = bolts([(x, y) for x in (14, 466) for y in (32, 286)] + [(32, 14), (448, 14)])
    trim = (stroke("M0 42H204l8 6h56l8 -6H480", TONES[1], 1.6) + vents + studs
            + stripes(0, 300, 480, 11, 22, FADED_WARNING))
    lamps = "".join(lamp(x, 24, 3, dimmed(tint, 0.15))
                    for x, tint in ((398, RED), (414, GOLD), (430, GREEN)))
    return (stroke(shape, TONES[0], 7) + plate(shape, 3, trim, depth=4) + lamps
            + _recess(box(48, 13, 140, 22, 5)) + _label("VAULT LOCK", 118, 24, 15))


def _wiring():
    leads = "".join(f"M{x} 262v{drop}l6 6H{end}"
                    for x, drop, end in ((70, 24, 420), (130, 18, 396), (190, 12, 372),
                                         (250, 6, 348)))
    ends = "".join(circle(x, y, 2.4) for x, y in ((420, 292), (396, 286), (372, 280), (348, 274)))
    return (stroke(leads, TONES[1], 3.4) + stroke(leads, CYAN.shade, 1.2, 0.7)
            + fill(ends, CYAN.shade))


def _legend():
    rows = ((RIGHT_PLACE, "right place", GREEN, 222), (WRONG_PLACE, "wrong place", ORANGE, 248))
    return _recess(box(288, 207, 85, 56, 6)) + "".join(
        placed(badge, 301, y, scale=0.75)
        + lettering(text, 341, y - 0.5, 11, tint.light, weight=700)
        for badge, text, tint, y in rows)


def _clock():
    """The seconds are written over its face."""
    face = box(387, 151, 76, 47, 7)
    watch = stroke(circle(404, 137, 5) + "M404 134v3h2.4M402 130h4", CYAN.base, 1.3)
    return (plate(box(382, 124, 86, 78, 9), 4) + _recess(face)
            + clipped(glow(425, 175, 52, RED.shade, 0.75, squash=0.65), face)
            + watch + _label("TIME", 430, 137, 14))


def console():
    bays = (plate(box(14, 61, 362, 142, 11), 4) + _recess(PANE)
            + _label("LAST TRY", 28, 100, angle=-90) + _label("CODE", 28, 165, angle=-90)
            + "".join(_recess(box(x - 28, 207, 56, 56, 9)) for x in (70, 130, 190, 250))
            + "".join(stroke(f"M284 {y - 6}l6 6l-6 6", CYAN.shade, 2.4) for y in (100, 165))
            + _recess(box(385, 45, 76, 56, 16)) + _recess(box(382, 206, 76, 56, 16)))
    return placed(_wall() + _door() + _wiring() + bays + _legend() + _clock(), 48, 19)


def glass():
    """Its upper half is smoked, which sets the last try apart from the wheels in play."""
    sheen = "".join(polygon([(x, 60), (x + width, 60), (x + width - 70, 200), (x - 70, 200)])
                    for x, width in ((110, 30), (148, 9), (320, 18)))
    pane = (fill(box(41, 67, 329, 65.5), TONES[0], 0.34) + fill(sheen, CYAN.light, 0.07)
            + stroke("M41 132.5H370", CYAN.shade, 0.8, 0.6))
    return placed(clipped(pane, PANE) + stroke(PANE, CYAN.base, 1, 0.55)
                  + stroke("M43.5 84V76Q43.5 69.5 50 69.5H80", WHITE, 1, 0.5), -40, -66)


PICTURES = {"codeBg": console, "codeVidro": glass}
