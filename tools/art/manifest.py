"""The words that art/<location>/manifest.py is written in. docs/art.md explains them.

Throughout, a Capitalised keyword is a switch of the scene, and any other goes into the prop's definition.
"""

import inspect
import math
import re
import string
import sys
from collections import Counter
from dataclasses import dataclass, field, replace
from pathlib import Path

from . import pictures, props
from .film import Film
from .geometry import WHOLE, Rect
from .povray import Camera, World, expression, literal, sources_of
from .project import ART, DENSITY, FRAME, KIT, RENDERING, ArtError, digest
from .vector import Drawing
from .view import is_on_screen

sys.path += [str(KIT), str(ART)]  # a manifest may `import plates` from the kit, or `from hospital import drawings`

_SHIMMER = 0.3  # the opacity of the animation that plays over a portal's view


def panel(centre, width, facing=(0, 0, -1), distance=None, flat=False):
    """A camera square on to a surface, showing `width` metres of it across the picture's 700 units."""
    distance = distance or width
    at = f"{expression(centre)} + vnormalize({literal(facing)}) * {distance}"
    return Camera(at, centre, math.degrees(2 * math.atan(width / 2 / distance)), width if flat else None)


def box(corner, opposite):
    return f"box {{ {expression(corner)}, {expression(opposite)} }}"


def patch(x, y, width, height, z=0):
    """A rectangle of a wall, by its middle."""
    return box((x - width / 2, y - height / 2, z - 0.0001), (x + width / 2, y + height / 2, z))


def placed(thing, *frames):
    return f"object {{ {thing} {' '.join(f'transform {frame}' for frame in frames)} }}"


def quad(centre, width, height, right=(1, 0, 0), up=(0, 1, 0)):
    """The corners of a rectangle in the scene, clockwise from the top left."""
    return [f"{expression(centre)} + {literal(right)} * {x * width / 2} + {literal(up)} * {y * height / 2}"
            for x, y in ((-1, 1), (1, 1), (1, -1), (-1, -1))]


def drawing(width, height, body):
    return Drawing(f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                   f'viewBox="0 0 {width} {height}" preserveAspectRatio="none">{body}</svg>')


def _behaviour(function):
    """A digest of a function's source and of the sources of what it calls that is the art's own: the manifest's other
    functions, and the modules of the location and the kit. So a picture that the function makes goes stale with
    an edit to any of them, and with no other edit of the manifest."""
    parts, seen, waiting = [], set(), [function]
    while waiting:
        thing = waiting.pop()
        if id(thing) in seen:
            continue
        seen.add(id(thing))
        parts.append(inspect.getsource(thing))
        if inspect.ismodule(thing):
            continue
        codes, names = [thing.__code__], set()
        while codes:
            code = codes.pop()
            names.update(code.co_names)
            codes += [each for each in code.co_consts if inspect.iscode(each)]
        cells = [cell.cell_contents for cell in thing.__closure__ or ()]
        for value in cells + [thing.__globals__.get(name) for name in sorted(names)]:
            if (inspect.isfunction(value) or inspect.ismodule(value)) and _is_art(value):
                waiting.append(value)
    return digest(*parts)


def _is_art(thing):
    try:
        file = Path(inspect.getsourcefile(thing)).resolve()
    except TypeError:  # built in
        return False
    return any(file.is_relative_to(folder.resolve()) for folder in (ART, KIT))


def _between(start, end, share):
    if isinstance(start, tuple):
        return tuple(_between(a, b, share) for a, b in zip(start, end))
    return start + (end - start) * share


def _is_series(value):
    return isinstance(value, (list, range))


def _values_of(switches):
    """Each switch's value, or the values of a series, as a set."""
    return {name: set(each) if _is_series(each) else {each} for name, each in switches.items()}


@dataclass
class Entry:
    """One prop of a stage: what makes its visual, and the rest of its definition."""

    id: str
    maker: object
    file: str
    hit: object
    keys: dict
    listed: bool
    key: str = None  # in the record of a stage's pictures: the file, and which of the entries that share it
    passing: bool = field(default=False, repr=False)  # shown only while its own stage is: a press, a running sequence


@dataclass
class Stage:
    name: str
    camera: Camera
    switches: dict
    exposure: float
    bounces: int
    polish: int
    config: dict
    location: "Location" = field(repr=False)
    entries: list = field(default_factory=list)
    anchors: dict = field(default_factory=dict)
    objects: dict = field(default_factory=dict)  # to be located on the screen; used as ordered sets
    points: dict = field(default_factory=dict)
    unseen: dict = field(default_factory=dict, repr=False)  # states in which the game shows another stage instead

    @property
    def folder(self):
        return "game/stages/" + self.name.replace("-", "/")

    def value_of(self, switch):
        return self.switches.get(switch, self.location.switches[switch])

    def never(self, **switches):
        """The game never shows this stage in these states, so it needs no picture of them."""
        self.location.take_switches(dict(switches))
        self.unseen.update(_values_of(switches))

    def script(self, name, **parameters):
        self.config.setdefault("scripts", [{"name": "stage"}]).append({"name": name, "shared": True, **parameters})

    def backdrop(self, id, **keys):
        self._add(id, props.Backdrop(self.location.take_switches(keys)), keys)

    def spot(self, id, thing, pad=0, **keys):
        self._add(id, props.Spot(self._object(thing), pad), {"isScenery": False, **keys})

    def layer(self, id, **keys):
        self._add(id, props.Layer(self.location.take_switches(keys), self._change(keys)), keys)

    def states(self, id, states=None, **keys):
        shared = self.location.take_switches(keys)
        if states is None:
            switch = next(name for name, value in shared.items() if _is_series(value))
            states = {value: {switch: value} for value in shared[switch]}
        states = {str(name): {**shared, **self.location.take_switches(dict(each))} for name, each in states.items()}
        self._add(id, props.States(states, self._change(keys)), keys)

    def animation(self, id, count, time=3, **keys):
        switches = self.location.take_switches(keys)

        def value(course, index):
            if isinstance(course, tuple):
                return _between(*course, index / (count - 1))
            return course[index] if _is_series(course) else course

        frames = [{name: value(course, index) for name, course in switches.items()} for index in range(count)]
        self._add(id, props.Animation(frames, time, self._change(keys)), keys)

    def piece(self, id, things, pivot=None, shadow=1.5, **keys):
        if isinstance(things, dict):
            things = {str(name): self._object(thing) for name, thing in things.items()}
        else:
            self._object(things)
        self._add(id, props.Piece(things, self.location.take_switches(keys), self._point(pivot), shadow), keys)

    def flat(self, id, drawings, at=(0, 0), on=None, **keys):
        if isinstance(drawings, dict):
            drawings = {str(name): each for name, each in drawings.items()}
        on = [self._point(corner) for corner in on] if isinstance(on, list) else self._object(on)
        self._add(id, props.Flat(drawings, self._point(at), on), keys)

    def cutout(self, id, hole, around=None, **keys):
        self._add(id, props.Cutout(self._object(hole), self._object(around), self.location.take_switches(keys)), keys)

    def portal(self, doorway, **switches):
        self.prop("nextStage", {"type": "shape"}, on=doorway)
        self.prop("nextStageAnim", {"type": "shape"}, on=doorway, alpha=_SHIMMER)
        self.cutout("portalFrame", doorway, **switches)

    def painted(self, id, paint, on=WHOLE, time=3, **keys):
        self._add(id, props.Painted(paint, _behaviour(paint), self._object(on), time), keys)

    def prop(self, id, visual, at=(0, 0), on=None, **keys):
        self._add(id, props.Plain(visual, self._point(at), self._object(on)), keys)

    def anchor(self, name, points):
        many = isinstance(points, list)
        self.anchors[name] = [self._point(point) for point in points] if many else self._point(points)

    def _object(self, thing):
        if isinstance(thing, str):
            self.objects[thing] = None
        return thing

    def _point(self, point):
        if point is not None and not is_on_screen(point):
            self.points[point] = None
        return point

    def _change(self, keys):
        return props.Change(self.location.take_switches(dict(keys.pop("over", {}))),
                            self._object(keys.pop("within", None)), keys.pop("relight", False), keys.pop("full", False))

    def _add(self, id, maker, keys):
        if stray := [key for key in keys if key[0].isupper()]:
            raise ArtError(f"{self.name}: {id} is not rendered, so the switch {stray[0]} means nothing to it")
        namesakes = Counter(entry.id for entry in self.entries)[id]
        file = keys.pop("file", f"{id}-{namesakes + 1}" if namesakes else id)
        hit, listed, passing = self._object(keys.pop("hit", None)), keys.pop("listed", True), keys.pop("passing", False)
        sharers = sum(entry.file == file for entry in self.entries)
        key = f"{file}#{sharers + 1}" if sharers else file
        self.entries.append(Entry(id, maker, file, hit, keys, listed, key, passing))


@dataclass
class Picture:
    name: str
    path: str
    maker: object

    @property
    def is_coarse(self):
        """A video, or what a manifest paints, is made at the coarser density alone."""
        return self.path.endswith(".ogv") or isinstance(self.maker, pictures.Painting)


class Location:
    """A folder of art/, and all that its manifest asks for."""

    def __init__(self, name):
        self.name = name
        self.folder = ART / name
        self.switches = {}
        self.framings = set()  # switches that only frame a view, never a state of the game
        self.decals = {}
        self.targets = []  # stages and pictures
        manifest = self.folder / "manifest.py"
        if not manifest.exists():
            raise ArtError(f"there is no {manifest}")
        words = [self.stage, self.defaults, self.framing, self.svg, self.decal, self.icon, self.picture, self.painting, self.portal_view,
                 self.film, self.flashback, self.diary, Camera, panel, box, patch, placed, quad, drawing]
        scope = {word.__name__: word for word in words} | {"rect": Rect.centred, "world": World, "DENSITY": DENSITY}
        exec(compile(manifest.read_text(), manifest, "exec"), scope)
        kit_code = {path.name: path.read_bytes() for path in sorted(KIT.glob("*.py"))}
        # A picture that the location makes into its own folder, such as the diary's open book, is no source of it.
        own = {name: content for name, content in sources_of(self.folder).items() if not re.search(r"@\dx\.", name)}
        self._sources = digest(RENDERING, sources_of(KIT), kit_code, own, self.decals)

    def fingerprint(self, target):
        """Changes with whatever the target is made from: for a stage, its pictures and all that its definition says."""
        return digest(self._sources, target, self._set_switches())

    def picture_fingerprint(self, stage, entry):
        """Changes with whatever decides the pixels of one entry of a stage, and nothing else: not its hotspot, nor
        its keys, nor the other entries."""
        view = (stage.camera, stage.switches, stage.exposure, stage.bounces, stage.polish)
        return digest(self._sources, view, entry.maker, entry.file, self._set_switches())

    @staticmethod
    def renders(entry):
        """Whether an entry makes pictures, as against a hotspot or a visual that is only placed."""
        return not isinstance(entry.maker, (props.Spot, props.Plain))

    def _set_switches(self):
        return {name: value for name, value in self.switches.items() if value}

    def take_switches(self, keys):
        """Removes the switches from a call's keywords and returns them."""
        switches = {name: keys.pop(name) for name in list(keys) if name[0].isupper()}
        for name, value in switches.items():
            sample = value[0] if _is_series(value) else value
            self.switches.setdefault(name, "" if isinstance(sample, str) else 0)
        return switches

    def defaults(self, **switches):
        self.switches.update(switches)

    def framing(self, *switches):
        """Switches that only frame a view, such as a vignette or a door held open for one stage: a stage set in one
        shows no state of the game that other views must follow."""
        self.framings.update(switches)

    def stage(self, name, camera=None, frame=None, exposure=1, bounces=1, polish=1, background=True, **keys):
        camera = replace(camera, frame=frame) if frame else camera
        stage = Stage(name, camera, self.take_switches(keys), exposure, bounces, polish, keys, self)
        if camera and background:
            stage.backdrop("background")
        self.targets.append(stage)
        return stage

    def svg(self, file, **values):
        path = self.folder / file if (self.folder / file).exists() else KIT / file
        return Drawing(string.Template(path.read_text()).safe_substitute(values))

    def decal(self, name, drawing):
        self.decals[name] = drawing

    def icon(self, item, subject, turn=(-25, 20, 0), **switches):
        self._picture(f"icon-{item}", f"inventory/{item}.png", pictures.Icon(subject, turn, self.take_switches(switches)))

    def picture(self, path, subject, size=FRAME, exposure=1, **switches):
        maker = pictures.Photograph(subject, size, self.take_switches(switches), exposure)
        self.targets.append(Picture("picture-" + path.rpartition("/")[2].partition(".")[0], path, maker))

    def painting(self, name, path, paint):
        self.targets.append(Picture(f"painting-{name}", path, pictures.Painting(paint, _behaviour(paint))))

    def film(self, path, animate, camera, size=FRAME, exposure=1, **switches):
        still = pictures.Photograph(camera, size, self.take_switches(switches), exposure)
        maker = Film(still, animate, _behaviour(animate))
        self.targets.append(Picture("film-" + path.rpartition("/")[2].partition(".")[0], path, maker))

    def portal_view(self, name, subject, exposure=1, never=None, **switches):
        """`never`: states in which the game shows another doorway picture, as for `Stage.never`."""
        maker = pictures.Photograph(subject, pictures.PORTAL_SIZE, self.take_switches(switches), exposure)
        unseen = _values_of(self.take_switches(never or {}))
        self._picture(f"portal-{name}", f"roomPortal/{name}.png", pictures.PortalView(maker, unseen))

    def flashback(self, name, subject, exposure=1, **switches):
        photograph = pictures.Photograph(subject, FRAME, self.take_switches(switches), exposure, soft=True)
        self._picture(f"flashback-{name}", f"flashbacks/{name}.png", pictures.Flashback(photograph))

    def diary(self, area, date, subject, exposure=1, **switches):
        place = pictures.DiaryPage.SNAPSHOT
        photograph = pictures.Photograph(subject, (place.width, place.height), self.take_switches(switches), exposure)
        mount = self.svg(ART / "diary" / "mount.svg", date=date, size=min(16, 280 // len(date)))
        self._picture("diary", f"diary/stage{area}/{self.name}.jpg", pictures.DiaryPage(photograph, mount))

    def _picture(self, name, path, maker):
        self.targets.append(Picture(name, f"game/images/{path}", maker))


def all_locations():
    return [path.parent.name for path in sorted(ART.glob("*/manifest.py"))]
