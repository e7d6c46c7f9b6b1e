"""Where things are, and the fixed measures of a picture."""

import hashlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "art"
KIT = ART / "kit"
WORK = ROOT / "build" / "art"

FRAME = (700, 360)  # a full picture, in units
SAFE_AREA = (480, 320)  # what every window shows of it
DENSITY = 2  # pixels a unit, in the files that are committed
SMALLEST_HOTSPOT = 22


class ArtError(Exception):
    """A fault in a scene or manifest: shown to the author without a traceback."""


def digest(*parts):
    hasher = hashlib.sha1()
    for part in parts:
        hasher.update(part if isinstance(part, bytes) else repr(part).encode())
    return hasher.hexdigest()[:16]


def on_disk(path):
    """The file behind a picture's name: key.png is stored as key@2x.png. A video keeps its name."""
    path = Path(path)
    return path if path.suffix == ".ogv" else path.with_name(f"{path.stem}@{DENSITY}x{path.suffix}")
