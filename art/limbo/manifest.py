import neurons
import plates

plates.add_decals(decal, ["house", "castle", "arcade", "temple", "restaurant", "alley", "hotel", "underpass"])

# The menu, the hub and the rooms between the memories are places of their own in one scene.
framing("DoorOpen", "PlatesHung")

ON_THE_PATH = Camera((0, 1.35, -2), (0, 1.15, 3), 76)
THROUGH_A_DOOR = Camera((0, 1.35, -2), (0, 1.15, 3), 24)


def shimmer():
    return neurons.frames((256, 512), 59, ground=(0.15, 0.3, 0.5))


def quickening(view, frame):
    return neurons.frames(frame.size_in_pixels(2), 60, ground=(1.15, 0.9, 0.55), seed=6)


def firing(view, frame):
    return neurons.frames((1400, 720), 6, seed=3)


s = stage("frontend-mainMenu", Camera((0, 1.35, -2.3), (0, 1.4, 3), 76), PlatesHung=1, DoorOpen=30, exposure=1.15)
for number in range(8):
    s.layer("plate", LitPlate=number + 1, within=f"object {{ HungPlate({number}) }}")

s = stage("hub", ON_THE_PATH, DoorOpen=115, exposure=1.3)
# The water either side of the stepping stones.
for x in (-150, 150):
    s.spot("water", rect(x, 100, 140, 70), name="water", description="Perfectly still. I've been at the bottom of it long enough.")
s.painted("anim", quickening, on="Doorway", time=1)
s.spot("door", "Doorway", name="doorway", verb="walkThrough")

s = stage("nullRoom1", ON_THE_PATH)
s.spot("door", "Doorway", name="door", verb="walkThrough")
for slot in range(2, 5):
    s = stage(f"nullRoom{slot}", ON_THE_PATH, background=False, scripts=[])
    s.prop("background", {"type": "texture", "path": "stages/nullRoom1/background.jpg", "isAbsolutePath": True}, on=rect(0, 0, 700, 360))
    s.spot("door", "Doorway", name="door", verb="walkThrough", stage="hub2")

s = stage("flashbacks")
s.painted("neurons", firing, time=2)

painting("shimmer", "game/images/roomPortal/{}.jpg", shimmer)
portal_view("corridor1", THROUGH_A_DOOR, DoorOpen=115)
for slot in range(1, 5):
    portal_view(f"nullRoom{slot}", THROUGH_A_DOOR)
