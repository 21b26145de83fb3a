"""The rooms of the base."""

from pictures.base import outside
from pictures.base.hall import hall


def observation_deck():
    view = (outside.sky(4) + outside.ringed_planet(282, 112, 36) + outside.ridge(1, 152, 3)
            + outside.ridge(2, 178, 2) + outside.outpost(130))
    return hall(outside.window(54, 522, view) + outside.mullion(196) + outside.mullion(380))


PICTURES = {"base4": observation_deck}
