"""The shot and the explosions."""

import numpy as np

from .dsp import band, decay, gate, glide, noise, panned, phase_of, timeline


def shot():
    """A bright, falling "pew" with a snap, pitched above the music's melody so that it is heard while
    soft. It is nearly spent within a thirtieth of a second, so that shots don't pile up."""
    t = timeline(0.09)
    phase = phase_of(glide(t, 2600, 650, 0.022))
    tone = np.sin(phase + 0.9 * decay(t, 0.025) * np.sin(2 * phase))
    snap = band(noise(t, 7), 2500, 7000) * decay(t, 0.004)
    sound = tone + 0.35 * snap / np.abs(snap).max()
    return panned(sound * decay(t, 0.024) * gate(t, 0.002, 0.03), 0)


def ship_explosion():
    """A quick burst, with the ring of torn metal."""
    t = timeline(0.9)
    metal = sum(np.sin(phase_of(pitch * glide(t, 1, 0.6, 0.25))) for pitch in (610, 947, 1423))
    centre = _thump(t, 260, 70, 0.08) + 0.2 * metal * decay(t, 0.11)
    layers = ((1800, 6000, 0.05, 0.5), (450, 1900, 0.13, 0.9), (110, 450, 0.19, 0.8))
    return _blast(t, centre, layers, seed=20)


def big_explosion():
    """A crack, a deep boom and a long rumble."""
    t = timeline(2.2)
    layers = (
        (1500, 5000, 0.08, 0.45),
        (350, 1400, 0.28, 0.75),
        (120, 420, 0.48, 0.8),
        (40, 130, 0.6, 0.55),
    )
    return _blast(t, 1.2 * _thump(t, 170, 45, 0.18), layers, seed=40)


def _thump(t, start, end, ring):
    return np.sin(phase_of(glide(t, start, end, ring / 2))) * decay(t, ring)


def _blast(t, centre, layers, seed):
    """`centre` amid bands of noise, each given as (low, high, decay time, strength)."""
    left, right, both = (_roar(t, layers, seed + side * len(layers)) for side in range(3))
    sound = centre + both + 0.5 * np.array([left, right])
    # Saturation makes it loud for its peak, and the filter takes the fizz off again.
    return band(np.tanh(0.7 * sound), 35, 6000) * gate(t, 0.003, t[-1] / 2)


def _roar(t, layers, seed):
    roar = np.zeros_like(t)
    for number, (low, high, ring, strength) in enumerate(layers):
        layer = band(noise(t, seed + number), low, high)
        roar += strength * layer / layer.std() * decay(t, ring)
    debris = band(noise(t, seed + 100), 8, 30)
    return roar * (1 + 0.3 * debris / debris.std())
