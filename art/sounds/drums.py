"""The drum kit. Each function returns one mono stroke."""

import numpy as np

from .dsp import band, decay, gate, glide, noise, phase_of, timeline


def kick():
    t = timeline(0.25)
    body = np.sin(phase_of(glide(t, 190, 52, 0.022))) * decay(t, 0.085)
    beater = 0.3 * band(noise(t, 10), 800, 3000) * decay(t, 0.006)
    return (body + beater) * gate(t, 0.002, 0.08)


def snare():
    t = timeline(0.25)
    skin = 0.7 * np.sin(phase_of(glide(t, 260, 185, 0.015))) * decay(t, 0.045)
    wires = 0.7 * band(noise(t, 11), 1000, 6000) * decay(t, 0.06)
    return (skin + wires) * gate(t, 0.001, 0.08)


def rim():
    t = timeline(0.09)
    wood = np.sin(2 * np.pi * 520 * t) + 0.5 * np.sin(2 * np.pi * 1650 * t)
    stick = band(noise(t, 12), 1500, 5000)
    return (0.6 * wood + 0.5 * stick) * decay(t, 0.014) * gate(t, 0.001, 0.03)


def tom():
    t = timeline(0.3)
    return np.sin(phase_of(glide(t, 220, 110, 0.06))) * decay(t, 0.1) * gate(t, 0.002, 0.1)


def hat():
    t = timeline(0.1)
    return band(noise(t, 13), 7000, 10000) * decay(t, 0.022) * gate(t, 0.001, 0.04)


def shaker():
    t = timeline(0.14)
    return band(noise(t, 14), 5000, 8000) * decay(t, 0.035) * gate(t, 0.014, 0.05)


def cymbal():
    t = timeline(1.8)
    return band(noise(t, 15), 4000, 8000) * decay(t, 0.45) * gate(t, 0.004, 0.6)
