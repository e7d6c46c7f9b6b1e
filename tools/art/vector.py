"""Flat drawings: SVG text, rasterised once."""

import os
import subprocess
import threading
from dataclasses import dataclass

from PIL import Image

from .project import DENSITY, WORK, ArtError, digest


@dataclass(frozen=True)
class Drawing:
    text: str

    def rasterised(self, *options):
        """The path of a PNG made with these options of rsvg-convert."""
        path = WORK / "drawings" / f"{digest(self.text, options)}.png"
        if not path.exists():
            result = subprocess.run(["rsvg-convert", *options], input=self.text.encode(), capture_output=True)
            if result.returncode:
                raise ArtError(f"{result.stderr.decode().strip()}\nin {self.text[:200]}")
            path.parent.mkdir(parents=True, exist_ok=True)
            partial = path.with_suffix(f".{os.getpid()}-{threading.get_ident()}")
            partial.write_bytes(result.stdout)
            partial.replace(path)
        return path

    def as_decal(self):
        return self.rasterised("--width=1024", "--height=1024", "--keep-aspect-ratio")

    def image(self, size=None):
        """Stretched to `size` pixels; without one, an SVG unit is a unit of the screen."""
        options = [f"--width={size[0]}", f"--height={size[1]}"] if size else [f"--zoom={DENSITY}"]
        return Image.open(self.rasterised(*options)).convert("RGBA")
