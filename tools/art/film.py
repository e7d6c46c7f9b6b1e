"""Videos: one still from the scene, set in motion by the manifest's own function and encoded as Theora."""

import subprocess
from dataclasses import dataclass, field
from tempfile import NamedTemporaryFile

from PIL import Image

from .pictures import Photograph
from .project import COARSE, DENSITY, ArtError

FRAMES_A_SECOND = 24
_QUALITY = 8  # of 10


@dataclass
class Video:
    data: bytes
    poster: Image.Image


@dataclass
class Film:
    still: Photograph
    animate: object = field(repr=False)
    code: str

    def make(self, renderer, quality):
        still = self.still.make(renderer, quality).convert("RGB").reduce(DENSITY // COARSE)
        return Video(_encoded(iter(self.animate(still))), still)


def _encoded(frames):
    first = next(frames)
    with NamedTemporaryFile(suffix=".ogv") as file:
        source = f"-f rawvideo -pix_fmt rgb24 -s {first.width}x{first.height} -r {FRAMES_A_SECOND} -i -"
        codec = f"-c:v libtheora -q:v {_QUALITY} -pix_fmt yuv420p -fflags +bitexact"
        with subprocess.Popen(f"ffmpeg -v error -y {source} {codec}".split() + [file.name], stdin=subprocess.PIPE) as encoder:
            encoder.stdin.write(first.tobytes())
            for frame in frames:
                encoder.stdin.write(frame.tobytes())
        if encoder.returncode:
            raise ArtError("ffmpeg could not encode the film")
        return file.read()
