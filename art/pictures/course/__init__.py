"""What the courses of all three worlds share."""

from pictures.course import black_hole

PICTURES = black_hole.PICTURES
