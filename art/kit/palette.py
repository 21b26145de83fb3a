"""The one palette of the game. Shades lean to violet and lights to warm white."""

from typing import NamedTuple


class Material(NamedTuple):
    light: str
    base: str
    shade: str


INK = "#120f24"
WHITE = "#ffffff"

PEARL = Material("#ffffff", "#eef1f8", "#aab2d5")
STEEL = Material("#f0f5ff", "#b4c0d9", "#7580ab")
IRON = Material("#8d96b8", "#59618a", "#383c62")
COAL = Material("#5a5c85", "#30304f", "#1e1c36")
RED = Material("#ff8f7a", "#ea3a45", "#a31d47")
ORANGE = Material("#ffc670", "#ff8a26", "#d1502a")
GOLD = Material("#fff5b0", "#ffcd38", "#dd8c22")
GREEN = Material("#d6ff8f", "#7fdb3f", "#379c4a")
LEAF = Material("#7fd67a", "#35a05a", "#1e6650")
CYAN = Material("#dcfdff", "#4fdcf5", "#2391cf")
BLUE = Material("#8fc2ff", "#3d7bf0", "#2a47ad")
VIOLET = Material("#cfa6ff", "#9257e8", "#5a33a8")
PINK = Material("#ffd0e2", "#ff7fb0", "#cc4489")
BONE = Material("#fffdf2", "#f1e4c6", "#b9a08f")
SAND = Material("#fbe6b0", "#e2ba72", "#b0814f")
WOOD = Material("#d99c5f", "#a5653b", "#6b3a30")
ROCK = Material("#cbbdb8", "#94858c", "#5e5169")

# Backdrops keep to one of these ramps, darkest first, so that whatever can hurt stands out.
BASE_TONES = ("#0a1022", "#111b35", "#182747", "#21355c", "#2d4874", "#406190", "#6389b8")
METRO_TONES = ("#170e16", "#26161d", "#3a2225", "#52312c", "#6e4535", "#8f6042", "#b88756")
SPACE_TONES = ("#0b0820", "#150e35", "#21154d", "#321e68", "#492b86", "#6840a6", "#9468cc")


def mix(first, second, share):
    """The colour that lies `share` of the way from the first to the second."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def dimmed(material, share=0.35):
    """The material in shadow: a far limb, a lamp that is off, a locked button."""
    return Material(*(mix(tone, INK, share) for tone in material))


def tones(ramp, index):
    """A material from one tone of a backdrop's ramp and its two neighbours."""
    return Material(ramp[index + 1], ramp[index], ramp[index - 1])
