"""The game's music and effects, synthesised from scratch. Needs numpy and the lame encoder."""

from pathlib import Path

from . import challenge, effects, jingles, mastering, menu

# File, what makes it, and its peak as a share of full scale. The game adds its channels with no
# limiter, so the peaks leave room for the music, a stream of shots and several explosions at once.
SOUNDS = (
    ("sound-menu.mp3", menu.music, 0.45),
    ("sound-challenge.mp3", challenge.music, 0.40),
    ("sound-win.mp3", jingles.win, 0.45),
    ("sound-lose.mp3", jingles.lose, 0.36),
    ("sound-explosion.mp3", effects.big_explosion, 0.22),
    ("sound-shipexplosion.mp3", effects.ship_explosion, 0.16),
    ("sound-shoot.mp3", effects.shot, 0.15),
)


def render(assets_dir):
    """Writes every sound into `assets_dir`, with the same bytes each time."""
    directory = Path(assets_dir)
    directory.mkdir(parents=True, exist_ok=True)
    for name, make, peak in SOUNDS:
        mastering.write_mp3(mastering.master(make(), peak), directory / name)
