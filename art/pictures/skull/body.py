"""The Skull: a head that floats on the rocket at the end of its spine."""

from kit import box, flame, frames, glow, inked, placed, polygon, solid, stripes, stroke
from kit.palette import BONE, COAL, INK, IRON, ORANGE, RED
from pictures.skull.head import head

# The place and tilt of each bone, from the rocket upwards.
SPINE = ((166, 196, -8), (163, 181, -14), (159, 166, -18))
NOZZLE = (167, 209)


def _rocket(thrust, flicker):
    bone = (solid(polygon([(6, -5), (21, 3), (6, 5)], 2), BONE, depth=2)
            + solid(box(-8, 0, 16, 13), COAL) + solid(box(-13, -6, 26, 12, 5), BONE))
    bell = solid(polygon([(-11, -6), (11, -6), (17, 13), (-17, 13)], 3), IRON,
                 stripes(-18, 5, 36, 8, 9) + stroke("M-18 5h36", INK, 1))
    hose = "M140 160Q132 222 156 212"
    jet = glow(0, 24, 22, ORANGE.base) + placed(flame(thrust, 27, ORANGE, flicker), 0, 12, -90)
    return placed(jet, *NOZZLE) + inked(
        stroke(hose, RED.shade, 5) + "".join(placed(bone, *place) for place in SPINE)
        + placed(bell, *NOZZLE))


def skull(pose=(0, 0, 32, 0)):
    """A pose is the jaw's drop, the eyes' rage, and the jet's length and flicker."""
    drop, rage, thrust, flicker = pose
    return _rocket(thrust, flicker) + head(drop, rage)


PICTURES = frames("headAttack", skull, ((0, 0, 33, 0), (15, 0.5, 36, 1), (32, 1, 38, -1)))
