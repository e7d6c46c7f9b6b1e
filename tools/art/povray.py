"""Runs POV-Ray. Every result is kept under the hash of all that went into it."""

import math
import os
import re
import shutil
import subprocess
import threading
import time
from collections import defaultdict
from dataclasses import dataclass, field, replace
from pathlib import Path

from . import exr, slots
from .geometry import WHOLE, Rect
from .project import COARSE, DENSITY, FRAME, KIT, WORK, ArtError, digest
from .vector import Drawing

_FONTS = Path("/usr/share/fonts/truetype")
_KEEP_OLD_RENDERS = 30 * 60  # seconds
_FEW_PIXELS = 80_000
_NOT_SCENERY = {".py", ".md", ".json"}


@dataclass(frozen=True)
class Quality:
    level: int  # what scenes see as Quality
    density: float
    options: tuple = ()


_SMOOTH = ("+A0.35", "+AM2", "+R2", "-J")
PROBE = Quality(0, 0.5)
DRAFT = Quality(1, 1)
FINAL = Quality(2, DENSITY, _SMOOTH)
MOVING = Quality(2, 1, _SMOOTH)  # for frames that are gone in a blink
SOFT = Quality(2, COARSE, _SMOOTH)  # for what is blurred anyway
SHADOWLESS = Quality(0, 1, ("+Q3",))
MATTE = Quality(0, DENSITY, ("+A0.9", "+AM2", "+R2", "-J", "+Q3"))


class World(str):
    """An object or point that is given in the scene's coordinates even though its stage has a frame."""


def literal(value):
    """A Python value in the scene language."""
    if isinstance(value, (tuple, list)):
        return f"<{', '.join(map(expression, value))}>"
    return f'"{value}"' if isinstance(value, str) else repr(float(value))


def expression(value):
    """Like literal(), but text is taken to be in the scene language already."""
    return value if isinstance(value, str) else literal(value)


@dataclass(frozen=True)
class Camera:
    """`angle` spans the picture's width. With `width` (metres) in its place, the view is orthographic."""

    at: object
    look: object
    angle: float = 70
    width: float = None
    frame: str = None

    def frame_of(self, thing=None):
        return f"transform {{ {self.frame if self.frame and not isinstance(thing, World) else 'scale 1'} }}"

    def placed(self, thing):
        return f"object {{ {thing} {self.frame_of(thing)} }}"

    def source(self, canvas):
        reach = self.width / 2 if self.width else math.tan(math.radians(self.angle / 2))
        return (f"Render_Camera({expression(self.at)}, {expression(self.look)}, {self.frame_of()}, "
                f"{reach}, {canvas.width / canvas.height}, {int(bool(self.width))})")


@dataclass(frozen=True)
class Shot:
    """All that decides the pixels of one render."""

    camera: Camera
    switches: dict = field(default_factory=dict)
    quality: Quality = FINAL
    canvas: Rect = WHOLE
    window: Rect = None  # the part of the canvas that is traced
    bounces: int = 1
    polish: int = 1  # multiplies the samples of indirect light
    light_from: "Shot" = None  # reuses that shot's radiosity
    extra: str = ""  # objects added to the scene
    unseen: str = None  # modifiers that take the scene out of sight, leaving `extra` on a clear background

    def but(self, **changes):
        return replace(self, **changes)

    def switched(self, switches):
        return replace(self, switches={**self.switches, **switches})


def sources_of(folder):
    """File name to content, for everything in a folder that a scene can read."""
    return {path.name: path.read_bytes() for path in sorted(folder.iterdir())
            if path.is_file() and path.suffix not in _NOT_SCENERY and not path.name.startswith(".")}


class Renderer:
    """Renders a location from a copy of its sources, so that they can be edited while it works."""

    def __init__(self, location, urgent):
        self.cpu_seconds = 0
        self._defaults = location.switches
        self._urgent = urgent
        self._locks = defaultdict(threading.Lock)
        self._failure = None
        sources = {**sources_of(KIT), **sources_of(location.folder)}
        macros = set(re.findall(r"#macro (\w+)", b"".join(sources.values()).decode(errors="ignore")))
        if taken := macros & location.switches.keys():
            raise ArtError(f"a switch cannot share its name with a macro: {', '.join(sorted(taken))}")
        self._folder = WORK / "renders" / location.name / digest(sources, location.decals)
        self._copy(sources, location.decals)
        self._forget_old_renders()

    def render(self, shot):
        """The shot's window, in linear light."""
        window = shot.window or shot.canvas
        return exr.read(self._traced(shot).with_suffix(".exr"), *window.slices(shot.quality.density, shot.canvas))

    def locate(self, shot, objects, points):
        """Where things appear on the screen: a list of positions for each object, then each point. See render.inc."""
        frame_of = shot.camera.frame_of
        lines = [f"Render_LocateObject(object {{ {thing} }}, {frame_of(thing)})" for thing in objects]
        lines += [f"Render_LocatePoint({expression(point)}, {frame_of(point)})" for point in points]
        report = "\n".join(["#fopen Render_Report concat(input_file_name, \".txt\") write", *lines,
                            "#fclose Render_Report"])
        traced = self._traced(shot.but(quality=PROBE, window=Rect(0, 0, 4, 4), extra=report))
        rows = [[float(word) * FRAME[0] for word in line.split()]
                for line in traced.with_suffix(".pov.txt").read_text().splitlines()]
        return [list(zip(row[::2], row[1::2])) for row in rows]

    def _copy(self, sources, decals):
        self._folder.mkdir(parents=True, exist_ok=True)
        ready = self._folder / "ready"
        if not ready.exists():
            drawings = {Path(name).stem: Drawing(content.decode()) for name, content in sources.items()
                        if name.endswith(".svg") and not re.search(rb"\$[a-z{]", content)}
            for name, content in sources.items():
                (self._folder / name).write_bytes(content)
            for name, drawing in {**drawings, **decals}.items():
                shutil.copy(drawing.as_decal(), self._folder / f"{name}.png")
            self._copy_fonts(b"".join(sources.values()))
        ready.touch()

    def _copy_fonts(self, text):
        """POV-Ray may not read the system's font folders, so the fonts that a scene names are brought to it."""
        for name in set(re.findall(rb'"([\w/-]+\.ttf)"', text)):
            copy = self._folder / name.decode()
            for font in _FONTS.rglob(copy.name):
                copy.parent.mkdir(parents=True, exist_ok=True)
                shutil.copy(font, copy)

    def _forget_old_renders(self):
        for folder in self._folder.parent.iterdir():
            if time.time() - folder.stat().st_mtime > _KEEP_OLD_RENDERS and folder != self._folder:
                shutil.rmtree(folder, ignore_errors=True)

    def _source(self, shot):
        switches = {**self._defaults, **shot.switches}
        lines = ["#version 3.7;", f"#declare Quality = {shot.quality.level};",
                 *(f"#declare {name} = {literal(value)};" for name, value in sorted(switches.items())),
                 '#include "render.inc"',
                 f"Render_Settings({shot.bounces if shot.quality.level else 0}, {shot.polish})"]
        if shot.unseen:
            lines += ["union {", '#include "scene.pov"', f"sphere {{ -y * 99, 0.001 }} {shot.unseen} }}"]
        else:
            lines += ['#include "scene.pov"', "#ifdef (Atmosphere) Atmosphere() #end"]
        return "\n".join([*lines, shot.camera.source(shot.canvas), shot.extra, ""])

    @staticmethod
    def _options(shot):
        width, height = shot.canvas.size_in_pixels(shot.quality.density)
        # One thread: with more, radiosity gathers its samples in an order that varies, and so do the pixels.
        options = [f"+W{width}", f"+H{height}", "+WT1", *shot.quality.options]
        if shot.window:
            rows, columns = shot.window.slices(shot.quality.density, shot.canvas)
            # A start of 1 would be read as a fraction: the far edge.
            options += [f"+SR{rows.start + 1 if rows.start else 0}", f"+ER{rows.stop}",
                        f"+SC{columns.start + 1 if columns.start else 0}", f"+EC{columns.stop}"]
        return options + (["+UA"] if shot.unseen else [])

    def _traced(self, shot):
        """The path, less its suffix, of the shot's results."""
        source, options = self._source(shot), self._options(shot)
        if shot.light_from:
            options += ["+RFI", f"Radiosity_File_Name={self._traced(shot.light_from).name}.light"]
        name = "r" + digest(source, options)
        if not shot.light_from and not shot.window and shot.quality.level:
            options += ["+RFO", f"Radiosity_File_Name={name}.light"]
        result = self._folder / name
        with self._locks[name]:
            if not result.with_suffix(".exr").exists():
                result.with_suffix(".pov").write_text(source)
                pixels = math.prod((shot.window or shot.canvas).size_in_pixels(shot.quality.density))
                is_long = pixels > _FEW_PIXELS and shot.quality.level > 0
                self._run([f"{name}.pov", f"+O{name}-partial.exr", "+FE", "-D", "-V", *options], is_long)
                (self._folder / f"{name}-partial.exr").replace(result.with_suffix(".exr"))
        return result

    def _run(self, arguments, is_long):
        with slots.slot(slots.URGENT if self._urgent else slots.LONG if is_long else slots.SHORT):
            if self._failure:
                raise self._failure
            process = subprocess.Popen(["nice", "-n", "5" if self._urgent else "12", "povray", *arguments],
                                       cwd=self._folder, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
            with process.stderr:
                log = process.stderr.read().decode(errors="replace")
            _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
        self.cpu_seconds += usage.ru_utime + usage.ru_stime
        if process.returncode:
            complaint = log.partition("[Parsing...]")[2].lstrip(" =\n") or log
            self._failure = ArtError("\n".join([f"in {self._folder / arguments[0]}:", *complaint.splitlines()[-12:]]))
            raise self._failure
