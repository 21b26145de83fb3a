"""Reads written music into notes, counted in steps.

A line is bars parted by "|". "F#4:3" lasts three steps, "F#4" one, and "-:2" is a rest.
A figure is one bar that is played over every chord, with places in the chord for pitches:
R is the bass's root, F its fifth, O its octave, and 1 to 4 are the chord's voices from below.
"1234:2" therefore strikes the whole chord. A drum's bar has a sign a step: X, x and o are loud,
medium and soft strokes, and "." is none.
"""

from typing import NamedTuple

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
STROKES = {"X": 1.0, "x": 0.65, "o": 0.35}

# The root, then four voices laid close so that one chord leads smoothly into the next.
CHORDS = {
    "A": "A1 A3 C#4 E4 A4",
    "Am": "A1 A3 C4 E4 A4",
    "Am7": "A1 G3 C4 E4 A4",
    "Bb": "Bb1 Bb3 D4 F4 Bb4",
    "Bbm6": "Bb1 Bb3 Db4 F4 G4",
    "Bbmaj7": "Bb1 Bb3 D4 F4 A4",
    "C": "C2 G3 C4 E4 G4",
    "C7": "C2 Bb3 C4 E4 G4",
    "D7": "D2 A3 C4 F#4 A4",
    "Dm": "D2 A3 D4 F4 A4",
    "Dm7": "D2 A3 C4 F4 A4",
    "F": "F2 A3 C4 F4 A4",
    "Fmaj9": "F2 A3 C4 E4 G4",
    "Gm": "G1 G3 Bb3 D4 G4",
    "Gm9": "G1 Bb3 D4 F4 A4",
}


class Note(NamedTuple):
    step: int
    length: int
    key: int  # Semitones, with middle C at 60.


def frequency_of(key):
    return 440 * 2 ** ((key - 69) / 12)


def _key_of(name):
    return SEMITONES[name[0]] + ACCIDENTALS[name[1:-1]] + 12 * (int(name[-1]) + 1)


def _symbols(line, bar_steps):
    """Yields the step, length and text of all but the rests, and refuses a miscounted bar."""
    step = 0
    for number, bar in enumerate(line.split("|"), start=1):
        for word in bar.split():
            symbol, _, digits = word.partition(":")
            length = int(digits or 1)
            if symbol != "-":
                yield step, length, symbol
            step += length
        if step != number * bar_steps:
            raise ValueError(f"the bar '{bar.strip()}' is not {bar_steps} steps long")


def melody(line, bar_steps):
    return [Note(step, length, _key_of(name)) for step, length, name in _symbols(line, bar_steps)]


def accompaniment(figure, chords, bar_steps):
    """The figure in each bar of `chords`. Chords within one bar share it equally."""
    notes = []
    for number, bar in enumerate(chords.split("|")):
        names = bar.split()
        for step, length, places in _symbols(figure, bar_steps):
            root, *voices = map(_key_of, CHORDS[names[step * len(names) // bar_steps]].split())
            keys = dict(zip("RFO1234", (root, root + 7, root + 12, *voices)))
            notes += [Note(number * bar_steps + step, length, keys[place]) for place in places]
    return notes


def strokes(bars):
    """The step and strength of each stroke in a drum's bars."""
    return [(step, STROKES[sign]) for step, sign in enumerate(bars) if sign != "."]
