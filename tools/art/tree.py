"""Puts what was built into the game's folders, and remembers what is final.

A draft is listed in a .gitignore beside it, which also ignores itself, so that it cannot be committed by accident.
"""

import fcntl
import json
from contextlib import contextmanager

from PIL import Image

from . import definition
from .geometry import Rect
from .project import DENSITY, ROOT, WORK, digest, on_disk, variants
from .props import Made
from .view import Cut

_JPEG_QUALITY = 88
_FRAME_QUALITY = 72  # of an animation's frames
_WEBP_QUALITY = 88  # transparency is kept losslessly


@contextmanager
def _exclusively():
    WORK.mkdir(parents=True, exist_ok=True)
    with open(WORK / "tree.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        yield


def _save(image, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".ogv":
        path.write_bytes(image.data)
    elif path.suffix == ".webp":
        image = image if image.mode in ("RGB", "RGBA") else image.convert("RGB")
        image.save(path, quality=_WEBP_QUALITY, alpha_quality=100, method=6)
    elif path.suffix == ".png":
        image.save(path)
    elif path.name[0].isdigit():
        image.convert("RGB").save(path, quality=_FRAME_QUALITY, optimize=True)
    else:
        image.convert("RGB").save(path, quality=_JPEG_QUALITY, subsampling=0, optimize=True)


def _scaled(image, density, cut_at):
    if density == cut_at or not isinstance(image, Image.Image):
        return image
    return image.resize((image.width * density // cut_at, image.height * density // cut_at), Image.LANCZOS)


def _mark(path, is_draft):
    listing = path.parent / ".gitignore"
    drafts = set(listing.read_text().split()) - {"/.gitignore"} if listing.exists() else set()
    drafts = drafts | {f"/{path.name}"} if is_draft else drafts - {f"/{path.name}"}
    if drafts:
        listing.write_text("\n".join(["/.gitignore", *sorted(drafts), ""]))
    else:
        listing.unlink(missing_ok=True)


_MAKING_ORDER = ("type", "path", "count", "time", "x", "y", "width", "height", "states")


def _in_making_order(visual):
    """The keys of a recorded visual in the order in which its maker gives them, as stage.cfg shows them; numbered
    states in the order of their numbers."""
    visual = {**{key: visual[key] for key in _MAKING_ORDER if key in visual}, **visual}
    if "states" in visual and all(name.isdigit() for name in visual["states"]):
        visual["states"] = dict(sorted(visual["states"].items(), key=lambda state: int(state[0])))
    return visual


def _hash_of(path):
    return digest(path.read_bytes()) if path.exists() else None


def files_of(pictures, densities):
    """Each picture's files, at every density that is kept of it."""
    return {path: [on_disk(path, density) for density in variants(densities.get(path, DENSITY))] for path in pictures}


class Record:
    """art/<location>/rendered.json: for each target, the fingerprint of what made its pictures, and what they are.

    A stage's pictures are recorded one by one, with their place and the files that hold them, so that a stage whose
    hotspots or keys alone changed is written again without rendering anything.
    """

    def __init__(self, location):
        self._location = location
        self._path = location.folder / "rendered.json"

    def state_of(self, target):
        """draft, stale (a picture would be rendered otherwise), altered (a file is not as it was made), placed (only
        what stage.cfg says of it changed) or final."""
        known = self._read().get(target.name)
        if not isinstance(known, dict):
            return "draft" if known is None else "stale"
        if any(self._fingerprint_of(target, entry) != each.get("fingerprint") for entry, each in self._pictures_of(target, known)):
            return "stale"
        files = [each.get("files", {}) for _, each in self._pictures_of(target, known)]
        if any(_hash_of(ROOT / file) != hash for each in files for file, hash in each.items()):
            return "altered"
        return "final" if known.get("fingerprint") == self._location.fingerprint(target) else "placed"

    def kept(self, stage, entry):
        """What a stage's entry made when its pictures were last rendered, if they are still what it would make."""
        known = self._read().get(stage.name)
        each = known.get("pictures", {}).get(entry.key) if isinstance(known, dict) else None
        if not each or each["fingerprint"] != self._location.picture_fingerprint(stage, entry):
            return None
        if any(_hash_of(ROOT / file) != hash for file, hash in each["files"].items()):
            return None
        core = Rect(*each["core"]) if each.get("core") else None
        return Made(_in_making_order(each["visual"]), {}, self._preview(each), core, each.get("density", DENSITY))

    def note_final(self, target, built=None):
        """Records the target as final: as it was built, or, with nothing built, its pictures as they stand."""
        with _exclusively():
            record = self._read()
            known = record.get(target.name) if isinstance(record.get(target.name), dict) else {}
            entry = {"fingerprint": self._location.fingerprint(target)}
            if hasattr(target, "entries"):
                pictures = dict(known.get("pictures", {}))
                for each in target.entries:
                    made = built.made.get(each.key) if built else None
                    if made is not None and made.pictures:
                        pictures[each.key] = self._picture(target, each, made)
                    elif each.key in pictures:
                        pictures[each.key]["fingerprint"] = self._location.picture_fingerprint(target, each)
                entry["pictures"] = {key: pictures[key] for key in sorted(pictures)
                                     if key in {each.key for each in target.entries}}
            else:
                files = files_of(built.pictures, built.densities) if built else {}
                entry["files"] = self._hashes(files) if built else known.get("files", {})
            record[target.name] = entry
            names = {each.name for each in self._location.targets}
            # Whole or not at all, since other targets of the run read it meanwhile.
            partial = self._path.with_suffix(".partial")
            partial.write_text(json.dumps({name: record[name] for name in sorted(names & record.keys())}, indent=1) + "\n")
            partial.replace(self._path)

    def _picture(self, stage, entry, made):
        pictures = {f"{stage.folder}/{path}": image for path, image in made.pictures.items()}
        files = files_of(pictures, dict.fromkeys(pictures, made.density))
        return {"fingerprint": self._location.picture_fingerprint(stage, entry), "visual": made.visual,
                "core": [made.core.left, made.core.top, made.core.right, made.core.bottom] if made.core else None,
                "density": made.density, "preview": self._preview_path(made, pictures), "files": self._hashes(files)}

    @staticmethod
    def _preview_path(made, pictures):
        if made.preview is None:
            return None
        return next((path for path, image in pictures.items() if image is made.preview.image), list(pictures)[-1])

    @staticmethod
    def _hashes(files):
        return {str(path): _hash_of(ROOT / path) for paths in files.values() for path in paths}

    @staticmethod
    def _preview(each):
        if not each.get("preview"):
            return None
        visual = each["visual"]
        rect = Rect.centred(visual["x"], visual["y"], visual["width"], visual["height"])
        density = each.get("density", DENSITY)
        with Image.open(ROOT / on_disk(each["preview"], variants(density)[0])) as image:
            return Cut(_scaled(image.convert("RGBA"), DENSITY, density), rect)

    def _pictures_of(self, stage, known):
        if not hasattr(stage, "entries"):
            return [(None, known)]
        pictures = known.get("pictures", {})
        return [(entry, pictures.get(entry.key, {})) for entry in stage.entries if self._location.renders(entry)]

    def _fingerprint_of(self, target, entry):
        return self._location.fingerprint(target) if entry is None else self._location.picture_fingerprint(target, entry)

    def _read(self):
        return json.loads(self._path.read_text()) if self._path.exists() else {}


def definition_for(built, fresh):
    """The stage's definition as it is once `built` is installed."""
    path = ROOT / built.target.folder / "stage.cfg"
    return definition.merged({} if fresh else definition.read(path), built.config, built.props)


def install(built, is_draft, fresh):
    """Writes every picture at each density that is kept of it, each variant scaled down from the one that was cut."""
    files = files_of(built.pictures, built.densities)
    for path, image in built.pictures.items():
        cut_at = built.densities.get(path, DENSITY)
        for density, file in zip(variants(cut_at), files[path]):
            _save(_scaled(image, density, cut_at), ROOT / file)
    with _exclusively():
        for paths in files.values():
            for file in paths:
                _mark(ROOT / file, is_draft)
        if built.config is not None:
            definition.write(ROOT / built.target.folder / "stage.cfg", definition_for(built, fresh))

