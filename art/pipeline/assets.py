"""Writes the files of assets/."""

import importlib

from PIL import Image

from pipeline import catalogue, drawings

ASSETS = catalogue.PROJECT / "assets"
SOUNDS = "sounds"
JPEG_QUALITY = 90
# Families with many large frames of few colours, which take a third of the room with a palette.
INDEXED_FAMILIES = {"ninja"}


def _write(drawing):
    path = ASSETS / drawing.file
    path.parent.mkdir(parents=True, exist_ok=True)
    image = drawing.image()
    if path.suffix == ".jpg":
        image.convert("RGB").save(path, quality=JPEG_QUALITY, subsampling=0, optimize=True)
    elif drawing.family in INDEXED_FAMILIES:
        image.quantize(method=Image.LIBIMAGEQUANT).save(path, optimize=True)
    else:
        image.save(path, optimize=True)


def _report_undrawn():
    drawn = {drawing.file for drawing in drawings.discover()}
    undrawn = [name for name, (file, _) in catalogue.rows().items() if file not in drawn]
    if undrawn:
        print(f"{len(undrawn)} rows of the catalogue have no drawing:", *undrawn)


def render(subjects):
    """Renders the given families, pictures and sounds, or all of them when none is given."""
    chosen = drawings.select([subject for subject in subjects or ["*"] if subject != SOUNDS])
    drawings.in_parallel(_write, chosen)
    print(f"Rendered {len(chosen)} pictures")
    if not subjects or SOUNDS in subjects:
        importlib.import_module(SOUNDS).render(ASSETS)
    if not subjects:
        _report_undrawn()
