"""The Skull and its weapons."""

from pictures.skull import body, weapons

PICTURES = body.PICTURES | weapons.PICTURES
