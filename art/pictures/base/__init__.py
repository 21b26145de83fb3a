"""The base: a steel-blue station on a far moon."""

from pictures.base import tiles

PICTURES = tiles.PICTURES
