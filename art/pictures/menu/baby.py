"""The Baby Mode switch: the pilot rides its knob, as a fighter or as a baby."""

from kit import (capsule, circle, ellipse, fill, glint, inked, lettering, linear, placed, polar,
                 solid, stroke)
from kit.palette import BLUE, COAL, CYAN, GOLD, INK, IRON, PEARL, PINK, STEEL, WHITE
from pictures.menu.keys import states
from pictures.ship import alien


def _baby():
    frills = "".join(solid(circle(*polar((0.5, -1), 15.5, angle), 4), PEARL, depth=1, outline=0.7)
                     for angle in range(160, 390, 22))
    dummy = (solid(ellipse(3.5, 8, 5.4, 3.4), PINK, depth=1, outline=0.8)
             + stroke(circle(3.5, 11.6, 3), INK, 2.6) + stroke(circle(3.5, 11.6, 3), GOLD.base, 1.3)
             + solid(circle(3.5, 8, 1.8), GOLD, depth=0.6, outline=0.7))
    return frills + solid(ellipse(0.5, -1.5, 16.5, 14), PINK, outline=0.7) + alien.head() + dummy


def switch(on):
    knob, label = (108, 40) if on else (42, 110)
    slot, glass = (PINK, CYAN) if on else (COAL, BLUE)
    track = inked(solid(capsule((34, 42), (116, 42), 31), STEEL))
    groove = capsule((34, 42), (116, 42), 25)
    track += fill(groove, linear(slot.shade, slot.base)) + stroke(groove, INK)
    pilot = placed(inked(_baby() if on else alien.head("keen"), 0.6), knob - 1, 45, scale=1.5)
    word, ink = ("ON", WHITE) if on else ("OFF", STEEL.base)
    return (track + lettering(word, label, 42, 24, ink, 1.6)
            + inked(solid(circle(knob, 42, 39), GOLD if on else IRON), 1.3)
            + solid(circle(knob, 42, 33), glass, depth=5) + pilot + glint(knob - 26, 16, 6))


PICTURES = states("storeBabyOff", "storeBaby", switch)
