"""Sets a sound's level and encodes it."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from .dsp import RATE

BITRATE = 160


def master(sound, peak):
    """Rounds off the tallest peaks and scales the sound to `peak`."""
    return peak * np.tanh(sound / np.abs(sound).max()) / np.tanh(1)


def write_mp3(sound, path):
    with tempfile.TemporaryDirectory() as scratch:
        source = str(Path(scratch) / "sound.wav")
        with wave.open(source, "wb") as file:
            file.setparams((2, 2, RATE, 0, "NONE", ""))
            file.writeframes(np.round(sound.T * 32767).astype("<i2").tobytes())
        # The encoder's header tells a decoder how much delay and padding to drop. Loops need it.
        options = ["--quiet", "--noreplaygain", "-q", "2", "-b", str(BITRATE)]
        subprocess.run(["lame", *options, source, str(path)], check=True)
