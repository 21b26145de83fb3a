"""The ship, facing right."""

from typing import NamedTuple

from kit import (box, clipped, ellipse, fill, flame, frames, glow, inked, lamp, linear, placed,
                 polygon, radial, solid, stroke, turned)
from kit.palette import (BLUE, COAL, CYAN, GOLD, INK, IRON, ORANGE, PEARL, STEEL, WHITE, Material,
                         dimmed)
from pictures.ship import alien

DOME = "M50 36C48 13 60 2.2 76 2.2C92 2.2 104 13 102 36Z"
HULL = ("M29 41C30 34 41 30.5 50 29.5C60 37 92 37 102 29.5C112 31 122 35 123 42"
        "C121 51 98 56 76 56C54 56 31 51 29 41Z")
BAND = "M26 37C46 48 106 48 126 37V44C106 56.5 46 56.5 26 44Z"
LAMPS = ((43, 46), (59, 48.6), (76, 49.4), (93, 48.6), (109, 46))


class Pose(NamedTuple):
    jet: float = 0
    fire: Material = CYAN
    flicker: float = 0
    mood: str = "happy"
    lean: float = 0
    wave: float | None = None  # The angle of the pilot's raised arm.
    sink: float = 0
    hatch: float = 0


def _cockpit(pose):
    pilot = (solid(box(66, 28, 18, 14, 6), ORANGE, depth=2, outline=1)
             + turned(placed(alien.head(pose.mood, pose.flicker * 7), 75, 22.5, scale=0.94),
                      pose.lean, 75, 36))
    if pose.wave is not None:
        pilot += alien.arm((90, 33), pose.wave)
    seat = solid(box(55, 20, 9, 20, 4), COAL, depth=2, outline=1)
    glass = (fill(DOME, radial((CYAN.base, 0), (CYAN.base, 0), (CYAN.base, 0.05), (CYAN.light, 0.6),
                               centre=(0.5, 0.7), radius=0.72))
             + stroke("M54.5 21Q56 12 63 7.8", WHITE, 2.2, 0.9)
             + stroke("M53.8 25.5v0.4", WHITE, 2.2, 0.9)
             + stroke("M95 14Q98.5 20 98.6 26", WHITE, 1, 0.6))
    return (fill(DOME, linear(BLUE.shade, CYAN.shade, CYAN.base))
            + clipped(seat + placed(pilot, y=pose.sink), DOME) + glass + stroke(DOME, INK, 1.3))


def _hull(pose):
    trim = (solid(BAND, ORANGE, depth=1.8, outline=1)
            + stroke("M47 30.5C58 40 94 40 105 30.5", STEEL.shade, 2.4)
            + stroke("M44 33L39 41M108 33L113 41", STEEL.shade, 0.8))
    lamps = "".join(lamp(x, y, 1.9, GOLD if (index + (pose.flicker > 0)) % 2 else CYAN)
                    for index, (x, y) in enumerate(LAMPS))
    return solid(HULL, PEARL, trim + lamps, depth=3)


def _belly(hatch):
    door = solid(box(0, -1.5, 11, 3.4, 1.5), STEEL, depth=1, outline=1)
    return (solid(ellipse(76, 52, 30, 9.6), IRON, glow(66, 60, 18, GOLD.light, hatch), depth=2.5)
            + stroke("M80 58.6Q88 58.4 94 56.6", CYAN.base, 1.4)
            + placed(door, 55 - 9 * hatch, 58.5 - 2 * hatch, 9)
            + placed(door, 66 + 9 * hatch, 60.2))


def _tail():
    fin = polygon([(35, 38), (22, 11), (33, 12), (56, 33)], 3)
    nozzle = polygon([(21, 31.5), (36, 34), (36, 48), (21, 50.5)], 2.5)
    return (solid(fin, ORANGE, fill("M20 17L46 19.5V24L20 21.5Z", PEARL.base), depth=2.5)
            + solid(polygon([(40, 46), (28, 60), (38, 60), (56, 50)], 2.5), dimmed(ORANGE, 0.15),
                    depth=2)
            + solid(nozzle, IRON, stroke("M25.5 30V52", INK, 1), depth=3))


def ship(pose=Pose()):
    cannon = (solid(box(112, 39, 14, 6, 1), IRON, depth=1.5)
              + solid(box(123.5, 37.5, 4.6, 9, 2), GOLD, depth=1.5, outline=1.1))
    jet = ""
    if pose.jet:
        jet = (glow(17, 41, 17, pose.fire.base, 0.8 * min(pose.jet, 1), squash=1.3)
               + placed(flame(min(23, 21 * pose.jet), 18 * pose.jet, pose.fire, pose.flicker), 23,
                        41))
    return jet + inked(_tail() + _belly(pose.hatch) + cannon + _cockpit(pose) + _hull(pose), 0.9)


RUNNING = (Pose(1.05, flicker=1), Pose(0.85, flicker=-1))
IGNITION = (Pose(0.55, GOLD, 1, "startled", 4), Pose(1.3, GOLD, -1, "startled", -9))
BOOST = (Pose(1.75, ORANGE, 1, "keen", -7), Pose(1.5, ORANGE, -1, "keen", -5))
LEAVING = (Pose(0.7, flicker=1), Pose(0.4, flicker=-1, wave=-70), Pose(wave=-45, lean=-5),
           Pose(wave=-80, hatch=0.3), Pose(wave=-50, sink=5, hatch=0.6),
           Pose(mood="startled", sink=13, hatch=1), Pose(sink=23, hatch=1), Pose(sink=40, hatch=1))

PICTURES = {
    "ship_off": ship,
    **frames("ship_running_", ship, RUNNING),
    **frames("ship_act_boost_", ship, IGNITION),
    **frames("ship_boost_", ship, BOOST),
    **frames("ship_anim_", ship, LEAVING),
    "lifeIcon": lambda: placed(ship(), -4, 1.2, scale=0.245),
}
