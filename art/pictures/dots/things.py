"""The guide pictures that are built from their dots: a crate, a bomb and a train."""

from kit import (arc, box, circle, clipped, fill, glow, lamp, lettering, linear, placed, polygon,
                 rivets, solid, star, stripes, stroke)
from kit.palette import (BLUE, BONE, COAL, CYAN, GOLD, INK, IRON, ORANGE, PEARL, RED, SAND, STEEL,
                         WHITE, WOOD, dimmed)
from pictures.ship import alien

LINE = 3
BALL = (225, 186, 110)  # The circle on which the bomb's dots lie, apart from its cap's.


def _on_face(drawing, origin, across, down):
    """Lays a drawing of 100 x 100 on the parallelogram with these three corners."""
    axes = " ".join(str((end[i] - origin[i]) / 100) for end in (across, down) for i in (0, 1))
    return f'<g transform="matrix({axes} {origin[0]} {origin[1]})">{drawing}</g>'


def _crate_face(shadow, emblem):
    wood, frame, steel = (dimmed(material, shadow) for material in (WOOD, SAND, STEEL))
    grain = stroke("M6 22v20M11 50v26M8 58v9", wood.shade, 0.7)
    planks = "".join(placed(solid(box(0, 0, 17, 100), wood, grain, depth=2, outline=1), 7.5
                            + 17 * i)
                     for i in range(5))
    batten = solid(box(0, 0, 100, 13), frame, stroke("M30 5h24M46 8.5h24", frame.shade, 0.6),
                   depth=2)
    bracket = (solid(polygon([(0, 0), (25, 0), (25, 13), (13, 13), (13, 25), (0, 25)], 1), steel,
                     depth=1.6)
               + rivets([(6.5, 6.5), (19, 6.5), (6.5, 19)], 1.5, steel))
    corners = ((0, 0, 0), (100, 0, 90), (100, 100, 180), (0, 100, 270))
    return (planks + fill("M13 13H87V18H17V87H13Z", INK, 0.3) + emblem
            + "".join(placed(piece, *corner) for piece in (batten, bracket) for corner in corners))


def crate(dots):
    back_left, back_right, _, foot_right, foot_left, left = dots
    right = (foot_right[0], left[1])
    badge = (solid(circle(50, 50, 28), BLUE, depth=2.5)
             + stroke(circle(50, 50, 25), PEARL.base, 1.4)
             + placed(alien.head(), 49.5, 54, scale=1.2))
    arrows = fill("M36 28l12 18h-7v24h-10v-24h-7ZM66 28l12 18h-7v24h-10v-24h-7Z", BONE.shade, 0.8)
    return (_on_face(_crate_face(0.08, stripes(13, 38, 74, 26, 20)), back_left, back_right, left)
            + _on_face(_crate_face(0.38, arrows), right, back_right, foot_right)
            + _on_face(_crate_face(0, badge), left, right, foot_left)
            + stroke(polygon(dots), INK, LINE + 1))


def _jolly_roger():
    bone = solid("M-44 -4H44A7 7 0 1 1 54 0A7 7 0 1 1 44 4H-44A7 7 0 1 1 -54 0A7 7 0 1 1 -44 -4Z",
                 BONE, depth=2.5, outline=2.4)
    face = (fill("M-22 -9L-4 -2Q-5 9 -14 9T-22 -9ZM22 -9L4 -2Q5 9 14 9T22 -9ZM0 9l4 8h-8Z", INK)
            + stroke("M-6 24v8M0 24v8M6 24v8", INK, 2) + lamp(-13, 2, 2.2, RED)
            + lamp(13, 2, 2.2, RED))
    skull = "M-15 19C-42 12 -34 -33 0 -33S42 12 15 19V27Q15 32 10 32H-10Q-15 32 -15 27Z"
    return (placed(bone, 0, 8, 32) + placed(bone, 0, 8, -32)
            + solid(skull, BONE, face, depth=4, outline=2.4))


def bomb(dots):
    cap, left, right = polygon(dots[1:5], 4), dots[2], dots[3]
    x, y, radius = BALL
    mouth = ((left[0] + right[0]) / 2, (left[1] + right[1]) / 2)
    fuse = f"M{mouth[0] - 4} {mouth[1] + 4}q22 -30 42 -22t34 -12"
    spark = (mouth[0] + 72, mouth[1] - 30)
    belt = (solid(f"M{x - 130} {y + 22}q110 90 260 10v30q-150 80 -260 -10Z", RED, depth=5,
                  outline=LINE)
            + rivets([(x - 84, y + 66), (x - 44, y + 78), (x, y + 82), (x + 44, y + 78),
                      (x + 84, y + 67)], 3.4))
    shine = (glow(x - 40, y - 45, 95, IRON.light, 0.55)
             + stroke(arc(x, y, 92, 205, 245), WHITE, 9, 0.85)
             + stroke(arc(x, y, 92, 193, 194), WHITE, 9, 0.85))
    return (stroke(fuse, INK, 12) + stroke(fuse, SAND.base, 7) + stroke(fuse, SAND.light, 2)
            + solid(cap, GOLD, placed(stripes(-50, 8, 100, 13, 16), *mouth, 40), depth=6,
                    outline=LINE)
            + solid(circle(x, y, radius), IRON, shine + belt, depth=18, outline=LINE + 1)
            + placed(_jolly_roger(), x, y - 6, -8, 1.2)
            + solid(star(*spark, 25, 12, 8), ORANGE, outline=2)
            + fill(star(*spark, 16, 7, 8), GOLD.base)
            + fill(circle(*spark, 6), WHITE))


def _carriages(top, tail_top, tail_foot, foot):
    """The train's side, in perspective."""
    def patch(near, far, upper, lower, rounding=0):
        def at(along, down):
            high = [a + (b - a) * along for a, b in zip(top, tail_top)]
            low = [a + (b - a) * along for a, b in zip(foot, tail_foot)]
            return high[0] + (low[0] - high[0]) * down, high[1] + (low[1] - high[1]) * down
        return polygon([at(near, upper), at(far, upper), at(far, lower), at(near, lower)], rounding)

    def pane(near, far):
        return solid(patch(near, far, 0.24, 0.52, 4), GOLD, depth=3, outline=2.2)

    doors = "".join(solid(patch(near, far, 0.17, 0.88, 3), IRON, outline=2.2)
                    + pane(near + 0.025, far - 0.025)
                    for near, far in ((0.3, 0.42), (0.73, 0.82)))
    return (solid(patch(-0.2, 1.1, -0.1, 0.11), IRON, outline=2)
            + solid(patch(-0.2, 1.1, 0.6, 0.72), dimmed(RED, 0.12), outline=2)
            + solid(patch(-0.2, 1.1, 0.88, 1.1), COAL, outline=2)
            + pane(0.13, 0.26) + pane(0.46, 0.58) + pane(0.85, 0.91) + pane(0.935, 0.98) + doors
            + solid(patch(0.63, 0.68, -0.1, 1.1), COAL, outline=2))


def _cab(outline):
    screen = box(82, 92, 136, 76, 16)
    driver = (solid(box(128, 152, 44, 30, 14), ORANGE, outline=2)
              + placed(alien.head(), 149, 136, scale=1.9)
              + stroke("M84 140L124 90", WHITE, 9, 0.3) + stroke("M186 170L222 126", WHITE, 4, 0.3))
    lights = "".join(solid(circle(x, 206, 16), STEEL, outline=2.4) + lamp(x, 206, 10.5, GOLD)
                     for x in (96, 204))
    return solid(outline, PEARL, (
        solid("M40 176Q150 190 260 176V232H40Z", RED, depth=5, outline=2.4)
        + solid(box(40, 232, 220, 30), IRON, outline=2.4)
        + fill(screen, linear(BLUE.shade, CYAN.shade, CYAN.base)) + clipped(driver, screen)
        + stroke(screen, INK, 4) + solid(box(110, 58, 80, 24, 6), COAL, outline=2.4)
        + lettering("METRO", 150, 70, 18, GOLD.base) + lights
        + stroke("M130 198h40M130 207h40M130 216h40", INK, 3.4)), depth=8, outline=LINE + 1)


def train(dots):
    roof_left, roof_right, _, tail_top, tail_foot, _ = dots[:6]
    foot_right, *plough, foot_left, waist, brow = dots[6:]
    middle = roof_left[0] + roof_right[0]
    front = [roof_left, roof_right, *((middle - x, y) for x, y in (brow, waist)), foot_right,
             foot_left,
             waist, brow]
    guard = polygon([foot_left, foot_right, *plough], 3)
    side = _carriages(roof_right, tail_top, tail_foot, (roof_right[0] + 18, foot_right[1] + 5))
    return (solid(polygon(dots[1:7] + [roof_left], 4), STEEL, side, outline=LINE + 1)
            + solid(guard, GOLD, stripes(50, 248, 200, 36, 28), outline=LINE + 1)
            + _cab(polygon(front, 12)))


SUBJECTS = {"boxFinished": crate, "bombFinished": bomb, "metroFinished": train}
