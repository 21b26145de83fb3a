"""Reads the game's picture catalogue, the one place that gives a picture its file and size."""

import re
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]

# Full-screen pictures are drawn for the widest screen.
FULL_SCREEN = (576, 320)

_ROW = re.compile(r'\{"([^"]+)", "([^"]+)", (?:kFullScreen|\{(\d+), (\d+)\})\}')


def rows():
    """Maps each picture's name to its file and size."""
    source = (PROJECT / "src/game/picture_catalogue.cpp").read_text(encoding="utf-8")
    return {name: (file, (int(width), int(height)) if width else FULL_SCREEN)
            for name, file, width, height in _ROW.findall(source)}
