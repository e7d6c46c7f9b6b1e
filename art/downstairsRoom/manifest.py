import math

import neurons
import plates
from PIL import Image, ImageChops, ImageDraw, ImageFilter

plates.add_decals(decal)
for number, (sky, land) in enumerate([("#f0b860", "#7a4a28"), ("#8fc0e0", "#d8c890"), ("#e08878", "#403050")]):
    couple = "".join(f'<circle cx="{x}" cy="{y}" r="3.4"/><path d="M{x - 6} 42q0-{38 - y} 6-{38 - y}t6 {38 - y}z"/>' for x, y in ((13, 18), (22, 20)))
    decal(f"snapshot{number}", drawing(34, 42, f'<path d="M0 0h34v42H0z" fill="{sky}"/><path d="M0 27q17-{number * 5} 34 0v15H0z" '
                                               f'fill="{land}"/><g fill="#30242a">{couple}</g>'))
decal("pulse", drawing(42, 30, '<path d="M0 0h42v30H0z" fill="#04140c"/><path d="M2 17h9l2-3 2 3 2 4 2-16 3 20 2-8h5l2-3 2 3h7" '
                               'fill="none" stroke="#6f9" stroke-width="1.2"/>'))

NEXT_PLATES = {1: ["airport", "arcade", "cinema", "temple"], 2: ["alley", "bar", "office", "restaurant"],
               3: ["cell", "court", "hotel", "underpass"]}
LIGHT = (240, 247, 255)
DOOR_FRAMES = 29
FRAME_WIDTH, FRAME_HEIGHT = 700, 360  # units across and down a picture


OPEN = math.radians(84)  # how far the door swings


def doorway_pixels(view, density):
    rows, columns = view.extent("Doorway").slices(density)
    return columns.start, rows.start, columns.stop, rows.stop


def spill(view, size, share):
    """Light from a doorway that is open by `share`, in a picture of `size`: a glow round it, and a path across the
    floor."""
    scale = size[0] / FRAME_WIDTH / 2  # its measures below are in pixels at two a unit
    left, top, right, bottom = doorway_pixels(view, 2 * scale)
    left = right - (right - left) * share
    gap, path = Image.new("L", size), Image.new("L", size)
    ImageDraw.Draw(gap).rectangle((left, top, right, bottom), 255)
    reach, swing = 130 * scale, 260 * scale * share
    ImageDraw.Draw(path).polygon([(left, bottom), (right, bottom), (right + reach, size[1]), (left + reach - swing, size[1])], 80)
    glow = ImageChops.add(gap.filter(ImageFilter.GaussianBlur(45 * scale)).point(lambda value: value * 0.8),
                          path.filter(ImageFilter.GaussianBlur(9 * scale)))
    return ImageChops.lighter(gap, glow)


def swing(view, density, angle):
    """Where the door lies in a picture at `density`, swung away by `angle`: the doorway's box, the width that the
    leaf then covers, and the corners that turn the picture of the shut leaf in perspective."""
    left, top, right, bottom = box = doorway_pixels(view, density)
    centre, horizon = FRAME_WIDTH * density / 2, FRAME_HEIGHT * density / 2 - top
    nearness = 1 / (1 + 0.2 * math.sin(angle))
    edge = centre + (left - centre + (right - left) * math.cos(angle)) * nearness
    spread, height = 1 / nearness, bottom - top
    corners = (0, 0, 0, height, right - left, horizon + (height - horizon) * spread, right - left, horizon * (1 - spread))
    return box, max(1, round(edge - left)), corners


def with_door_open(view, room, angle):
    """The room with its own door swung away by `angle` into the light beyond, at the density of the picture given.
    The leaf is cut from the closed door and turned in perspective, which saves tracing every step of it."""
    if not angle:
        return room
    box, width, corners = swing(view, room.width / FRAME_WIDTH, angle)
    leaf = room.crop(box)
    picture = room.copy()
    picture.paste(LIGHT, mask=spill(view, room.size, 1 - width / leaf.width))
    picture.paste(LIGHT, box)
    swung = leaf.transform((width, leaf.height), Image.QUAD, corners, Image.BICUBIC, fillcolor=LIGHT)
    picture.paste(Image.blend(swung, Image.new("RGB", swung.size, LIGHT), 0.35 * math.sin(angle)), box[:2])
    return picture


def home(view, area):
    return view.whole(dict(Furnished=area, Decorated=area)).image


def door_opening(area):
    def paint(view, frame):
        """Frames of the room of that area whose door swings open, eased in and out, ending where `room` is."""
        room = home(view, area)
        for number in range(DOOR_FRAMES):
            yield with_door_open(view, room, OPEN * (1 - math.cos(math.pi * number / (DOOR_FRAMES - 1))) / 2)
    return paint


def opened_rooms(view, frame):
    """A state for each area: its room as its door animation leaves it."""
    return {area: with_door_open(view, home(view, area), OPEN) for area in range(1, 5)}


def belongings(area):
    """The cellar with the area's things, its medallion gilded with the rest that are done."""
    return lambda view, frame: view.whole(dict(Furnished=area, Done=area), moving=True).image


def veil(colour, opacity):
    """A colour over the room, as opaque as `opacity` makes the light from the open doorway, which does not fall on the
    door that stands open in it."""
    def paint(view, frame):
        image = Image.new("RGBA", (1400, 720), colour)
        light = spill(view, image.size, 1)
        leaf, place = open_door(view, image.width / FRAME_WIDTH)
        light.paste(0, place, leaf)
        image.putalpha(opacity(light))
        return image
    return paint


def open_door(view, density):
    """The door as it stands open, as a mask, and where it lies in a picture of the whole room at `density`."""
    (left, top, right, bottom), width, corners = swing(view, density, OPEN)
    leaf = Image.new("L", (right - left, bottom - top), 255).transform((width, bottom - top), Image.QUAD, corners,
                                                                        Image.BICUBIC, fillcolor=0)
    return leaf, (left, top)


def round_the_door(view, frame, density):
    """Where the light of the open doorway shows, in a picture of it at `density`: all of it but the door that stands
    open in it."""
    leaf, _ = open_door(view, density)
    clear = Image.new("L", frame.size_in_pixels(density), 255)
    clear.paste(ImageChops.invert(leaf), (0, 0))
    return clear


def white_light(view, frame):
    light = Image.new("RGBA", frame.size_in_pixels(DENSITY), LIGHT)
    light.putalpha(round_the_door(view, frame, DENSITY))
    return light


def thoughts(view, frame):
    """The last memory's neurons firing in the open doorway, round its door."""
    clear = round_the_door(view, frame, 2)
    firing = [each.convert("RGBA") for each in neurons.frames(clear.size, 30, seed=4)]
    for each in firing:
        each.putalpha(clear)
    return firing


# The script lays each area's own pictures over the centre of the screen, at depths from 0.2 to 101.
s = stage("downstairsRoom", Camera((0, 1.25, -1.7), (0, 1.25, 3), 76), exposure=1.1)
s.spot("emblems", box((-1.6, 1.45, 3), (-.8, 1.75, 3)), name="emblems", description="A kite and a heart. The good years.")
s.spot("emblems", box((.8, 1.45, 3), (1.6, 1.75, 3)), name="emblems", description="An hourglass and a moon. I like these less.")
s.painted("room", opened_rooms, z=0.1)
s.spot("door", "Doorway", name="door", verb="open")
s.layer("lock", Locked=1)
# The medallions of the areas whose doors have opened, on the wall under the rooms and on the lock over the door.
done = {str(areas): dict(Done=areas) for areas in range(1, 4)}
s.states("medallions", done, within=box((-1.6, 1.45, 2.9), (1.6, 1.75, 3)), z=0.15)
s.states("lockMedallions", done, over=dict(Locked=1), within=box((-.2, .9, 2.85), (.2, 1.3, 3)))
s.painted("blankOpen", white_light, on="Doorway", name="doorway",
          description="Nothing but light, for now. The new plates belong upstairs.")
s.painted("neuronAnim", thoughts, on="Doorway", stageIndex=4, z=102)
s.spot("portalDoor", "Doorway", name="portal", verb="walkThrough", stage="hub", z=103)
for area in range(1, 5):
    s.painted("items", belongings(area), file=f"stage{area}/items", listed=False)
    s.backdrop("itemsAndRoom", Furnished=area, Decorated=area, file=f"stage{area}/itemsAndRoom", listed=False)
    s.painted("doorAnimation", door_opening(area), file=f"doorAnim{area}", listed=False)
    if area in NEXT_PLATES:
        waiting = ", ".join(f'"{location}"' for location in NEXT_PLATES[area])
        s.piece("plate", f"WaitingPlates({waiting})", pivot=(0, 0), DoorOpen=1, file=f"stage{area}/tiles", listed=False)
s.flat("plate", drawing(2, 2, ""), file="stage4/tiles", listed=False)
s.painted("portalLight", veil(LIGHT, lambda light: light), file="stage4/portalLight", listed=False)
s.painted("portalDark", veil((2, 8, 22), lambda light: light.point(lambda value: 170 - 3 * value)), file="stage4/portalDark", listed=False)
