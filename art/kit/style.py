"""The look of the game: inked, cel-shaded solids lit from the upper left, and things that glow."""

from xml.sax.saxutils import escape

from kit.geometry import circle, ellipse, polygon, star
from kit.layout import clipped, placed
from kit.paint import define, fill, fill_outside, linear, radial, stroke
from kit.palette import GOLD, INK, ORANGE, STEEL, WHITE, mix, tones


def solid(shape, material, details="", depth=3, outline=1.3, ink=INK):
    """A shape with a lit rim, a shadow `depth` deep, details clipped to it, and an outline."""
    rim = outline / 2 + min(depth * 0.4, 1.8)
    body = linear(mix(material.base, material.light, 0.25), material.base,
                  mix(material.base, material.shade, 0.25), to=(0.4, 1))
    surface = (placed(fill_outside(shape, material.light), rim * 0.7, rim)
               + placed(fill_outside(shape, material.shade), -depth * 0.7, -depth) + details)
    return fill(shape, body) + clipped(surface, shape) + stroke(shape, ink, outline)


def scenery(ramp, shape, tone, details="", depth=2.5):
    """A solid in one tone of a backdrop's ramp, with a softer outline than what can be hit."""
    return solid(shape, tones(ramp, tone), details, depth, outline=1.1, ink=ramp[0])


def _filtered(drawing, steps):
    effect = define("filter", 'filterUnits="userSpaceOnUse" x="-700" y="-700" width="1400" '
                              'height="1400" color-interpolation-filters="sRGB"', steps)
    return f'{effect.markup}<g filter="{effect.url}">{drawing}</g>'


def inked(drawing, width=1.2, ink=INK):
    """Adds the heavier line round a whole figure. Glows go on afterwards, or they get one too."""
    return _filtered(drawing, (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width * 0.8}"/>'
        '<feComponentTransfer result="grown"><feFuncA type="linear" slope="7" intercept="-0.3"/>'
        f'</feComponentTransfer><feFlood flood-color="{ink}"/>'
        '<feComposite in2="grown" operator="in"/><feComposite in="SourceGraphic"/>'))


def blurred(drawing, amount):
    return _filtered(drawing, f'<feGaussianBlur stdDeviation="{amount}"/>')


def glow(x, y, radius, colour, strength=0.8, squash=1):
    """A halo that has faded out entirely at `radius`, so the picture's edge need not cut it."""
    falloff = radial(*((colour, strength * share) for share in (1, 0.7, 0.33, 0.1, 0)))
    return fill(ellipse(x, y, radius, radius * squash), falloff)


def lamp(x, y, radius, material):
    return (fill(circle(x, y, radius + 0.9), INK) + glow(x, y, radius * 2.8, material.base)
            + fill(circle(x, y, radius), radial(WHITE, material.light, material.base,
                                                centre=(0.4, 0.38), radius=0.6)))


def glint(x, y, radius, colour=WHITE):
    return fill(star(x, y, radius, radius * 0.22, tips=4), colour)


def rivets(points, radius=1.4, material=STEEL):
    return "".join(fill(circle(x, y, radius + 0.6), INK, 0.75)
                   + fill(circle(x, y, radius), material.base)
                   + fill(circle(x - radius / 4, y - radius / 4, radius / 2), material.light)
                   for x, y in points)


def stripes(left, top, width, height, pitch=10, colours=(GOLD.base, INK)):
    """A band of slanting warning stripes."""
    right, bottom, half = left + width, top + height, pitch / 2
    band = polygon([(left, top), (right, top), (right, bottom), (left, bottom)])
    starts = (left + i * pitch for i in range(int((width + height) / pitch) + 1))
    bars = "".join(polygon([(x, top), (x + half, top), (x + half - height, bottom),
                            (x - height, bottom)]) for x in starts)
    return fill(band, colours[0]) + clipped(fill(bars, colours[1]), band)


def flame(length, width, material=ORANGE, flicker=0):
    """A jet that leaves the origin to the left; `flicker`, from -1 to 1, bends its tongues."""
    sway = flicker * 0.22
    tongue = (f"M0 -0.7C-0.15 -1.1 -0.4 -1.05 {-0.72 - sway} -0.72L-0.55 -0.45"
              f"Q-0.8 -0.3 -1 {sway}Q-0.8 0.35 -0.55 0.45L{-0.72 + sway} 0.72"
              "C-0.4 1.05 -0.15 1.1 0 0.7Z")
    layers = ((material.shade, 1), (material.base, 0.84), (material.light, 0.62), (WHITE, 0.4))
    return "".join(placed(fill(tongue, colour), scale=(length * size, width / 2 * size))
                   for colour, size in layers)


def lettering(text, x, y, size, paint=WHITE, outline=0, weight=800):
    """Dosis, with its capitals centred on x, y."""
    value, markup = (paint, "") if isinstance(paint, str) else paint
    return (f'{markup}<text x="{x}" y="{y + size * 0.365}" font-family="Dosis" '
            f'font-size="{size}" font-weight="{weight}" text-anchor="middle" fill="{value}" '
            f'stroke="{INK}" stroke-width="{2 * outline}" paint-order="stroke">'
            f'{escape(text)}</text>')


def toned(drawing, ramp, colour=0.15):
    """Turns a drawing into scenery: the tones of a backdrop's ramp, and a share of its colour."""
    channels = zip(*(bytes.fromhex(tone[1:]) for tone in ramp))
    tables = "".join(f'<feFunc{name} type="table" '
                     f'tableValues="{" ".join(f"{value / 255:.3f}" for value in values)}"/>'
                     for name, values in zip("RGB", channels))
    return _filtered(drawing, (
        f'<feColorMatrix type="saturate" values="0"/><feComponentTransfer>{tables}'
        '</feComponentTransfer><feComposite in2="SourceGraphic" operator="arithmetic" '
        f'k2="{1 - colour}" k3="{colour}"/>'))
