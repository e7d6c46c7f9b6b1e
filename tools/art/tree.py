"""Puts what was built into the game's folders, and remembers what is final.

A draft is listed in a .gitignore beside it, which also ignores itself, so that it cannot be committed by accident.
"""

import fcntl
import json
from contextlib import contextmanager

from . import definition
from .project import ROOT, WORK, on_disk

_JPEG_QUALITY = 88
_FRAME_QUALITY = 72  # of an animation's frames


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
    elif path.suffix == ".png":
        image.save(path)
    elif path.name[0].isdigit():
        image.convert("RGB").save(path, quality=_FRAME_QUALITY, optimize=True)
    else:
        image.convert("RGB").save(path, quality=_JPEG_QUALITY, subsampling=0, optimize=True)


def _mark(path, is_draft):
    listing = path.parent / ".gitignore"
    drafts = set(listing.read_text().split()) - {"/.gitignore"} if listing.exists() else set()
    drafts = drafts | {f"/{path.name}"} if is_draft else drafts - {f"/{path.name}"}
    if drafts:
        listing.write_text("\n".join(["/.gitignore", *sorted(drafts), ""]))
    else:
        listing.unlink(missing_ok=True)


class Record:
    """art/<location>/rendered.json: the fingerprint that each target had when its finals were made."""

    def __init__(self, location):
        self._location = location
        self._path = location.folder / "rendered.json"

    def state_of(self, target):
        fingerprint = self._read().get(target.name)
        if fingerprint is None:
            return "draft"
        return "final" if fingerprint == self._location.fingerprint(target) else "stale"

    def note_final(self, target):
        with _exclusively():
            record = {**self._read(), target.name: self._location.fingerprint(target)}
            known = {each.name for each in self._location.targets}
            self._path.write_text(json.dumps({name: record[name] for name in sorted(known & record.keys())}, indent=2) + "\n")

    def _read(self):
        return json.loads(self._path.read_text()) if self._path.exists() else {}


def definition_for(built, fresh):
    """The stage's definition as it is once `built` is installed."""
    path = ROOT / built.target.folder / "stage.cfg"
    return definition.merged({} if fresh else definition.read(path), built.config, built.props)


def install(built, is_draft, fresh):
    paths = [ROOT / on_disk(path) for path in built.pictures]
    for path, image in zip(paths, built.pictures.values()):
        _save(image, path)
    with _exclusively():
        for path in paths:
            _mark(path, is_draft)
        if built.config is not None:
            definition.write(ROOT / built.target.folder / "stage.cfg", definition_for(built, fresh))
