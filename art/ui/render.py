#!/usr/bin/python3
"""Renders the interface theme into mivra/assets/images. README.md describes the theme."""

import io
import subprocess
from pathlib import Path

from PIL import Image

SOURCES = Path(__file__).resolve().parent
IMAGES = SOURCES.parents[1] / "mivra/assets/images"
GAME_IMAGES = SOURCES.parents[1] / "game/images"
GAME_FOLDERS = ("locations/", "frontend/", "controls/")
MASKS = {"photoAlbum/mask"}
THEME = "tarrowby"
IVORY, INK = "#f3ead6", "#1c1712"

HUD_BUTTONS = {
    "camera": "camera",
    "photoAlbum-closed": "albumClosed",
    "photoAlbum-open": "albumOpen",
    "locations": "map",
    "hints": "bulb",
    "menu": "menu",
    "back": "back",
    "inventory-closed": "satchelClosed",
    "inventory-open": "satchelOpen",
    "reset": "reset",
}

BARE_GLYPHS = {
    "photoAlbum/button-clear-default": "eraser",
    "photoAlbum/button-close-default": "cross",
    "photoAlbum/button-delete-default": "bin",
    "photoAlbum/button-edit-default": "pen",
    "photoAlbum/button-popout-default": "arrow",
    "photoAlbum/button-rotate-default": "rotate",
    "photoAlbum/button-scale-default": "resize",
    "hints/button-popout-default": "arrow",
}


def render(svg, name):
    png = subprocess.check_output(["rsvg-convert", "--zoom", "4"], input=svg.encode())
    target = (GAME_IMAGES if name.startswith(GAME_FOLDERS) else IMAGES) / f"{name}@4x.png"
    target.parent.mkdir(parents=True, exist_ok=True)
    if name in MASKS:
        Image.open(io.BytesIO(png)).convert("L").save(target.with_suffix(".jpg"), quality=100)
    else:
        target.write_bytes(png)


def icon(glyph, size, plate=None, colour=IVORY, stroke=1.8):
    """A glyph on its plate, or alone and cropped to fill the picture."""
    symbols = (SOURCES / "symbols.svg").read_text()
    view = "0 0 48 48" if plate else "10 10 28 28"
    backing = f'<use href="#{plate}"/>' if plate else ""
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="{view}">
        {symbols}{backing}
        <use href="#{glyph}" fill="none" stroke="{colour}" stroke-width="{stroke}"
             stroke-linecap="round" stroke-linejoin="round"/></svg>"""


def main():
    for button, glyph in HUD_BUTTONS.items():
        render(icon(glyph, 40, "glassPlate"), f"hud/{THEME}/button-{button}-default")
        render(icon(glyph, 40, "brassPlate", INK), f"hud/{THEME}/button-{button}-over")
    for name, glyph in BARE_GLYPHS.items():
        render(icon(glyph, 24, stroke=2.1), name)
    render(icon("cross", 32, "glassPlate"), "flyers/button-close")
    render(icon("alert", 10, "brassPlate", INK), f"hud/{THEME}/icon-newLocation")
    render(icon("lens", 10, stroke=3.2), f"inventory/{THEME}/icon-examine")
    for drawing in sorted(SOURCES.glob("*/**/*.svg")):
        render(drawing.read_text(), drawing.relative_to(SOURCES).with_suffix("").as_posix())


if __name__ == "__main__":
    main()
