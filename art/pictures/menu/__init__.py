"""The menus' backdrops, the result pictures, and the buttons that every scene shares."""

from pictures.menu import baby, backdrops, buttons, challenges, results, worlds

PICTURES = (baby.PICTURES | backdrops.PICTURES | buttons.PICTURES | challenges.PICTURES
            | results.PICTURES | worlds.PICTURES)
