"""Pictures of pictures, for judging them by eye."""

from PIL import Image, ImageDraw

from pipeline import catalogue, drawings

GROUND = "#161c2e"
CELL = "#222b45"
SHEET_WIDTH = 1900
GAP = 10
LABEL_HEIGHT = 14
# The wide screen shows this much to the left of the content area.
SIDE_MARGIN = 48


def sheet(chosen):
    """Lays the drawings out in rows, each on a cell that shows its bounds."""
    images = drawings.in_parallel(drawings.Drawing.image, chosen)
    measure = ImageDraw.Draw(Image.new("RGB", (1, 1))).textlength
    cells = []
    x, y, bottom = GAP, GAP, 0
    for drawing, image in zip(chosen, images):
        width = max(image.width, int(measure(drawing.name)))
        if x + width > SHEET_WIDTH:
            x, y = GAP, bottom
        cells.append((drawing.name, image, x, y))
        x += width + GAP
        bottom = max(bottom, y + image.height + LABEL_HEIGHT + GAP)

    page = Image.new("RGBA", (SHEET_WIDTH, bottom), GROUND)
    for name, image, x, y in cells:
        page.paste(Image.alpha_composite(Image.new("RGBA", image.size, CELL), image), (x, y))
        ImageDraw.Draw(page).text((x, y + image.height + 2), name, fill="white")
    return page


def scene(placements):
    """Draws "name@x,y" or "name@x,y,angle" placements in order on the wide screen."""
    known = {drawing.name: drawing for drawing in drawings.discover()}
    screen = Image.new("RGBA", [side * drawings.DENSITY for side in catalogue.FULL_SCREEN], GROUND)
    for placement in placements:
        name, numbers = placement.split("@")
        x, y, *angle = map(float, numbers.split(","))
        image = known[name].image()
        if angle:
            image = image.rotate(-angle[0], Image.BICUBIC, expand=True)
        left = round((x + SIDE_MARGIN) * drawings.DENSITY - image.width / 2)
        top = round(y * drawings.DENSITY - image.height / 2)
        screen.alpha_composite(image, (left, top))
    return screen
