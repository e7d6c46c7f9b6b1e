"""Finds what a view of a location would show out of step with the game: a state that one layer of the location
shows, which visibly changes another view that has no picture for it.

Each state that a layer, states prop, animation or backdrop shows is laid, over the state beneath it, on every other
view of the location in turn, in quick renders without indirect light (so that the two renders of a pair differ only
where the scene does). Where the picture changes and the view has nothing that shows that state, the view is out of
step whenever the game is in it.
"""

from dataclasses import dataclass

import numpy as np
from scipy import ndimage

from . import imaging, pictures, props
from .geometry import WHOLE, Rect
from .povray import Quality, Shot
from .slots import in_parallel

SEEING = Quality(0, 1)  # direct light alone, one pixel a unit
_NOTICEABLE = 12 / 255
_LEAST_AREA = 20  # square units that must differ together, so that a glint does not count


@dataclass(frozen=True)
class State:
    """What a layer shows (`shown`), laid over what it is cut from (`beneath`)."""

    beneath: tuple
    shown: tuple

    def __str__(self):
        return " ".join(f"{name}={value}" for name, value in self.shown)


@dataclass
class Gap:
    view: str
    state: State
    rect: Rect

    def __str__(self):
        left, top, right, bottom = (round(each) for each in (self.rect.left, self.rect.top, self.rect.right, self.rect.bottom))
        beneath = f" (over {' '.join(f'{name}={value}' for name, value in self.state.beneath)})" if self.state.beneath else ""
        return f"{self.view} shows {self.state}{beneath} at {left},{top} to {right},{bottom}, and has no picture for it"


@dataclass
class View:
    """A camera of the location, the switches that it is seen in, the states that it has pictures of, and those that
    the game never shows it in."""

    name: str
    camera: object
    switches: dict
    shows: set  # of (switch, value), and (switch, None) for an animation that runs through values
    unseen: set
    bounces: int = 1
    canvas: Rect = WHOLE

    def covers(self, name, value):
        return (name, value) in self.shows or (name, None) in self.shows


def _states_of(entry):
    """The states that an entry's pictures show, each with the state beneath."""
    maker = entry.maker
    beneath = tuple(sorted(maker.change.over.items())) if hasattr(maker, "change") else ()
    if isinstance(maker, props.Layer):
        shown = [maker.switches]
    elif isinstance(maker, props.States):
        shown = list(maker.states.values())
    elif isinstance(maker, props.Animation):
        shown = [maker.frames[-1]]
    elif isinstance(maker, props.Backdrop):
        shown = [maker.switches]
    else:
        return []
    return [State(beneath, tuple(sorted(each.items()))) for each in shown if each]


def _shown_by(entry):
    maker = entry.maker
    if isinstance(maker, props.Animation):
        return {(name, None) for frame in maker.frames for name in frame}
    return {pair for state in _states_of(entry) for pair in state.shown}


def states_of(location):
    """Every state that some picture or stage of the location shows, in the order of the manifest."""
    found = {}
    for stage in _stages(location):
        shown = [state for entry in stage.entries if not entry.passing for state in _states_of(entry)]
        for state in _framed_in(stage, shown) + [_over_own(stage, state) for state in shown]:
            found.setdefault(state)
    return list(found)


def _own(stage):
    """The state of the game that a stage is framed in, such as a box seen open."""
    location = stage.location
    return {name: value for name, value in stage.switches.items()
            if value != location.switches[name] and name not in location.framings}


def _over_own(stage, state):
    """What a picture of a stage framed in a state of its own shows lies over that state: a key in a box seen open is
    seen from afar only while the box is open."""
    shown = dict(state.shown)
    beneath = {**{name: value for name, value in _own(stage).items() if name not in shown}, **dict(state.beneath)}
    return State(tuple(sorted(beneath.items())), state.shown)


def _framed_in(stage, shown):
    """A stage that is framed in a state of its own, such as a chest seen open, is what the game shows in it. A switch
    that one of its own pictures sets back, such as a door drawn shut over the open doorway, changes on its own."""
    own = _own(stage)
    undone = {name for state in shown for name, _ in state.shown}
    alone = [State((), ((name, value),)) for name, value in own.items() if name in undone]
    together = tuple(sorted((name, value) for name, value in own.items() if name not in undone))
    return alone + ([State((), together)] if together else [])


def _stages(location):
    return [target for target in location.targets if hasattr(target, "entries") and target.camera]


def views_of(location):
    """Each stage, and each doorway preview of the location. The first preview stands for the location in whatever
    state it is in until its way out is open, so it must show every state that it sees; a solved one shows the states
    it is set in."""
    def shown_in(stage):
        return {pair for entry in stage.entries for pair in _shown_by(entry)}

    views = [View(stage.name, stage.camera, dict(stage.switches), shown_in(stage), _pairs(stage.unseen), stage.bounces)
             for stage in _stages(location)]
    for target in location.targets:
        maker = getattr(target, "maker", None)
        if isinstance(maker, pictures.PortalView):
            photograph = maker.photograph
            shown = set(photograph.switches.items()) if "Solved" in target.name else set()
            views.append(View(target.name, photograph.subject, dict(photograph.switches), shown, _pairs(maker.unseen), 0,
                              Rect.centred(0, 0, *photograph.size)))
    return views


def _pairs(unseen):
    return {(name, value) for name, values in unseen.items() for value in values}


def _tried(view, state, defaults):
    """The switches of the pair of renders that lay the state on the view, or None if the view cannot be in it."""
    if view.unseen & {*state.beneath, *state.shown}:
        return None  # the game shows another picture in that state
    before = {**dict(state.beneath), **view.switches}
    if any(before[name] != value for name, value in state.beneath):
        return None  # the view is framed in another state than the one beneath
    after = {name: value for name, value in state.shown if name not in view.switches}
    if all(before.get(name, defaults[name]) == value or view.covers(name, value) for name, value in after.items()):
        return None
    return before, {**before, **after}


def _change(renderer, view, before, after):
    def seen(switches):
        shot = Shot(view.camera, switches, SEEING, view.canvas, bounces=view.bounces)
        return imaging.tone(renderer.render(shot))

    difference = imaging.difference(*in_parallel(seen, [before, after]))
    changed = ndimage.binary_opening(difference > _NOTICEABLE)
    if changed.sum() < _LEAST_AREA * SEEING.density ** 2:
        return None
    return imaging.bounds(changed, view.canvas, SEEING.density)


def gaps_in(location, renderer):
    """Every view of the location that would show a state of the game that it has no picture for."""
    states = states_of(location)
    trials = [(view, state, switches) for view in views_of(location) for state in states
              if (switches := _tried(view, state, location.switches))]
    rects = in_parallel(lambda trial: _change(renderer, trial[0], *trial[2]), trials)
    return [Gap(view.name, state, rect) for (view, state, _), rect in zip(trials, rects) if rect]
