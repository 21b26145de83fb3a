"""The Ninja and his cannon."""

from pictures.ninja import cannon, moves

PICTURES = moves.PICTURES | cannon.PICTURES
