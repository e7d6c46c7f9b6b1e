"""The command line."""

import argparse
import sys
import time
from fnmatch import fnmatch

from . import definition, gaps, sheet, tree
from .build import build
from .manifest import Location, all_locations
from .povray import DRAFT, FINAL, Renderer
from .project import ArtError
from .slots import in_parallel


_MEANINGS = {
    "draft": "draft",
    "stale": "stale: its sources have changed since its pictures were made",
    "altered": "altered: a picture on disk is not the one that was made",
    "placed": "to be placed: its stage.cfg is not written from the manifest as it stands",
}


def _parser():
    parser = argparse.ArgumentParser(prog="make-art", description="Makes the game's pictures. See docs/art.md.")
    commands = parser.add_subparsers(dest="command", required=True)
    for name, summary in (("draft", "render quickly; finals in the game's folders are left as they are"),
                          ("final", "render for good what is named, or else all that is draft or stale"),
                          ("accept", "declare stale finals good, after an edit that does not show in them")):
        command = commands.add_parser(name, help=summary)
        command.add_argument("location")
        command.add_argument("targets", nargs="*", help="stages or pictures, by the end of their name; * matches")
        command.add_argument("--fresh", action="store_true", help="write stage.cfg from the manifest alone")
    commands.add_parser("check", help="list what would not be rebuilt as it is committed").add_argument("locations", nargs="*")
    commands.add_parser("gaps", help="list the states that a view shows with no picture for them").add_argument("locations", nargs="*")
    return parser


def _chosen(location, patterns):
    def matches(target, pattern):
        return fnmatch(target.name, pattern) or fnmatch(target.name, f"*-{pattern}")

    for pattern in patterns:
        if not any(matches(target, pattern) for target in location.targets):
            raise ArtError(f"{pattern} is none of: {' '.join(target.name for target in location.targets)}")
    return [target for target in location.targets if not patterns or any(matches(target, each) for each in patterns)]


def _warn_about(built, merged):
    for id, area in sheet.pressable_areas(merged):
        if not sheet.is_within_reach(area):
            print(f"{built.target.name}: {id} lies outside the safe area")
    if strangers := definition.strangers(merged, built.props):
        print(f"{built.target.name}: not in the manifest (--fresh drops them): {', '.join(map(str, strangers))}")


def _render(arguments):
    started = time.monotonic()
    location = Location(arguments.location)
    record = tree.Record(location)
    is_draft = arguments.command == "draft"
    targets = [target for target in _chosen(location, arguments.targets)
               if is_draft or arguments.targets or record.state_of(target) != "final"]
    renderer = Renderer(location, urgent=is_draft)
    failures = {}

    # What is named is rendered anew; otherwise a stage keeps every picture that would come out as it is.
    kept = record.kept if not is_draft and not arguments.targets else (lambda stage, entry: None)

    def make(target):
        try:
            built = build(target, renderer, DRAFT if is_draft else FINAL, kept)
        except ArtError as error:
            failures.setdefault(str(error).rpartition("\n")[2], f"{target.name}: {error}")
            return None
        if not is_draft or record.state_of(target) == "draft":
            tree.install(built, is_draft, arguments.fresh)
        if not is_draft:
            record.note_final(target, built)
        return built

    results = list(filter(None, in_parallel(make, targets)))
    stages = [(built, tree.definition_for(built, arguments.fresh)) for built in results if built.config is not None]
    for stage in stages:
        _warn_about(*stage)
    print(*sheet.write(location.name, stages, [built for built in results if built.config is None]), sep="\n")
    print(f"{len(results)} of {len(targets)} made in {time.monotonic() - started:.0f} s; CPU: "
          f"{renderer.cpu_seconds:.0f} s tracing, {time.process_time():.0f} s cutting")
    if failures:
        raise ArtError("\n".join(failures.values()))
    return 0


def _accept(arguments):
    location = Location(arguments.location)
    record = tree.Record(location)
    for target in _chosen(location, arguments.targets):
        if record.state_of(target) == "stale":
            record.note_final(target)
    return 0


def _check(arguments):
    unfinished = 0
    for location in map(Location, arguments.locations or all_locations()):
        record = tree.Record(location)
        for target in location.targets:
            if (state := record.state_of(target)) != "final":
                print(f"{location.name}: {target.name} is {_MEANINGS[state]}")
                unfinished += 1
    return 1 if unfinished else 0


def _gaps(arguments):
    started, found = time.monotonic(), 0
    for location in map(Location, arguments.locations or all_locations()):
        renderer = Renderer(location, urgent=True)
        for gap in gaps.gaps_in(location, renderer):
            print(f"{location.name}: {gap}", flush=True)
            found += 1
    print(f"{found} found in {time.monotonic() - started:.0f} s")
    return 1 if found else 0


def main():
    arguments = _parser().parse_args()
    try:
        return {"draft": _render, "final": _render, "accept": _accept, "check": _check, "gaps": _gaps}[arguments.command](arguments)
    except ArtError as error:
        print(error, file=sys.stderr)
        return 1
