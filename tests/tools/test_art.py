"""Run with: /usr/bin/python3 -m unittest discover -s tests/tools"""

import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

import numpy as np
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from art import definition, gaps, geometry, imaging, manifest, povray, project, props, tree  # noqa: E402
from art.build import build  # noqa: E402


def measured(id, x, **keys):
    return {"id": id, **keys, "visual": {"type": "shape", "x": x}}


class Definitions(unittest.TestCase):
    def test_new_geometry_leaves_what_was_written_by_hand(self):
        written = {"scripts": [], "data": {"speed": 2}, "props": [
            {"id": "slot", "index": 1, "name": "|slot|", "visual": {"x": 0, "alpha": 0.5, "hotspot": {"radius": 3}}},
            {"id": "smoke", "visual": {"type": "emitter"}},
            {"id": "slot", "index": 2, "name": "|slot|", "visual": {"x": 0}},
        ]}
        props = [measured("background", 0), measured("slot", 10), measured("slot", 20), measured("slot", 30, name="gap")]
        merged = definition.merged(written, {"data": {"start": {"x": 1, "y": 2}}}, props)

        self.assertEqual(merged, {"scripts": [], "data": {"speed": 2, "start": {"x": 1, "y": 2}}, "props": [
            measured("background", 0, isScenery=True),
            {"id": "slot", "index": 1, "name": "|slot|", "visual": {"type": "shape", "x": 10, "alpha": 0.5}},
            written["props"][1],
            measured("slot", 20, index=2, name="|slot|"),
            measured("slot", 30, name="|gap|"),
        ]})
        self.assertEqual(definition.merged(merged, {}, props), merged)
        self.assertEqual(json.loads(definition.formatted(merged)), merged)


class Paintings(unittest.TestCase):
    class View:
        @staticmethod
        def extent(thing):
            return thing

    def paint(self, density):
        colours = {1: (200, 0, 0), 2: (0, 0, 200)}
        painted = props.Painted(lambda view, rect: {state: Image.new("RGB", rect.size_in_pixels(density), colour)
                                                    for state, colour in colours.items()}, "", geometry.WHOLE, 3)
        return painted.make(self.View(), "tint", "game/stages/wall")

    def test_pictures_painted_by_state_make_a_states_prop(self):
        made = self.paint(project.DENSITY)
        self.assertEqual(made.visual, {"type": "states", "x": 0, "y": 0, "width": 700, "height": 360, "states": {
            "1": {"path": "game/stages/wall/tint/1.jpg"}, "2": {"path": "game/stages/wall/tint/2.jpg"}}})
        self.assertEqual({path: image.getpixel((0, 0)) for path, image in made.pictures.items()},
                         {"tint/1.jpg": (200, 0, 0), "tint/2.jpg": (0, 0, 200)})
        self.assertEqual(made.density, project.DENSITY)

    def test_a_painting_goes_stale_with_what_it_calls_and_nothing_else(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.object(manifest, "ART", folder))
        self.enterContext(mock.patch.object(sys, "path", [str(folder), *sys.path]))
        (folder / "wall").mkdir()
        (folder / "wall/scene.pov").write_text("")
        (folder / "wall/tints.py").write_text("RED = 200\n")
        paint = ("from wall import tints\n\ndef tint(): return {tint}\n\ndef other(): return 1\n\n"
                 "def paint(view, rect):\n    return tint()\n\ns = stage('wall')\ns.painted('tint', paint)\n")

        def fingerprint(**sources):
            (folder / "wall/manifest.py").write_text(paint.format(**{"tint": "tints.RED", **sources}))
            for module in ("wall", "wall.tints"):
                sys.modules.pop(module, None)
            location = manifest.Location("wall")
            return location.picture_fingerprint(location.targets[0], location.targets[0].entries[-1])

        first = fingerprint()
        self.assertNotEqual(fingerprint(tint="tints.RED + 1"), first)
        paint = paint.replace("return 1", "return 2")
        self.assertEqual(fingerprint(), first)
        (folder / "wall/tints.py").write_text("RED = 201\n")
        self.assertNotEqual(fingerprint(), first)

    def test_states_painted_at_the_coarser_density_are_kept_at_it(self):
        made = self.paint(project.COARSE)
        self.assertEqual(made.density, project.COARSE)
        self.assertEqual({image.size for image in made.pictures.values()}, {geometry.WHOLE.size_in_pixels(project.COARSE)})


SCENE = """
plane { -z, 0 pigment { rgb 0.5 } }
light_source { <-1, 0, -1> * 50 rgb 1 }
#declare Tile = box { <0.05, 0.02, -0.03>, <0.11, 0.06, -0.029> pigment { rgb <0.8, 0.1, 0.1> } }
#if (Placed) object { Tile } #end
"""

MANIFEST = """
s = stage("wall", panel((0, 0, 0), 0.7, flat=True))
s.spot("spot", "Tile")
s.layer("tile", Placed=1, name="tile")
s.piece("piece", "Tile", pivot=(0.05, 0.04, 0), shadow=0)
s.backdrop("whole", Placed=1)
for x in (-200, 200):
    s.flat("mark", drawing(8, 8, '<circle cx="4" cy="4" r="4"/>'), at=(x, 100), file="mark")
"""


SCALE = project.DENSITY // 2  # the fixtures' pixels below are given at two a unit


def at(*pixels):
    return tuple(pixel * SCALE for pixel in pixels)


@unittest.skipUnless(shutil.which("povray"), "needs POV-Ray")
class Rendering(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        for module, name in ((manifest, "ART"), (povray, "WORK"), (tree, "ROOT"), (tree, "WORK")):
            cls.enterClassContext(mock.patch.object(module, name, cls.folder))
        (cls.folder / "wall").mkdir()
        (cls.folder / "wall/scene.pov").write_text(SCENE)
        cls.built = cls.build(MANIFEST)
        cls.visuals = {prop["id"]: prop["visual"] for prop in cls.built.props}
        cls.pictures = {Path(path).stem: image for path, image in cls.built.pictures.items()}

    @classmethod
    def build(cls, text, kept=lambda stage, entry: None, renders=None):
        (cls.folder / "wall/manifest.py").write_text(text)
        location = manifest.Location("wall")
        renderer = povray.Renderer(location, urgent=True)
        if renders is not None:
            renderer._folder = renders
            renderer._copy(povray.sources_of(povray.KIT) | povray.sources_of(location.folder), location.decals)
        return build(location.targets[0], renderer, povray.FINAL, kept)

    def laid_over(self, ground, id):
        visual, result = self.visuals[id], ground.convert("RGBA")
        corner = [(half + visual[axis] - visual[side] / 2) * project.DENSITY
                  for half, axis, side in ((350, "x", "width"), (180, "y", "height"))]
        result.alpha_composite(self.pictures[id], tuple(map(round, corner)))
        return np.asarray(result.convert("RGB"), int)

    def test_geometry_is_where_the_object_is(self):
        tile, hotspot = self.visuals["tile"], self.visuals["tile"]["hotspot"]
        pressed = {**hotspot, "x": tile["x"] + hotspot["x"], "y": tile["y"] + hotspot["y"]}
        for area in (self.visuals["spot"], pressed):
            np.testing.assert_allclose([area[key] for key in ("x", "y", "width", "height")], [80, -40, 60, 40], atol=2.5)
        self.assertEqual((self.visuals["piece"]["x"], self.visuals["piece"]["y"]), (50, -40))

    def test_layers_and_pieces_match_the_scene_that_has_them(self):
        whole = np.asarray(self.pictures["whole"], int)
        self.assertLessEqual(np.abs(self.laid_over(self.pictures["background"], "tile") - whole).max(), 6)
        inside_tile = slice(*at(244, 316)), slice(*at(804, 916))
        self.assertLessEqual(np.abs(self.laid_over(self.pictures["background"], "piece") - whole)[inside_tile].max(), 6)

    def test_a_shadow_darkens_another_layer_and_does_not_hide_it(self):
        ground = Image.new("RGB", geometry.WHOLE.size_in_pixels(project.DENSITY), (0, 255, 0))
        red, green, _ = self.laid_over(ground, "tile")[at(280, 950)]
        self.assertTrue(red < 10 and green < 200)

    def test_the_same_sources_give_the_same_pictures(self):
        again = self.build(MANIFEST, renders=self.folder / "renders-again")
        self.assertEqual(again.props, self.built.props)
        for path, image in self.built.pictures.items():
            np.testing.assert_array_equal(np.asarray(again.pictures[path]), np.asarray(image), err_msg=path)

    def test_every_variant_is_the_sharpest_scaled_down_to_the_same_place(self):
        tree.install(self.built, is_draft=False, fresh=True)
        for path in self.built.pictures:
            with Image.open(self.folder / project.on_disk(path, 4)) as sharp, \
                    Image.open(self.folder / project.on_disk(path, 2)) as coarse:
                self.assertEqual((sharp.format, sharp.mode[:3]), ("WEBP", "RGB"))
                self.assertEqual(sharp.size, tuple(2 * side for side in coarse.size), path)

    def test_a_moved_hotspot_rewrites_the_stage_and_renders_nothing(self):
        record = tree.Record(manifest.Location("wall"))
        tree.install(self.built, is_draft=False, fresh=True)
        record.note_final(manifest.Location("wall").targets[0], self.built)
        moved = MANIFEST.replace('s.spot("spot", "Tile")', 's.spot("spot", "Tile", pad=8)')
        try:
            (self.folder / "wall/manifest.py").write_text(moved)
            location = manifest.Location("wall")
            record = tree.Record(location)
            self.assertEqual(record.state_of(location.targets[0]), "placed")
            with mock.patch.object(povray.Renderer, "render", side_effect=AssertionError("a picture was rendered")):
                rebuilt = self.build(moved, record.kept)
            visuals = {prop["id"]: prop["visual"] for prop in rebuilt.props}
            self.assertEqual(visuals["spot"]["width"], self.visuals["spot"]["width"] + 16)
            self.assertEqual({id: visual for id, visual in visuals.items() if id != "spot"},
                             {id: visual for id, visual in self.visuals.items() if id != "spot"})
            self.assertEqual(rebuilt.pictures, {})
            record.note_final(location.targets[0], rebuilt)
            self.assertEqual(record.state_of(location.targets[0]), "final")

            lit = moved.replace("Placed=1, name", "Placed=1, relight=True, name")
            (self.folder / "wall/manifest.py").write_text(lit)
            self.assertEqual(tree.Record(manifest.Location("wall")).state_of(manifest.Location("wall").targets[0]), "stale")
            (self.folder / "wall/manifest.py").write_text(moved)

            tile = self.folder / project.on_disk(f"{location.targets[0].folder}/tile.png", 2)
            tile.write_bytes(tile.read_bytes() + b"\0")
            self.assertEqual(record.state_of(location.targets[0]), "altered")
        finally:
            (self.folder / "wall/manifest.py").write_text(MANIFEST)


class Bounds(unittest.TestCase):
    def test_a_speck_that_cannot_be_seen_does_not_widen_a_layer(self):
        alpha = np.zeros((40, 80), np.float32)
        alpha[10:20, 10:20] = 1
        alpha[10:20, 20:30] = 0.01  # the tail of a soft shadow, joined to what casts it
        alpha[30:32, 70:72] = 0.02  # a speck of noise, apart
        bounds = imaging.bounds(imaging.seen(alpha, 0.006, 8 / 255), geometry.Rect(0, 0, 80, 40), 1)
        self.assertEqual(bounds, geometry.Rect(10, 10, 30, 20))


GAPS = """
s = stage("wall", panel((0, 0, 0), 0.7, flat=True))
s.layer("tile", Placed=1, name="tile")
s.layer("glint", Glint=1, passing=True)
s = stage("wall-near", panel((0.08, 0.04, 0), 0.2, flat=True))
"""


@unittest.skipUnless(shutil.which("povray"), "needs POV-Ray")
class Gaps(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for module, name in ((manifest, "ART"), (povray, "WORK")):
            self.enterContext(mock.patch.object(module, name, self.folder))
        (self.folder / "wall").mkdir()
        (self.folder / "wall/scene.pov").write_text(SCENE + "#if (Glint) sphere { <0.13, 0, -0.05>, 0.02 pigment { rgb 1 } } #end\n"
                                                    "#ifdef (Gem) #if (Lid & Gem) sphere { <0.05, 0.06, -0.05>, 0.02 pigment { rgb 1 } } #end #end\n")

    def gaps(self, text):
        (self.folder / "wall/manifest.py").write_text(text)
        location = manifest.Location("wall")
        return [str(gap) for gap in gaps.gaps_in(location, povray.Renderer(location, urgent=True))]

    def test_a_view_that_sees_another_stage_change_needs_a_picture_of_it(self):
        found = self.gaps(GAPS)
        self.assertEqual(len(found), 1, found)
        self.assertTrue(found[0].startswith("wall-near shows Placed=1 at "), found)
        self.assertEqual(self.gaps(GAPS + 's.layer("tile", Placed=1)\n'), [])
        self.assertEqual(self.gaps(GAPS + "s.never(Placed=1)\n"), [])

    def test_a_stage_framed_in_a_state_is_a_state_that_other_views_must_show(self):
        framed = GAPS + 's.layer("tile", Placed=1)\ns = stage("wall-glinting", panel((0, 0, 0), 0.7, flat=True), Glint=1)\n'
        found = self.gaps(framed)
        self.assertEqual(sorted(each.partition(" at ")[0] for each in found),
                         ["wall-glinting shows Placed=1", "wall-near shows Glint=1"], found)
        framing = [each.partition(" at ")[0] for each in self.gaps("framing('Glint')\n" + framed)]
        self.assertEqual(framing, ["wall-glinting shows Placed=1"])
        # Framed in two switches, one of which its own layer sets back: each changes on its own.
        both = GAPS + 's = stage("wall-both", panel((0, 0, 0), 0.7, flat=True), Placed=1, Glint=1)\ns.layer("bare", Placed=0)\n'
        self.assertEqual(sorted(each.partition(" at ")[0] for each in self.gaps(both)),
                         ["wall-near shows Glint=1", "wall-near shows Placed=1"])

    def test_a_layer_of_a_stage_framed_in_a_state_is_seen_over_that_state(self):
        opened = GAPS + 's = stage("wall-open", panel((0, 0, 0), 0.7, flat=True), Lid=1)\ns.layer("gem", Gem=1)\n'
        self.assertEqual(sorted(each.partition(" at ")[0] for each in self.gaps(opened)),
                         ["wall shows Gem=1 (over Lid=1)", "wall-near shows Gem=1 (over Lid=1)", "wall-near shows Placed=1",
                          "wall-open shows Placed=1"])

    def test_the_first_doorway_picture_is_seen_part_done_and_must_show_what_it_sees(self):
        near = 'portal_view("wall", panel((0.08, 0.04, 0), 0.2, flat=True){})\ns.layer("tile", Placed=1)\n'
        found = self.gaps(GAPS + near.format(""))
        self.assertEqual([each.partition(" at ")[0] for each in found], ["portal-wall shows Placed=1"], found)
        self.assertEqual(self.gaps(GAPS + near.format(", never=dict(Placed=1)")), [])
        self.assertEqual(self.gaps(GAPS + near.replace('"wall"', '"wallSolved"').format(", Placed=1")), [])


if __name__ == "__main__":
    unittest.main()
