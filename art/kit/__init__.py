"""The drawing kit. A drawing is a string of SVG elements, and `+` lays one over another."""

from kit import palette
from kit.geometry import (arc, blob, box, capsule, circle, ellipse, joint, polar, polygon,
                          polyline, star)
from kit.layout import clipped, faded, frames, mirrored, placed, scatter, turned
from kit.paint import fill, linear, radial, stroke
from kit.style import (blurred, flame, glint, glow, inked, lamp, lettering, rivets, scenery, solid,
                       stripes, toned)
