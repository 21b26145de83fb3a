"""The rooms of the base."""

from pictures.base import outside, rooms
from pictures.base.hall import hall


def observation_deck():
    view = (outside.sky(4) + outside.ringed_planet(282, 112, 36) + outside.ridge(1, 152, 3)
            + outside.ridge(2, 178, 2) + outside.outpost(130))
    return hall(outside.window(54, 522, view) + outside.mullion(196) + outside.mullion(380))


PICTURES = {
    "tutorial": lambda: hall(rooms.training()),
    "base1": lambda: hall(rooms.hangar()),
    "base2": lambda: hall(rooms.laboratory()),
    "base3": lambda: hall(rooms.control_room()),
    "base4": observation_deck,
    "base5": lambda: hall(rooms.greenhouse()),
    "base6": lambda: hall(rooms.reactor()),
}
