"""What one camera sees of a scene, in any state of its switches."""

import functools
import operator
import threading
from dataclasses import dataclass

import numpy as np
from PIL import Image

from . import imaging
from .geometry import WHOLE, Rect
from .povray import FINAL, MATTE, MOVING, PROBE, SHADOWLESS, Shot
from .project import DENSITY, ArtError
from .slots import in_parallel

_WINDOW_MARGIN = 10  # units: room for soft shadows, which a probe lacks
_MATTE_BRIGHTNESS = 1000
_FAINTEST = 0.006  # the least opacity that a layer keeps room for
_VISIBLE = 8 / 255  # the least opacity that shows on a screen: a speck that never reaches it does not widen a layer
_GRID = 20  # rays across an object, in render.inc


@dataclass
class Cut:
    """A finished picture and its place on the screen. `core` leaves out its shadow and glow."""

    image: Image.Image
    rect: Rect
    core: Rect = None

    def within(self, rect):
        return imaging.cropped(self.image, rect, self.rect)


def union(rects):
    return functools.reduce(operator.or_, filter(None, rects))


class View:
    def __init__(self, renderer, stage, quality):
        self._renderer = renderer
        self._stage = stage
        self._shot = Shot(stage.camera, stage.switches, quality, bounces=stage.bounces, polish=stage.polish)
        self._density = quality.density
        self._lock = threading.Lock()
        self._background = None
        self._places = None

    def position(self, point):
        """Where a point of the scene appears. A pair is a place on the screen already."""
        return point if is_on_screen(point) else self._located()[point][0]

    def extent(self, thing):
        """The part of the screen that an object covers. A rectangle is one already."""
        rect = thing if isinstance(thing, Rect) else Rect.around(self._located()[thing][:2]) & WHOLE
        if rect.is_empty():
            raise ArtError(f"{thing} is out of sight")
        return rect

    def outline(self, thing):
        """Like extent(), but closer round an object that is turned or does not fill its bounding box."""
        loose = self.extent(thing)
        hits = [] if isinstance(thing, Rect) else self._located()[thing][2:]
        if len(hits) < _GRID:
            return loose
        tight = Rect.around(hits)
        cells = loose.width / _GRID, loose.height / _GRID
        return Rect.centred(*tight.centre, tight.width + 2 * cells[0], tight.height + 2 * cells[1]) & loose

    def whole(self, switches, moving=False):
        """The full frame, lit afresh."""
        shot = self._paced(self._shot.switched(switches), moving)
        light = imaging.at_density(self._exposed(shot), WHOLE, self._density)
        return self._finished(imaging.develop(light, WHOLE, self._density), None, WHOLE)

    def window_of_change(self, before, afters):
        """Finds, from quick small renders, the part of the frame that these states change."""
        def probe(switches):
            return imaging.tone(self._exposed(self._shot.switched(switches).but(quality=PROBE)))

        base, *probes = in_parallel(probe, [before, *({**before, **after} for after in afters)])
        rects = [imaging.bounds(imaging.main_change(imaging.difference(base, each)), WHOLE, PROBE.density)
                 for each in probes]
        if not any(rects):
            raise ArtError(f"{afters[0]} changes nothing that can be seen; if it is only tiny, give within=")
        return union(rects)

    def change(self, before, after, window, relight=False, in_animation=False, moving=False):
        """What has to be laid over the state `before` to make it `after`."""
        window = window.grown(_WINDOW_MARGIN).snapped() & WHOLE
        unchanged, traced = in_parallel(lambda job: self._lit(job[0], window, relight, job[1]),
                                        [(before, False), ({**before, **after}, moving)])
        changed = imaging.patched(unchanged, traced, window, self._density)
        glows = not in_animation and imaging.glow_differs(unchanged, changed, window, self._density)
        region = window.grown(imaging.BLOOM_REACH) & WHOLE if glows else window
        old, new = (imaging.develop(frame, region, self._density) for frame in (unchanged, changed))
        change = imaging.difference(old, new)
        mask = 1 if glows else imaging.soft_mask(change, self._density)
        core = imaging.obvious(change)
        if not in_animation:
            body = np.zeros_like(change)
            body[window.slices(self._density, region)] = self._body(before, after, window)
            new, mask = imaging.thinned(old, new, mask, body)
            core = core & (body > 0.5) if (core & (body > 0.5)).any() else core
        rect = imaging.bounds(imaging.seen(mask, _FAINTEST, _VISIBLE), region, self._density) or Rect.centred(*window.centre, 2, 2).snapped()
        return Cut(self._finished(new, mask, region).within(rect), rect, imaging.bounds(core, region, self._density))

    def alone(self, thing, switches):
        """An object lit by the scene and mirroring it, on a clear background."""
        window = self.extent(thing).grown(2).snapped() & WHOLE
        shot = self._shot.switched(switches).but(window=window, extra=self._stage.camera.placed(thing), unseen="no_image")
        colour, alpha = imaging.straightened(self._renderer.render(shot))
        colour = imaging.tone(colour * self._stage.exposure * imaging.vignette(window, self._density))
        cut = self._finished(colour, alpha, window)
        cut.core = imaging.bounds(alpha > 0.02, window, self._density)
        if not cut.core:
            raise ArtError(f"{thing} cannot be seen")
        return cut

    def coverage(self, thing, window, switches):
        """How much of each pixel a bare object would cover if it were added to the scene."""
        extra = f"Render_Matte({self._stage.camera.placed(thing)})"
        light = self._renderer.render(self._shot.switched(switches).but(quality=MATTE, window=window, extra=extra))
        return ((light[..., 0] - light[..., 1]) / _MATTE_BRIGHTNESS * 1.02 - 0.01).clip(0, 1)

    def part(self, window, switches):
        return self._finished(imaging.develop(self._lit(switches, window), window, self._density), None, window)

    def _body(self, before, after, window):
        """Where the things themselves differ, as against the shadows and reflections that they cast."""
        shot = self._shot.switched(before).but(quality=SHADOWLESS)
        old = self._renderer.render(shot)[window.slices(SHADOWLESS.density)]
        new = self._renderer.render(shot.switched(after).but(window=window))
        return imaging.body_mask(old, new, window, self._density)

    def _located(self):
        if self._places is None:
            objects, points = list(self._stage.objects), list(self._stage.points)
            self._places = dict(zip(objects + points, self._renderer.locate(self._shot, objects, points)))
        return self._places

    def _exposed(self, shot):
        return self._renderer.render(shot) * self._stage.exposure

    @staticmethod
    def _paced(shot, moving):
        return shot.but(quality=MOVING) if moving and shot.quality == FINAL else shot

    def _lit(self, switches, window, relight=False, moving=False):
        """The whole frame in linear light, with the window in that state."""
        with self._lock:
            if self._background is None:
                self._background = self._exposed(self._shot)
        frame = self._background
        if any(self._stage.value_of(name) != value for name, value in switches.items()):
            shot = self._shot.switched(switches).but(window=window, light_from=None if relight else self._shot)
            frame = frame.copy()
            frame[window.slices(self._density)] = imaging.at_density(
                self._exposed(self._paced(shot, moving)), window, self._density)
        return frame

    def _finished(self, colour, alpha, rect):
        image = imaging.to_image(colour, None if alpha is None else np.asarray(alpha, np.float32))
        return Cut(image.resize(rect.size_in_pixels(DENSITY), Image.BICUBIC), rect)


def is_on_screen(point):
    return isinstance(point, tuple) and len(point) == 2
