"""The menu's music: a lounge tune in F with a light swing. A step is an eighth."""

from . import drums, instruments
from .song import Section, Song, Track

VIBES = Track(instruments.vibraphone, 0.35, pan=0.15, echo=0.22, reverb=0.25)
THEREMIN = Track(instruments.theremin, 0.23, pan=-0.1, echo=0.25, reverb=0.3)
PIANO = Track(instruments.electric_piano, 0.13, pan=-0.4, reverb=0.2)
PAD = Track(instruments.pad, 0.05, pan=0.3, reverb=0.6)
STARS = Track(instruments.pluck, 0.17, pan=0.5, echo=0.55, reverb=0.3, octave=1)
BASS = Track(instruments.round_bass, 0.38)
KICK = Track(drums.kick, 0.55)
RIM = Track(drums.rim, 0.45, pan=-0.2, reverb=0.25)
SHAKER = Track(drums.shaker, 0.3, pan=0.4, reverb=0.1)

OPENING = """
    C5 F5 G5 A5:3 C6:2 | G5:3 E5:3 - C5  | D5 F5 G5 A5:3 F5:2 | G5:6 -:2 |
    C5 F5 G5 A5:3 C6:2 | D6:3 A5:3 G5 F5 |"""
OPENING_CHORDS = "Fmaj9 | Am7 | Bbmaj7 | C7 | Fmaj9 | Dm7 |"
ANSWER_TUNE = OPENING + "Bb5:2 A5 G5:2 E5 G5:2 | F5:6 -:2"
COUNTERMELODY = """
    A4:6 C5:2 | E5:4 C5:4 | D5:6 Bb4:2 | -:2 C5 D5 E5:2 Bb4:2 |
    A4:6 C5:2 | F5:4 D5:4 | D5:4 Bb4:4 | A4:6 -:2"""
BRIDGE_TUNE = """
    D5:3 F5 A5:4       | G5:3 F5 Db5:4     | C5:3 E5 G5:4         | F#5:3 E5 D5:2 C5:2 |
    Bb4:2 D5:2 F5:3 D5 | C5:2 E5:2 G5:3 E5 | D5:2 F5:2 A5:2 Bb5:2 | G5:6 -:2"""
DRIFT_TUNE = """
    -:2 A5 F5 D5:4 | -:2 G5 E5 C5:4 | -:2 F5 D5 Bb4:2 D5:2 | C5:6 -:2 |
    -:2 A5 F5 D5:4 | -:2 G5 E5 C6:4 | Bb5:3 A5 F5:2 D5:2   | E5:4 -:4"""

STROLL = {BASS: "R:3 R F:2 O F", PIANO: "1234:2 - 1234:2 - 234 -"}
HELD_CHORD = {PAD: "1234:4 1234:4"}
BEAT = {KICK: "X..ox...", RIM: "..x...X.", SHAKER: "xoXoxoXo"}
FILL = {RIM: "..x..xXo"}

QUESTION = Section(
    OPENING_CHORDS + "Gm9 | C7",
    melodies={VIBES: OPENING + "D5:2 F5 Bb5:3 A5:2 | G5:5 -:3"},
    figures=STROLL,
    beat=BEAT,
)
ANSWER = Section(
    OPENING_CHORDS + "Gm9 C7 | F",
    melodies={VIBES: ANSWER_TUNE},
    figures=STROLL | HELD_CHORD,
    beat=BEAT,
    fill=FILL,
)
BRIDGE = Section(
    "Bbmaj7 | Bbm6 | Am7 | D7 | Gm9 | Am7 | Bbmaj7 | C7",
    melodies={THEREMIN: BRIDGE_TUNE},
    figures={BASS: "R:2 F:2 O:2 F R", PIANO: "1234:3 1234:5", STARS: "- 1 2 3 4 3 2 -"},
    beat=BEAT | {KICK: "X...x..o"},
    fill=FILL,
)
DUET = ANSWER._replace(melodies={VIBES: ANSWER_TUNE, THEREMIN._replace(gain=0.12): COUNTERMELODY})
DRIFT = Section(
    "Bbmaj7 | Am7 | Gm9 | Fmaj9 | Bbmaj7 | Am7 | Gm9 | C7",
    melodies={PIANO._replace(gain=0.42, pan=-0.2, echo=0.35): DRIFT_TUNE},
    figures={BASS: "R:6 F:2", PAD: "1234:8", STARS: "1 3 2 4 -:4"},
    beat={KICK: "x.......", SHAKER: "o.x.o.xo"},
    fill=FILL,
)


def music():
    return Song(tempo=105, bar_steps=8, swing=0.2).loop([QUESTION, ANSWER, BRIDGE, DUET, DRIFT])
