"""The kinds of prop that a manifest can ask for. Each makes its pictures and the `visual` that shows them."""

from dataclasses import dataclass, field

import numpy as np
from PIL import Image

from . import imaging
from .geometry import WHOLE, Rect, tidy
from .project import COARSE, DENSITY, SMALLEST_HOTSPOT
from .slots import in_parallel
from .view import Cut, union

_PROBED_FRAMES = 5
_CUTOUT_MARGIN = 6


@dataclass
class Made:
    visual: dict
    pictures: dict = field(default_factory=dict)  # path below the stage's folder -> image
    preview: Cut = None
    core: Rect = None  # what to press, if it is not the whole visual
    density: int = DENSITY  # of the pictures


def _texture(path, cut):
    return Made({"type": "texture", "path": path, **cut.rect.placement()}, {path: cut.image}, cut, cut.core)


def _states(name, cuts, folder, suffix="png"):
    """States of one size, so that the game loads only the one that is showing."""
    rect = union(cut.rect for cut in cuts.values())
    paths = {state: f"{name}/{state}.{suffix}" for state in cuts}
    visual = {"type": "states", **rect.placement(),
              "states": {state: {"path": f"{folder}/{path}"} for state, path in paths.items()}}
    cores = [cut.core for cut in cuts.values() if cut.core]
    images = {paths[state]: cut.image if cut.rect == rect else cut.within(rect) for state, cut in cuts.items()}
    return Made(visual, images, list(cuts.values())[-1], union(cores) if cores else None)


def hotspot(area, visual):
    """An area of the screen, as the hotspot of a visual."""
    placement = area.at_least(SMALLEST_HOTSPOT).placement()
    return {**placement, "x": tidy(placement["x"] - visual.get("x", 0)), "y": tidy(placement["y"] - visual.get("y", 0))}


@dataclass
class Backdrop:
    switches: dict

    def make(self, view, name, folder):
        return _texture(f"{name}.jpg", view.whole(self.switches))


@dataclass
class Spot:
    thing: object
    pad: float

    def make(self, view, name, folder):
        rect = view.outline(self.thing).grown(self.pad).at_least(SMALLEST_HOTSPOT).snapped()
        return Made({"type": "shape", **rect.placement(), "fillColour": [0, 0, 0, 0]})


@dataclass
class Plain:
    """A visual that is written out in the manifest and only placed here."""

    visual: dict
    at: object
    on: object

    def make(self, view, name, folder):
        if self.on:
            return Made({**self.visual, **view.extent(self.on).snapped().placement()})
        x, y = view.position(self.at)
        return Made({**self.visual, "x": tidy(x), "y": tidy(y)})


@dataclass
class Change:
    """How the states of a layer are cut out of the scene."""

    over: dict = field(default_factory=dict)
    within: object = None
    relight: bool = False
    full: bool = False

    def cuts(self, view, states, probed, animated=False):
        window = view.extent(self.within) if self.within else view.window_of_change(self.over, probed)

        def cut(index):
            moving = animated and 0 < index < len(states) - 1
            return view.change(self.over, states[index], window, self.relight, animated, moving)

        cuts = in_parallel(cut, range(len(states)))
        return [Cut(each.within(WHOLE), WHOLE, each.core) for each in cuts] if self.full else cuts


@dataclass
class Layer:
    switches: dict
    change: Change

    def make(self, view, name, folder):
        return _texture(f"{name}.png", *self.change.cuts(view, [self.switches], [self.switches]))


@dataclass
class States:
    states: dict  # name -> switches
    change: Change

    def make(self, view, name, folder):
        states = list(self.states.values())
        return _states(name, dict(zip(self.states, self.change.cuts(view, states, states))), folder)


@dataclass
class Animation:
    frames: list  # of switches
    time: int
    change: Change

    def make(self, view, name, folder):
        count = len(self.frames)
        probed = [self.frames[index] for index in sorted({*np.linspace(0, count - 1, _PROBED_FRAMES, dtype=int)})]
        cuts = self.change.cuts(view, self.frames, probed, animated=True)
        rect = union(cut.rect for cut in cuts)
        if not self.change.full:
            return _animation(name, "png", [cut.within(rect) for cut in cuts], rect, self.time)
        ground = view.whole(self.change.over).image.convert("RGBA")
        return _animation(name, "jpg", [Image.alpha_composite(ground, cut.image) for cut in cuts], rect, self.time)


def _animation(name, suffix, images, rect, time):
    """Its frames are gone in a blink, so they are kept at the coarser density alone."""
    visual = {"type": "animation", "path": f"{name}/1.{suffix}", "count": len(images), "time": time, **rect.placement()}
    pictures = {f"{name}/{number}.{suffix}": _at_coarse_density(image, rect) for number, image in enumerate(images, 1)}
    return Made(visual, pictures, None if rect == WHOLE else Cut(images[-1], rect), density=COARSE)


def _at_coarse_density(image, rect):
    size = rect.size_in_pixels(COARSE)
    return image if image.size == size else image.resize(size, Image.LANCZOS)


@dataclass
class Painted:
    """Pictures that the manifest's own function paints, given the stage's View."""

    paint: object = field(repr=False)
    code: str
    on: object
    time: int

    def make(self, view, name, folder):
        rect = view.extent(self.on).snapped()
        result = self.paint(view, rect)
        if isinstance(result, Image.Image):
            made, sample = _texture(f"{name}.{_suffix_for(result)}", Cut(result, rect)), result
        elif isinstance(result, dict):
            cuts = {str(state): Cut(image, rect) for state, image in result.items()}
            sample = next(iter(result.values()))
            made = _states(name, cuts, folder, _suffix_for(sample))
        else:
            images = list(result)
            return _animation(name, _suffix_for(images[0]), images, rect, self.time)
        # A painting may be made at the coarser density, where it is as sharp as it needs to be.
        made.density = DENSITY if sample.size == rect.size_in_pixels(DENSITY) else COARSE
        return made


def _suffix_for(image):
    return "png" if image.mode == "RGBA" else "jpg"


@dataclass
class Piece:
    things: object  # an object, or state name -> object
    switches: dict
    pivot: object
    shadow: float

    def make(self, view, name, folder):
        if isinstance(self.things, dict):
            cuts = in_parallel(lambda thing: self._cut(view, thing), self.things.values())
            return _states(name, dict(zip(self.things, cuts)), folder)
        return _texture(f"{name}.png", self._cut(view, self.things))

    def _cut(self, view, thing):
        cut = view.alone(thing, self.switches)
        rect = cut.core.grown(2 * self.shadow).snapped()
        if self.pivot:
            x, y = (round(each * COARSE) / COARSE for each in view.position(self.pivot))
            reach = np.ceil([max(x - rect.left, rect.right - x), max(y - rect.top, rect.bottom - y)])
            rect = Rect.centred(x, y, *(2 * reach))
        image = cut.within(rect)
        return Cut(imaging.with_shadow(image, self.shadow * DENSITY) if self.shadow else image, rect, cut.core)


@dataclass
class Flat:
    drawings: object  # a drawing, or state name -> drawing
    at: object
    on: object  # an object, a rectangle or four corners

    def make(self, view, name, folder):
        if isinstance(self.drawings, dict):
            return _states(name, {state: self._cut(view, each) for state, each in self.drawings.items()}, folder)
        return _texture(f"{name}.png", self._cut(view, self.drawings))

    def _cut(self, view, drawing):
        if isinstance(self.on, list):
            corners = [view.position(corner) for corner in self.on]
            rect = Rect.around(corners).snapped()
            return Cut(imaging.warped(drawing.image(rect.size_in_pixels(2 * DENSITY)), corners, rect), rect)
        if self.on:
            rect = view.extent(self.on).snapped()
            return Cut(drawing.image(rect.size_in_pixels(DENSITY)), rect)
        image = _in_whole_units(drawing.image())
        x, y = (round(each * COARSE) / COARSE for each in view.position(self.at))
        return Cut(image, Rect.centred(x, y, image.width / DENSITY, image.height / DENSITY))


def _in_whole_units(image):
    """Padded round its centre to whole units, so that every variant's edges fall on whole pixels."""
    size = tuple(-(-side // DENSITY) * DENSITY for side in image.size)
    padded = Image.new("RGBA", size)
    padded.paste(image, ((size[0] - image.width) // 2, (size[1] - image.height) // 2))
    return padded


@dataclass
class Cutout:
    """The scene round a hole, to lay over whatever shows through the hole."""

    hole: str
    around: object
    switches: dict

    def make(self, view, name, folder):
        rect = view.extent(self.around or self.hole).grown(_CUTOUT_MARGIN).snapped() & WHOLE
        image = view.part(rect, self.switches).image
        image.putalpha(imaging.to_image(1 - view.coverage(self.hole, rect, self.switches)))
        return _texture(f"{name}.png", Cut(image, rect))
