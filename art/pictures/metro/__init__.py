"""The metro: a street, a tiled station and the tunnel beyond it."""

from pictures.metro import tiles

PICTURES = tiles.PICTURES
