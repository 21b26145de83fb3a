"""The metro's backdrop."""

from pictures.metro import shell, station

PICTURES = {
    "preTerra2": lambda: shell.station(station.concourse()),
    "preTerra3": lambda: shell.station(station.platform()),
    "preTerra4": lambda: shell.station(station.shops()),
}
