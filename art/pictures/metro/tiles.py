"""The metro's backdrop: street, station, tunnel, and now and then the station again."""

from kit import box, clipped, placed
from pictures.metro import shell, station, tunnel
from pictures.metro.shell import HEIGHT, WIDTH, plate

PORTAL = WIDTH // 2


def _portal():
    """The pier that hides where station and tunnel meet."""
    stones = "".join(plate(box(-half, y, 2 * half, 23, 2), 2, depth=3)
                     for y, half in zip(range(0, 250, 23), (52, 42, 32) + (22, 26) * 4))
    return (shell.cast_shadow(80) + stones + plate(box(-31, 252, 62, 38, 3), 2)
            + tunnel.caged_lamp(0, 127))


def _joined(west, east):
    return west + clipped(east, box(PORTAL, 0, WIDTH, HEIGHT)) + placed(_portal(), PORTAL)


def departure():
    return _joined(shell.station(station.departures(134)), shell.tunnel(tunnel.bend_marker(440)))


def arrival():
    return _joined(shell.tunnel(tunnel.ladder(130)), shell.station(station.tickets(440)))


PICTURES = {
    "preTerra2": lambda: shell.station(station.concourse()),
    "preTerra3": lambda: shell.station(station.platform()),
    "preTerra4": lambda: shell.station(station.shops()),
    "preTerra5": departure,
    "terra1": lambda: shell.tunnel(tunnel.junction()),
    "terra2": lambda: shell.tunnel(tunnel.pump_room()),
    "terra3": lambda: shell.tunnel(tunnel.hideout()),
    "terraTransition": arrival,
}
