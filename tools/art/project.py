"""Where things are, and the fixed measures of a picture."""

import hashlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "art"
KIT = ART / "kit"
WORK = ROOT / "build" / "art"

FRAME = (700, 360)  # a full picture, in units
SAFE_AREA = (480, 320)  # what every window shows of it
SMALLEST_HOTSPOT = 22

# Pictures are cut at the density of the sharpest variant, and each coarser one is that picture scaled down, so that
# their positions and sizes agree by construction. The sharpest is WebP, which is a fraction of the size of JPEG and
# PNG at the same quality; the others keep the format that their name gives.
DENSITY = 4  # pixels a unit
VARIANTS = ((4, ".webp"), (2, None))
COARSE = 2  # the density of what is gone in a blink: an animation's frames, a video

# Part of every fingerprint. Raise it with any change of the tool that makes other pixels from the same sources.
RENDERING = 3


class ArtError(Exception):
    """A fault in a scene or manifest: shown to the author without a traceback."""


def digest(*parts):
    hasher = hashlib.sha1()
    for part in parts:
        hasher.update(part if isinstance(part, bytes) else repr(part).encode())
    return hasher.hexdigest()[:16]


def on_disk(path, density=COARSE):
    """The file behind a picture's name at a density: key.png is stored as key@2x.png and key@4x.webp. A video keeps
    its name."""
    path = Path(path)
    if path.suffix == ".ogv":
        return path
    suffix = dict(VARIANTS).get(density) or path.suffix
    return path.with_name(f"{path.stem}@{density}x{suffix}")


def variants(density):
    """The densities that are committed of a picture cut at `density`, sharpest first."""
    return [each for each, _ in VARIANTS if each <= density]
