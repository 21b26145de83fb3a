"""Oscillators, envelopes and filters.

Time is in seconds and the last axis of an array; stereo is two rows. Filters, echo and reverb work
on the spectrum, so what rings past the end comes round to the start, which is what a loop needs.
"""

import numpy as np

RATE = 44100
HIGHEST_PARTIAL = 9000


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def phase_of(frequencies):
    """The phase of a tone that has the given frequency at each sample."""
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def glide(t, start, end, time):
    """A value that leaves `start` quickly and settles on `end`."""
    return end + (start - end) * np.exp(-t / time)


def vibrato(t, depth):
    """A factor for a frequency. It sets in late, so that short notes stay straight."""
    return 1 + depth * np.clip((t - 0.12) / 0.3, 0, 1) * np.sin(2 * np.pi * 5.5 * t)


def saw(frequencies, cutoff, even=1.0):
    """A low-passed sawtooth, summed from partials so that it cannot alias. `even` 0 is a square."""
    phase = phase_of(frequencies)
    pitch = frequencies.mean()
    wave = np.zeros_like(phase)
    for n in range(1, int(min(HIGHEST_PARTIAL, 5 * np.max(cutoff)) / pitch) + 1):
        strength = (1 if n % 2 else even) / n
        wave += strength / np.sqrt(1 + (n * pitch / cutoff) ** 4) * np.sin(n * phase)
    return wave


def noise(t, seed):
    # RandomState promises the same numbers in every version of numpy.
    return np.random.RandomState(seed).standard_normal(len(t))


def gate(t, attack, release):
    """An envelope that rises from silence at the start of `t` and is silent again at its end."""
    ramps = np.clip(t / attack, 0, 1) * np.clip((t[-1] - t) / release, 0, 1)
    return np.sin(ramps * np.pi / 2) ** 2


def decay(t, time):
    return np.exp(-t / time)


def _filtered(sound, response):
    length = sound.shape[-1]
    return np.fft.irfft(np.fft.rfft(sound) * response(np.fft.rfftfreq(length, 1 / RATE)), length)


def band(sound, low, high):
    """Keeps what lies between two frequencies, with slopes of 12 dB an octave."""
    return _filtered(sound, lambda f: f**2 / np.sqrt((f**4 + low**4) * (1 + (f / high) ** 4)))


def panned(sound, position):
    """A mono sound placed between -1 (left) and 1 (right)."""
    angle = (position + 1) * np.pi / 4
    return np.outer((np.cos(angle), np.sin(angle)), sound)


def echo(sound, delay):
    """The repeats of a mono sound, from left and right in turn, each duller than the last."""
    repeats = np.zeros((2, len(sound)))
    for n in range(4):
        sound = np.roll(band(sound, 250, 3500), samples(delay))
        repeats += 0.5**n * panned(sound, 0.8 if n % 2 else -0.8)
    return repeats


def reverb(sound, ring):
    """A hall's answer to a mono sound; it has died away after `ring` seconds."""
    t = timeline(ring)
    halls = np.array([band(noise(t, seed), 250, 3800) for seed in (1, 2)])
    halls *= gate(t, 0.04, 0.1) * decay(t, ring / 6)
    halls /= np.linalg.norm(halls, axis=1, keepdims=True)
    return _filtered(sound, lambda _: np.fft.rfft(halls, len(sound)))
