"""Plays sections of written music on their tracks and mixes them."""

from collections import defaultdict
from functools import lru_cache
from typing import Callable, NamedTuple

import numpy as np

from . import dsp, notation

BEATS_IN_BAR = 4
ECHO_BEATS = 0.75
HALL_SECONDS = 1.8
FAINT = 0.005


class Track(NamedTuple):
    """An instrument or a drum, and its place in the mix."""

    voice: Callable
    gain: float
    pan: float = 0
    echo: float = 0
    reverb: float = 0
    octave: int = 0


class Section(NamedTuple):
    """Bars of chords, and what each track plays over them."""

    chords: str
    melodies: dict = {}
    figures: dict = {}
    beat: dict = {}  # One bar for each drum, repeated.
    fill: dict = {}  # Takes the beat's place in the last bar, for the drums that it names.


class Song:
    """`swing` is the share of a step by which every second step comes late."""

    def __init__(self, tempo, bar_steps, swing=0):
        self._beat_seconds = 60 / tempo
        self._bar_steps = bar_steps
        self._step_seconds = self._beat_seconds * BEATS_IN_BAR / bar_steps
        self._swing = swing

    def loop(self, sections):
        """Stereo in which whatever rings past the last bar sounds in the first."""
        return self._mix(sections, tail=0)

    def once(self, sections):
        """Stereo that rings out and ends as soon as it is too faint to hear."""
        sound = self._mix(sections, tail=HALL_SECONDS)
        level = np.abs(sound).max(axis=0)
        length = np.flatnonzero(level > FAINT * level.max())[-1]
        return sound[:, :length] * dsp.gate(np.arange(length) / dsp.RATE, 0.002, 0.3)

    def _mix(self, sections, tail):
        steps = sum(map(_bar_count, sections)) * self._bar_steps
        length = dsp.samples(self._seconds(steps) + tail)
        tracks = defaultdict(lambda: np.zeros(length))
        first = 0
        for section in sections:
            for track, step, sound in (*self._notes(section), *self._strokes(section)):
                start = dsp.samples(self._seconds(first + step))
                tracks[track][(start + np.arange(len(sound))) % length] += track.gain * sound
            first += _bar_count(section) * self._bar_steps

        dry = sum(dsp.panned(sound, track.pan) for track, sound in tracks.items())
        to_echo = sum(track.echo * sound for track, sound in tracks.items())
        to_hall = sum(track.reverb * sound for track, sound in tracks.items())
        echoes = dsp.echo(to_echo, ECHO_BEATS * self._beat_seconds)
        return dry + echoes + dsp.reverb(to_hall, HALL_SECONDS)

    def _notes(self, section):
        for track, line in section.melodies.items():
            yield from self._play(track, notation.melody(line, self._bar_steps))
        for track, figure in section.figures.items():
            notes = notation.accompaniment(figure, section.chords, self._bar_steps)
            yield from self._play(track, notes)

    def _play(self, track, notes):
        for step, length, key in notes:
            held = round(self._seconds(step + length) - self._seconds(step), 4)
            accent = 0.85 if step % (self._bar_steps // BEATS_IN_BAR) else 1
            yield track, step, accent * _tone(track.voice, key + 12 * track.octave, held)

    def _strokes(self, section):
        for track, last_bar in {**section.beat, **section.fill}.items():
            bar = section.beat.get(track, "." * self._bar_steps)
            stroke = track.voice()
            for step, strength in notation.strokes(bar * (_bar_count(section) - 1) + last_bar):
                yield track, step, strength * stroke

    def _seconds(self, step):
        return (step + self._swing * (step % 2)) * self._step_seconds


def _bar_count(section):
    return section.chords.count("|") + 1


@lru_cache(maxsize=None)
def _tone(instrument, key, held):
    return instrument(notation.frequency_of(key), held)
