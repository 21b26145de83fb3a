"""What the courses of all three worlds share."""

from pictures.course import black_hole, bombs, consoles, phone, pickups, rail

PICTURES = (black_hole.PICTURES | bombs.PICTURES | consoles.PICTURES | phone.PICTURES
            | pickups.PICTURES | rail.PICTURES)
