"""The player's ship, its shield and its pilot."""

from pictures.ship import alien, saucer, shield

PICTURES = saucer.PICTURES | shield.PICTURES | alien.PICTURES
