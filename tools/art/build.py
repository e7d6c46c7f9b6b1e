"""Makes one target of a manifest, in memory."""

from dataclasses import dataclass, field

from .geometry import tidy
from .manifest import Picture
from .project import COARSE, DENSITY, ArtError
from .props import hotspot
from .slots import in_parallel
from .view import View

_VISUAL_KEYS = ("z", "alpha", "isVisible", "rotation", "sequences", "shader", "blendMode", "group")
_ANIMATION_KEYS = ("direction",)  # on anything else, these are keys for the stage's script


@dataclass
class Built:
    target: object
    pictures: dict  # path from the project's root -> image
    config: dict = None
    props: list = field(default_factory=list)
    previews: list = field(default_factory=list)  # of Cut, from the back
    densities: dict = field(default_factory=dict)  # of the pictures that are not cut at DENSITY
    made: dict = field(default_factory=dict)  # what each entry of a stage made, by its key


def _definition_of(entry, made, view, depth):
    keys = dict(entry.keys)
    visual_keys = _VISUAL_KEYS + (_ANIMATION_KEYS if made.visual.get("type") == "animation" else ())
    visual = {**made.visual, "z": depth, **{key: keys.pop(key) for key in visual_keys if key in keys}}
    if area := view.outline(entry.hit) if entry.hit else made.core:
        visual["hotspot"] = hotspot(area, visual)
    return {"id": entry.id, **keys, "visual": visual}


def _anchor(view, points):
    if isinstance(points, list):
        return [_anchor(view, point) for point in points]
    return dict(zip("xy", map(tidy, view.position(points))))


def _build_stage(stage, renderer, quality, kept):
    view = View(renderer, stage, quality)

    def make(entry):
        if (made := kept(stage, entry)) is not None:
            return made
        try:
            return entry.maker.make(view, entry.file, stage.folder)
        except ArtError as error:
            raise ArtError(f"{entry.id}: {error}") from None

    built = Built(stage, {}, dict(stage.config))
    for depth, (entry, made) in enumerate(zip(stage.entries, in_parallel(make, stage.entries))):
        pictures = {f"{stage.folder}/{path}": image for path, image in made.pictures.items()}
        built.pictures.update(pictures)
        built.densities.update({path: made.density for path in pictures if made.density != DENSITY})
        built.made[entry.key] = made
        if entry.listed:
            built.previews += [made.preview] if made.preview else []
            built.props.append(_definition_of(entry, made, view, depth))
    if stage.anchors:
        anchors = {name: _anchor(view, points) for name, points in stage.anchors.items()}
        built.config["data"] = {**stage.config.get("data", {}), **anchors}
    return built


def build(target, renderer, quality, kept=lambda stage, entry: None):
    """Makes a target's pictures and definition. `kept` gives what an entry of a stage made before, if that can stand."""
    if isinstance(target, Picture):
        made = target.maker.make(renderer, quality)
        images = made if isinstance(made, list) else [made]
        pictures = {target.path.format(number): image for number, image in enumerate(images, 1)}
        return Built(target, pictures, densities=dict.fromkeys(pictures, COARSE) if target.is_coarse else {})
    return _build_stage(target, renderer, quality, kept)
