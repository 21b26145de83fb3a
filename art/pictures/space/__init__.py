"""Open space: its sky, the station and what drifts there."""

from pictures.space import obstacles, sky, station

PICTURES = sky.PICTURES | station.PICTURES | obstacles.PICTURES
