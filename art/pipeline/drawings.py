"""Finds the drawings of every family in pictures/ and turns them into images."""

import importlib
import io
import pkgutil
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from fnmatch import fnmatchcase
from typing import Callable

from PIL import Image

import pictures
from pipeline import catalogue

# Pixels of a file to one content pixel.
DENSITY = 2


@dataclass(frozen=True)
class Drawing:
    family: str
    name: str
    file: str
    size: tuple[int, int]
    draw: Callable[[], str]

    def image(self):
        width, height = self.size
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" '
               f'width="{width * DENSITY}" height="{height * DENSITY}" '
               f'stroke-linejoin="round" stroke-linecap="round">{self.draw()}</svg>')
        png = subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE,
                             check=True).stdout
        return Image.open(io.BytesIO(png)).convert("RGBA")


def discover():
    rows = catalogue.rows()
    found = []
    for family in sorted(module.name for module in pkgutil.iter_modules(pictures.__path__)):
        module = importlib.import_module(f"pictures.{family}")
        for name, draw in getattr(module, "PICTURES", {}).items():
            if name not in rows:
                sys.exit(f"{family} draws {name}, which is not in the catalogue")
            found.append(Drawing(family, name, *rows[name], draw))
        for file, (size, draw) in getattr(module, "FILES", {}).items():
            found.append(Drawing(family, file, file, size, draw))
    return found


def select(subjects):
    """The drawings of the given families and names."""
    known = discover()
    chosen = {}
    for subject in subjects:
        matches = [d for d in known if d.family == subject or fnmatchcase(d.name, subject)]
        if not matches:
            sys.exit(f"Nothing is drawn under the name {subject}")
        chosen.update((drawing.file, drawing) for drawing in matches)
    return list(chosen.values())


def in_parallel(work, drawings):
    with ThreadPoolExecutor() as pool:
        return list(pool.map(work, drawings))
