import math

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter

defaults(Tiled=0, Risen=0)
framing("Setting")  # which place of the scene a stage is in


def waking(ward):
    """Out of the light, behind closed eyes. They open on the window, blink, and sink to the cast on his arm."""
    width, height = size = 1120, 576
    haze = ward.point(lambda value: (value - 170) * 1.5).filter(ImageFilter.GaussianBlur(ward.width / 45))
    ward = ImageChops.screen(ward, haze)
    nearness = Image.linear_gradient("L").resize(ward.size).point(lambda value: (value - 152) * 20)
    soft = ward.filter(ImageFilter.GaussianBlur(ward.width / 300))
    far_focus, near_focus = Image.composite(soft, ward, nearness), Image.composite(ward, soft, nearness)

    for number in range(228):
        def course(*keys):
            """Eases through pairs of a time in seconds and a value."""
            times, values = zip(*keys)
            place = np.interp(number / 24, times, range(len(keys)))
            share = place % 1
            return float(np.interp(place - share + share * share * (3 - 2 * share), range(len(keys)), values))

        across = course((1, 0.86), (4.4, 0.96), (6.6, 0.7), (9.5, 0.61)) * ward.width
        x = ward.width / 2
        y = (course((1, 0.34), (4.4, 0.38), (6.6, 0.735), (9.5, 0.772)) + 0.002 * math.sin(number / 13)) * ward.height
        down = across * height / width
        view = (x - across / 2, y - down / 2, x + across / 2, y + down / 2)
        seen = Image.blend(far_focus.resize(size, Image.BICUBIC, view), near_focus.resize(size, Image.BICUBIC, view),
                           course((5.2, 0), (6.6, 1)))
        seen = seen.filter(ImageFilter.GaussianBlur(course((1, 16), (2.2, 7), (3.4, 0))))

        opening = course((0.8, 0), (1.7, 0.42), (2, 0.38), (2.25, 0), (3.3, 1.7))
        eye = Image.new("L", (width // 8, height // 8))
        if opening > 0.01:
            middle = eye.height / 2
            ImageDraw.Draw(eye).ellipse((-28, middle * (1 - 1.2 * opening), eye.width + 28, middle * (1 + opening)), 255)
        lids = Image.new("RGB", size, "#3a120a")
        seen = Image.composite(seen, lids, eye.filter(ImageFilter.GaussianBlur(5)).resize(size, Image.BICUBIC))
        seen = Image.blend(seen, Image.new("RGB", size, "#fff6e4"), course((0, 1), (0.9, 0)))
        yield Image.blend(seen, Image.new("RGB", size), course((8.8, 0), (9.45, 1)))


s = stage("hub-corridor1", Camera((0, 1.4, -2), (0, 1.35, 9), 72), Setting=1, exposure=1.3)
s.spot("drip", "AdriftDrip", name="drip", description="A drip. I've been called worse.")
s.spot("chair", "AdriftChair", name="chair", description="Somebody has been sitting here a long time. It's still warm.")
s.spot("wayOn", "FarDoorway", pad=14, name="doorway", verb="walkThrough", stage="hub-corridor2")

s = stage("hub-corridor2", Camera((0, 1.35, -2), (0, 1.75, 7), 76), Setting=2, exposure=1.3)
s.spot("bed", "FloodedBed", name="bed", description="No, thank you. I've had my lie-in.")
s.spot("sign", "StairSign", name="sign", description="I can hear somebody up there, reading aloud. I know that voice.")
s.animation("anim", 30, time=6, Risen=(0, 1), within=box((-1, -1.7, 4.5), (1, 1.8, 4.6)))
s.layer("stairs", Risen=1, within=box((-1, -1.7, 4.5), (1, 1.8, 4.6)), hit=box((-.8, 0, 4.6), (.8, 3.2, 4.7)),
        name="stairs", verb="goTo", stage="hub-corridor3")

s = stage("hub-corridor3", Camera((0, 1.45, -1.6), (0, 1.4, 7), 74), Setting=3, exposure=1.35)
s.prop("light", {"type": "shape", "width": 700, "height": 360, "fillColour": [1, 0.965, 0.894]}, alpha=0.01)

s = stage("end")
s.prop("light", {"type": "shape", "width": 700, "height": 360, "fillColour": [1, 0.965, 0.894]})
s.prop("video", {"type": "video", "path": "ending.ogv", "width": 700, "height": 360})
film("game/stages/end/ending.ogv", waking, Camera((0, 1.13, -1), (0, 1.1, 1), 74), size=(900, 640), Setting=4, exposure=1.15)

s = stage("credits", Camera((0, 1.2, -2), (0, 3.7, 9), 76), Setting=5, bounces=0, exposure=0.55)
# The menu's title, on a tall sheet: the names start below the sheet, and so begin out of sight.
s.flat("title", drawing(400, 320, f'<g transform="translate(25 100) scale(1.4)">{svg("../ui/frontend/title.svg").text}</g>'))

stage("endOfBuild")

s = stage("blankRoom", Camera((0, 1.5, -2), (0, 1.4, 3), 76), Setting=6)
for number, location in enumerate(["House", "School", "Castle", "Hospital"]):
    s.layer("tile", Tiled=number + 1, within=f"TestTile({number})", name="tile", item=f"plate{location}")
s.never(Tiled=5)  # every tile at once, which the four layers show together
stage("blankRoom-tiles-stage1", Camera((0, 1.5, -0.2), (0, 1.6, 3), 76), Setting=6, Tiled=5)
