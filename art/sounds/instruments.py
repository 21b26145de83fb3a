"""Pitched instruments. Each takes a frequency and how long the note is held, and returns mono."""

import numpy as np

from .dsp import decay, gate, glide, phase_of, saw, timeline, vibrato


def vibraphone(frequency, held):
    t = timeline(held + 0.5)
    modes = ((1, 1.0, 0.9), (2, 0.12, 0.4), (4, 0.25, 0.16), (6, 0.05, 0.04))
    bar = sum(
        strength * decay(t, ring) * np.sin(2 * np.pi * ratio * frequency * t)
        for ratio, strength, ring in modes
    )
    tremolo = 1 + 0.15 * np.sin(2 * np.pi * 5 * t)
    return bar * tremolo * gate(t, 0.003, 0.5)


def theremin(frequency, held):
    """The alien's voice: it slides up into each note and wavers on the long ones."""
    t = timeline(held + 0.1)
    phase = phase_of(frequency * glide(t, 0.96, 1, 0.035) * vibrato(t, 0.011))
    tone = np.sin(phase) + 0.25 * np.sin(2 * phase) + 0.1 * np.sin(3 * phase)
    return tone * gate(t, 0.06, 0.16)


def electric_piano(frequency, held):
    t = timeline(held + 0.15)
    phase = 2 * np.pi * frequency * t
    tone = np.sin(phase + glide(t, 1.7, 0.5, 0.25) * np.sin(phase))
    tine = 0.07 * decay(t, 0.05) * np.sin(7 * phase)
    return (tone + tine) * decay(t, 0.9) * gate(t, 0.004, 0.15)


def pad(frequency, held):
    t = timeline(held + 0.35)
    voices = (saw(np.full_like(t, frequency * detune), 1100) for detune in (0.996, 1, 1.0045))
    return sum(voices) / 3 * gate(t, 0.25, 0.5)


def pluck(frequency, held):
    t = timeline(held + 0.12)
    tone = saw(np.full_like(t, frequency), glide(t, 4000, 700, 0.05), even=0.3)
    return tone * decay(t, 0.13) * gate(t, 0.003, 0.1)


def lead(frequency, held):
    t = timeline(held + 0.04)
    pitch = frequency * vibrato(t, 0.007)
    cutoff = glide(t, 4200, 2200, 0.15)
    tone = saw(pitch, cutoff, even=0.35) + 0.35 * saw(pitch * 1.005, cutoff)
    return tone * glide(t, 1, 0.7, 0.12) * gate(t, 0.008, 0.08)


def muted_horn(frequency, held):
    """Opens and closes on every note, and sags towards the end of a long one."""
    t = timeline(held + 0.05)
    sag = 1 - 0.06 * np.clip(t - 0.5, 0, 1) ** 2
    cutoff = 450 + 1300 * np.sin(np.pi * np.sqrt(t / t[-1])) ** 2
    return saw(frequency * vibrato(t, 0.016) * sag, cutoff) * gate(t, 0.03, held / 2)


def round_bass(frequency, held):
    t = timeline(held + 0.03)
    tone = saw(np.full_like(t, frequency), glide(t, 750, 280, 0.12))
    return tone * decay(t, 0.8) * gate(t, 0.008, 0.07)


def driving_bass(frequency, held):
    t = timeline(held)
    tone = saw(np.full_like(t, frequency), glide(t, 1700, 420, 0.06))
    return tone * decay(t, 0.4) * gate(t, 0.005, 0.04)
