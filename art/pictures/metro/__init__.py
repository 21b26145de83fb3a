"""The metro: a street, a tiled station and the tunnel beyond it."""

from pictures.metro import furniture, street, tiles, trains

PICTURES = tiles.PICTURES | street.PICTURES | trains.PICTURES | furniture.PICTURES
