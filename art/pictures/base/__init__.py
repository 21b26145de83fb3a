"""The base: a steel-blue station on a far moon."""

from pictures.base import doors, obstacles, tiles

PICTURES = tiles.PICTURES | obstacles.PICTURES | doors.PICTURES
