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

from art import definition, manifest, povray  # noqa: E402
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
"""


@unittest.skipUnless(shutil.which("povray"), "needs POV-Ray")
class Rendering(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        cls.enterClassContext(mock.patch.object(manifest, "ART", folder))
        cls.enterClassContext(mock.patch.object(povray, "WORK", folder))
        (folder / "wall").mkdir()
        (folder / "wall/scene.pov").write_text(SCENE)
        (folder / "wall/manifest.py").write_text(MANIFEST)
        location = manifest.Location("wall")
        built = build(location.targets[0], povray.Renderer(location, urgent=True), povray.FINAL)
        cls.visuals = {prop["id"]: prop["visual"] for prop in built.props}
        cls.pictures = {Path(path).stem: image for path, image in built.pictures.items()}

    def laid_over(self, ground, id):
        visual, result = self.visuals[id], ground.convert("RGBA")
        corner = 700 + 2 * visual["x"] - visual["width"], 360 + 2 * visual["y"] - visual["height"]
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
        inside_tile = slice(244, 316), slice(804, 916)
        self.assertLessEqual(np.abs(self.laid_over(self.pictures["background"], "piece") - whole)[inside_tile].max(), 6)

    def test_a_shadow_darkens_another_layer_and_does_not_hide_it(self):
        red, green, _ = self.laid_over(Image.new("RGB", (1400, 720), (0, 255, 0)), "tile")[280, 950]
        self.assertTrue(red < 10 and green < 200)


if __name__ == "__main__":
    unittest.main()
