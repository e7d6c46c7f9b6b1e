import math

import numpy as np
import plates
from PIL import Image, ImageChops, ImageDraw, ImageFilter

plates.add_decals(decal, ["castle", "hospital", "house", "school"])

PLATES = dict(name="memory plates", verb="pickUp")
EASELS = {"house": -2, "castle": -1, "school": 1, "hospital": 2}
EVERYTHING = dict(HousePlate=1, CastlePlate=1, SchoolPlate=1, HospitalPlate=1, CameraThere=1, LensThere=1)


def plate_object(location, frame=""):
    return f'object {{ PlateOnEasel("{location}", {EASELS[location]}) {frame} }}'


def single_plate(location):
    """A plate that can be taken by itself, so that no order of pickups leaves it behind."""
    return dict(name="memory plate", verb="pickUp", inventoryID=f"plate{location.title()}")


def waking(view, frame):
    """Six seconds through eyes that will not stay open: two blinks, and a room that swims into place."""
    room = view.whole(EVERYTHING, moving=True).image.reduce(2)
    width, height = room.size
    for number in range(180):
        t = number / 179
        daze = (1 - t) ** 1.5
        zoom = 1.02 + 0.55 * daze
        seen = room.rotate(16 * daze + 1.5 * daze * math.sin(9 * t), Image.BICUBIC)
        x, y = width * (0.5 - 0.07 * daze * math.cos(5 * t)), height / 2
        seen = seen.resize(room.size, Image.BICUBIC, (x - width / zoom / 2, y - height / zoom / 2, x + width / zoom / 2, y + height / zoom / 2))
        seen = Image.blend(seen, ImageChops.offset(seen, round(14 * daze * math.sin(7 * t)), 0), 0.5)
        seen = seen.filter(ImageFilter.GaussianBlur(1 + 7 * daze * (1 + 0.5 * math.sin(14 * t))))
        seen = Image.blend(seen, Image.new("RGB", room.size, "#fff8ec"), 0.35 * daze)
        opening = np.interp(t, [0, 0.2, 0.34, 0.39, 0.46, 0.6, 0.64, 0.72, 1], [0.1, 0.45, 0.5, 0, 0.7, 0.8, 0.03, 1.1, 1.5])
        eye = Image.new("L", room.size)
        ImageDraw.Draw(eye).ellipse((-90, height * (0.52 - 0.62 * opening), width + 90, height * (0.52 + 0.55 * opening)), 255)
        lids = Image.new("RGB", room.size, "#1c0806")
        yield Image.composite(seen, lids, eye.filter(ImageFilter.GaussianBlur(22))).resize((2 * width, 2 * height), Image.BILINEAR)


s = stage("startingRoom", Camera((0, 1.5, -2.2), (0, 1.27, 3), 76), exposure=1.3, bounces=2, polish=2)
s.spot("window", box((-2.6, 1.2, 3), (-1.5, 2.9, 3)), name="window", description="Nothing out there but mist. Not much of an outlook.")
s.spot("clock", "HandlessClock", name="clock", description="No hands. Somebody has too little time on them.")
s.spot("pictureMarks", "PictureMarks", name="marks", description="Pictures hung here once. I almost remember what of.")
s.spot("door", "WayOut", name="door", verb="open")
s.layer("open", DoorOpen=1, within=box((-.55, 0, 2.5), (.55, 2.3, 3)))
s.spot("table", "object { RoseTable transform AtTable }", name="table", stage="startingRoom-table")
s.spot("bag", "object { BagOnTrunk transform AtBag }", name="bag", stage="startingRoom-bag")
s.layer("lens", LensThere=1, within="object { LensOnTrunk transform AtBag }", inventoryID="magnifyingLens", isScenery=True)
s.layer("camera", CameraThere=1, hit="CameraOnStool", name="camera", verb="pickUp", inventoryID="cameraAndPhotoAlbum")
WELL = "box { <-.12, 0, -.3>, <.52, .03, 0> transform AtTable }"
s.layer("hatch", WellOpen=1, within=WELL)
s.layer("key", KeyThere=1, over=dict(WellOpen=1), within=WELL)
s.layer("lid", LidAside=1, within=WELL)
# Of the table's four lamps, only the hourglass shows from here.
s.layer("lamp", LitLight=3, within="object { TableLight(3) transform AtTable }")
IN_ROOM = {location: plate_object(location, "transform AtTable") for location in EASELS}
s.layer("house", HousePlate=1, hit=IN_ROOM["house"], **single_plate("house"))
s.layer("castle", CastlePlate=1, hit=IN_ROOM["castle"], **PLATES)
s.layer("school", SchoolPlate=1)
s.layer("hospital", HospitalPlate=1, hit=IN_ROOM["hospital"], **single_plate("hospital"))
s.spot("schoolAndHospital", IN_ROOM["school"], **PLATES)
s.painted("anim", waking, time=2, z=100)
s.prop("white", {"type": "shape", "width": 700, "height": 360, "fillColour": [1, 1, 1]}, z=101)

s = stage("startingRoom-table", Camera((0, 1, -1.02), (0, .02, -.01), 62), frame="AtTable", exposure=1.35, bounces=2, polish=2)
s.layer("doorOpen", DoorOpen=1)
s.spot("lid", "object { WellLid translate WellCentre }", name="brass lid", description="Shut tight. The four lamps must have a say in it.")
s.layer("open", WellOpen=1, LidAside=1)
s.layer("key", KeyThere=1, over=dict(WellOpen=1, LidAside=1))
s.spot("keyHotspot", "WellKey", pad=4, name="key", verb="pickUp")
for area, (position, name) in enumerate([("right", "kite"), ("top", "heart"), ("bottom", "hourglass"), ("left", "moon")], 1):
    s.layer("light", LitLight=area, hit=f"TableLight({area})", file=f"light-{position}", position=position,
            name=f"{name} lamp", verb="press", alpha=0.01)
# The plates overlap where they lean on one another, so each is pressed within its own frame: a click on a frame that
# two plates share gives the plate that it belongs to.
FRAMES = {"house": rect(-180.7, -94, 105.4, 98.7), "castle": rect(-80.9, -99.9, 94.2, 92.5),
          "school": rect(80.2, -99.9, 92.6, 92.5), "hospital": rect(180, -94, 106.9, 98.7)}
s.layer("plate", HousePlate=1, hit=FRAMES["house"], file="house", **single_plate("house"))
s.layer("castle", CastlePlate=1, hit=FRAMES["castle"], **PLATES)
s.layer("school", SchoolPlate=1, hit=FRAMES["school"], **PLATES)
s.layer("plate", HospitalPlate=1, hit=FRAMES["hospital"], file="hospital", **single_plate("hospital"))

s = stage("startingRoom-bag", Camera((-.04, .62, -.95), (-.04, .14, -.04), 58), frame="AtBag", exposure=1.5, bounces=2)
s.layer("doorOpen", DoorOpen=1)
s.spot("bag", "Holdall", name="bag", description="The label says Brannoc. That rings a bell, so it's probably me.")
s.spot("note", "Verse", name="note", verb="read",
       description=["First I flew my kite. Then I fell in love.\nI let the time run out, and then came the night.",
                    "My handwriting, and the same pattern as on the table."])
s.layer("lens", LensThere=1, hit="LensOnTrunk", name="magnifying lens", verb="pickUp", inventoryID="magnifyingLens")
