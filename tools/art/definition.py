"""Reads, updates and writes stage.cfg, leaving alone whatever the manifest does not speak of."""

import json
from collections import Counter

_LINE_WIDTH = 120
_MEASURED = {"type", "path", "x", "y", "width", "height", "count", "states", "hotspot"}
_MARKED = {"name", "description"}
_PRESSABLE = {"name", "description", "verb", "stage", "window", "inventoryID", "blocksInput"}


def _marked(text):
    """Text for the player stands between bars, which is how it is found for translation."""
    if isinstance(text, list):
        return [_marked(each) for each in text]
    return f"|{text}|" if isinstance(text, str) and text and not text.startswith("|") else text


def _updated(old, new):
    prop = {**old, **{key: _marked(value) if key in _MARKED else value for key, value in new.items()}}
    kept = {key: value for key, value in old.get("visual", {}).items() if key not in _MEASURED}
    visual = {**new["visual"], **{key: value for key, value in kept.items() if key not in new["visual"]}}
    del prop["visual"]
    if "isScenery" not in new:
        if not _PRESSABLE & prop.keys():
            prop.setdefault("isScenery", True)
        elif _PRESSABLE & new.keys():
            prop.pop("isScenery", None)
    elif not new["isScenery"]:
        del prop["isScenery"]
    if prop.get("isScenery") and "hotspot" in visual and "name" not in prop:
        del visual["hotspot"]
    return {**prop, "visual": visual}


def merged(definition, config, props):
    """The definition with these top-level keys and props. The nth prop of an ID updates the nth that is there.

    A new prop goes in after the one that it follows in `props`.
    """
    result = {"scripts": [{"name": "stage"}], **definition, **config}
    if "data" in config:
        result["data"] = {**definition.get("data", {}), **config["data"]}
    existing = list(result.pop("props", []))
    seen, position = Counter(), -1
    for prop in props:
        namesakes = [index for index, each in enumerate(existing) if each.get("id") == prop["id"]]
        if seen[prop["id"]] < len(namesakes):
            position = namesakes[seen[prop["id"]]]
        else:
            position = max([position, *namesakes]) + 1
            existing.insert(position, {})
        existing[position] = _updated(existing[position], prop)
        seen[prop["id"]] += 1
    return {**result, "props": existing}


def strangers(definition, props):
    """IDs of the definition's props that the manifest does not account for."""
    return list(Counter(each.get("id") for each in definition["props"]) - Counter(each["id"] for each in props))


def formatted(value, indent=0, taken=0):
    """JSON in which whatever fits on a line stays on one."""
    line = json.dumps(value, ensure_ascii=False)
    if not isinstance(value, (dict, list)) or indent + taken + len(line) < _LINE_WIDTH:
        return line
    inner = indent + 2
    if isinstance(value, dict):
        parts = [f"{json.dumps(key)}: {formatted(each, inner, len(key) + 4)}" for key, each in value.items()]
    else:
        parts = [formatted(each, inner) for each in value]
    rows = []
    for part in parts:
        shares_row = rows and not any(mark in rows[-1] + part for mark in "{\n")
        if shares_row and inner + len(rows[-1]) + len(part) + 3 <= _LINE_WIDTH:
            rows[-1] += ", " + part
        else:
            rows.append(part)
    return f"{line[0]}\n" + ",\n".join(" " * inner + row for row in rows) + f"\n{' ' * indent}{line[-1]}"


def read(path):
    return json.loads(path.read_text()) if path.exists() else {}


def write(path, definition):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(formatted(definition) + "\n")
