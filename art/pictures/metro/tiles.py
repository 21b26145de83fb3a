"""The metro's backdrop: street, station, tunnel, and now and then the station again."""

from kit import box, clipped, fill, linear, placed, stripes
from kit.palette import GOLD, mix
from kit.palette import METRO_TONES as TONES
from pictures.metro import shell, station, tunnel
from pictures.metro.shell import HEIGHT, WIDTH, plate

PORTAL = WIDTH // 2


def _portal():
    """The pier that hides where station and tunnel meet."""
    stones = "".join(plate(box(-half, y, 2 * half, 23, 2), 4, depth=3)
                     for y, half in zip(range(0, 250, 23), (52, 44, 36) + (26, 31) * 4))
    dark = linear((TONES[0], 0), (TONES[0], 0.9), (TONES[0], 0), to=(1, 0))
    warning = stripes(-36, 258, 72, 12, 16, (mix(GOLD.shade, TONES[3], 0.4), TONES[1]))
    return (fill(box(-90, 0, 180, 290), dark) + stones + plate(box(-36, 252, 72, 38, 3), 3, warning)
            + shell.bulb(0, 127, 5))


def _joined(west, east):
    return west + clipped(east, box(PORTAL, 0, WIDTH, HEIGHT)) + placed(_portal(), PORTAL)


def departure():
    return _joined(shell.station(station.departures(134)), shell.tunnel(tunnel.signal(440)))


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
