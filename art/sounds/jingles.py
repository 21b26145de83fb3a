"""The tunes of the result screen. A step is a sixteenth."""

from . import drums, instruments
from .song import Section, Song, Track

LEAD = Track(instruments.lead, 0.36, echo=0.15, reverb=0.25)
SPARKLE = Track(instruments.vibraphone, 0.16, pan=0.45, echo=0.3, reverb=0.4)
HORN = Track(instruments.muted_horn, 0.45, reverb=0.2)
PIANO = Track(instruments.electric_piano, 0.13, pan=-0.35, reverb=0.3)
BASS = Track(instruments.round_bass, 0.35)
KICK = Track(drums.kick, 0.5)
SNARE = Track(drums.snare, 0.3, reverb=0.25)
CYMBAL = Track(drums.cymbal, 0.18, pan=-0.3, reverb=0.3)

FANFARE = Section(
    "Bb C",
    melodies={LEAD: "Bb4 D5 F5 Bb5:3 F5:2 C5 E5 G5 C6:3 G5:2"},
    figures={PIANO: "1234:3 1234:5 1234:3 1234:5", BASS: "R:3 R:5 R:3 R:5"},
    beat={KICK: "X..x....X..x....", SNARE: "......x.....oxxX"},
)
TRIUMPH = Section(
    "F",
    melodies={LEAD: "C6:8 -:8", SPARKLE: "F5 A5 C6 F6 G6 A6:5 -:6"},
    figures={PIANO: "1234:10 -:6", BASS: "R:10 -:6"},
    beat={KICK: "X...............", CYMBAL: "X..............."},
)
SIGH = Section(
    "Gm A",
    melodies={HORN: "D5:3 Bb4 G4:4 A4:3 G4 E4:4"},
    figures={PIANO: "123:8 123:8", BASS: "R:8 R:8"},
)
SLUMP = Section(
    "Dm",
    melodies={HORN: "D4:10 -:6"},
    figures={PIANO: "123:6 -:10", BASS: "R:8 -:8"},
    beat={KICK: "X..............."},
)


def win():
    return Song(tempo=168, bar_steps=16).once([FANFARE, TRIUMPH])


def lose():
    return Song(tempo=126, bar_steps=16).once([SIGH, SLUMP])
