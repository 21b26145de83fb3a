"""The music of the fights and puzzles: a chase in D minor. A step is a sixteenth."""

from . import drums, instruments
from .song import Section, Song, Track

LEAD = Track(instruments.lead, 0.33, echo=0.3, reverb=0.18)
VIBES = Track(instruments.vibraphone, 0.28, pan=-0.25, echo=0.4, reverb=0.3)
THEREMIN = Track(instruments.theremin, 0.14, pan=0.3, echo=0.2, reverb=0.3)
ARPEGGIO = Track(instruments.pluck, 0.19, pan=0.5, echo=0.4, reverb=0.15)
STABS = Track(instruments.pluck, 0.15, pan=-0.5, reverb=0.3)
PAD = Track(instruments.pad, 0.06, pan=-0.35, reverb=0.6)
BASS = Track(instruments.driving_bass, 0.44)
KICK = Track(drums.kick, 0.80)
SNARE = Track(drums.snare, 0.6, reverb=0.2)
TOM = Track(drums.tom, 0.45, pan=-0.3, reverb=0.2)
HAT = Track(drums.hat, 0.32, pan=0.3)

OPENING = """
    D5:3 D5:3 A4:2 D5:2 E5:2 F5:4  | E5:2 D5:2 A5:8 -:2 G5:2  |
    F5:3 F5:3 D5:2 Bb4:4 D5:2 F5:2 | E5:6 G5:2 E5:2 C5:4 -:2  |
    D5:3 D5:3 A4:2 D5:2 E5:2 F5:4  | E5:2 D5:2 A5:6 C6:2 A5:4 |"""
OPENING_CHORDS = "Dm | Dm | Bb | C | Dm | Dm |"
CHORUS_TUNE = """
    F5:6 G5:2 A5:4 Bb5:4 | G5:6 E5:2 C5:8       | E5:6 F5:2 G5:4 A5:4 | F5:6 E5:2 D5:8 |
    D5:4 G5:4 Bb5:6 A5:2 | G5:4 E5:4 C6:6 Bb5:2 | A5:6 G5:2 F5:4 A5:4 | E5:8 C#5:4 E5:4"""
CHORUS_HARMONY = """
    D5:6 E5:2 F5:8 | E5:6 C5:2 G4:8 | C5:6 D5:2 E5:8  | D5:6 C5:2 A4:8 |
    Bb4:8 D5:8     | C5:8 E5:8      | F5:6 E5:2 C5:8  | C#5:8 A4:8"""
LULL_TUNE = """
    A5:3 F5:3 D5:6 E5:2 F5:2  | G5:3 E5:3 C5:10 | F5:3 D5:3 Bb4:6 C5:2 D5:2 | E5:3 C#5:3 A4:10 |
    A5:3 F5:3 D5:6 F5:2 A5:2  | C6:3 A5:3 F5:10 | Bb5:3 G5:3 D5:6 G5:2 Bb5:2 | A5:12 -:4"""

GALLOP = {BASS: "R:2 R R O:2 R:2 R:2 R R O:2 F:2"}
RIPPLE = {ARPEGGIO: "1 2 3 4 3 2 1 2 3 4 3 2 1 2 3 4"}
OFFBEATS = {STABS: "-:2 234 -:3 234 -:3 234 -:2 234 -:2"}
HELD_CHORD = {PAD: "1234:16"}
BEAT = {KICK: "X.....x.X.x.....", SNARE: "....X.......X...", HAT: "x.X.x.Xox.X.x.Xo"}
FULL_BEAT = BEAT | {KICK: "X...X...X...X...", HAT: "ooXoooXoooXoooXo"}
TOM_FILL = {SNARE: "....X...Xox.....", TOM: "...........xXxX."}
SNARE_ROLL = {SNARE: "o.o.o.o.ooxxxxX."}

RUN_UP = Section("Dm | Dm | Bb | C", figures=GALLOP | RIPPLE | OFFBEATS, beat=BEAT, fill=TOM_FILL)
QUESTION = Section(
    OPENING_CHORDS + "Gm | A",
    melodies={LEAD: OPENING + "Bb5:3 A5:3 G5:2 D5:4 G5:4 | A5:6 G5:2 E5:4 C#5:4"},
    figures=GALLOP | OFFBEATS,
    beat=BEAT,
    fill={SNARE: "....X.......X.xx"},
)
ANSWER = Section(
    OPENING_CHORDS + "Bb C | Dm",
    melodies={LEAD: OPENING + "Bb5:3 A5:3 F5:2 G5:3 E5:3 C5:2 | D5:12 -:4"},
    figures=GALLOP | RIPPLE | OFFBEATS,
    beat=BEAT,
    fill=SNARE_ROLL,
)
CHORUS = Section(
    "Bb | C | Am | Dm | Gm | C | F | A",
    melodies={LEAD: CHORUS_TUNE},
    figures={BASS: "R:2 O:2 R:2 O:2 R:2 O:2 R:2 O F"} | RIPPLE | HELD_CHORD,
    beat=FULL_BEAT,
    fill=TOM_FILL,
)
LULL = Section(
    "Dm | C | Bb | A | Dm | F | Gm | A",
    melodies={VIBES: LULL_TUNE},
    figures={BASS: "R:3 R:3 R:4 R:2 O:2 R:2", ARPEGGIO: "1:2 3:2 4:2 3:2 2:2 3:2 4:2 3:2"}
    | HELD_CHORD,
    beat={KICK: "X.....x.........", SNARE: "........x.......", HAT: "o.x.o.x.o.x.o.xo"},
    fill=SNARE_ROLL,
)
LAST_CHORUS = CHORUS._replace(melodies={LEAD: CHORUS_TUNE, THEREMIN: CHORUS_HARMONY})


def music():
    form = [RUN_UP, QUESTION, ANSWER, CHORUS, LULL, ANSWER, LAST_CHORUS]
    return Song(tempo=140, bar_steps=16).loop(form)
