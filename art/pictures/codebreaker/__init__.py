"""The vault lock of the codebreaker."""

from pictures.codebreaker import console, controls

PICTURES = console.PICTURES | controls.PICTURES
