"""Contact sheets: each stage bare, with its hotspots and the safe area, beside itself with every layer on."""

from PIL import Image, ImageDraw, ImageFont, ImageOps

from .film import Video
from .geometry import WHOLE, Rect
from .project import DENSITY, FRAME, SAFE_AREA, SMALLEST_HOTSPOT, WORK

SAFE = Rect.centred(0, 0, *SAFE_AREA)
_STAGES_A_SHEET = 4
_THUMBNAIL = (175, 130)
_GREY = (70, 74, 82, 255)


def _font():
    return ImageFont.truetype("DejaVuSans.ttf", 11)


def pressable_areas(definition):
    """(ID, rectangle) of every prop that takes presses."""
    for prop in definition["props"]:
        visual = prop.get("visual", {})
        shape = visual.get("hotspot", {**visual, "x": 0, "y": 0})
        if not prop.get("isScenery") and "width" in shape and "height" in shape:
            yield prop["id"], Rect.centred(visual.get("x", 0) + shape.get("x", 0), visual.get("y", 0) + shape.get("y", 0),
                                           shape["width"], shape["height"])


def is_within_reach(area):
    reachable = area & SAFE
    return min(reachable.width, reachable.height) >= min(area.width, area.height, SMALLEST_HOTSPOT) * 0.7


def _composed(previews):
    image = Image.new("RGBA", WHOLE.size_in_pixels(DENSITY), _GREY)
    for cut in previews:
        rows, columns = cut.rect.slices(DENSITY)
        image.paste(cut.image, (columns.start, rows.start), cut.image if cut.image.mode == "RGBA" else None)
    return image.convert("RGB")


def _annotated(image, name, definition):
    image = image.resize(FRAME, Image.LANCZOS)
    pen, font = ImageDraw.Draw(image), _font()
    for label, area, colour in [(name, SAFE, "white"), *((*each, "lime") for each in pressable_areas(definition))]:
        rows, columns = area.slices(1)
        pen.rectangle((columns.start, rows.start, columns.stop, rows.stop), outline=colour)
        pen.text((columns.start + 2, rows.start), label, colour, font, stroke_width=1, stroke_fill="black")
    return image


def _grid(cells, size, columns):
    sheet = Image.new("RGB", (size[0] * columns, size[1] * -(-len(cells) // columns)), _GREY)
    for index, cell in enumerate(cells):
        sheet.paste(cell, (index % columns * size[0], index // columns * size[1]))
    return sheet


def _thumbnail(label, image):
    image = image.poster if isinstance(image, Video) else image
    cell = Image.new("RGBA", _THUMBNAIL, _GREY)
    cell.alpha_composite(ImageOps.contain(image.convert("RGBA"), (_THUMBNAIL[0] - 4, _THUMBNAIL[1] - 16)), (2, 14))
    ImageDraw.Draw(cell).text((2, 0), label, "white", _font())
    return cell


def write(location, stages, pictures):
    """Writes the sheets and returns their paths. `stages` holds pairs of what was built and its definition."""
    folder = WORK / "sheets" / location
    folder.mkdir(parents=True, exist_ok=True)
    cells, sheets = [], {}
    for built, definition in stages:
        dressed = _composed(built.previews)
        dressed.save(folder / f"{built.target.name}.jpg", quality=90)
        cells += [_annotated(_composed(built.previews[:1]), built.target.name, definition), dressed.resize(FRAME, Image.LANCZOS)]
    for number, start in enumerate(range(0, len(cells), 2 * _STAGES_A_SHEET), 1):
        sheets[f"sheet{number}.jpg"] = _grid(cells[start:start + 2 * _STAGES_A_SHEET], FRAME, 2)
    if pictures:
        thumbnails = [_thumbnail(built.target.name, next(iter(built.pictures.values()))) for built in pictures]
        sheets["pictures.jpg"] = _grid(thumbnails, _THUMBNAIL, 8)
    for name, sheet in sheets.items():
        sheet.save(folder / name, quality=90)
    return [folder / name for name in sheets]
