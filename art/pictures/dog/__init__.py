"""The Dog and its weapons."""

from pictures.dog import body, weapons

PICTURES = body.PICTURES | weapons.PICTURES
