"""The house. scene.pov lists the switches; docs/walkthrough/house.md explains the clues."""

from house import drawings

HOUSE = "stage1-house"
FIVE = range(1, 6)
WAYS = ["north", "east", "south", "west"]

defaults(DoorShut=1, JarOut=1, Showing="login")

for name, size in dict(scale=(220, 100), login=(400, 300), treasure_map=(400, 300), treasure=(100, 100), note=(100, 100),
                       prescription=(328, 200), heights=(80, 400), calendar=(140, 200), family=(160, 120),
                       crayon=(160, 120), jam=(70, 45)).items():
    decal(name, drawing(*size, getattr(drawings, name)()))
for number in FIVE:
    decal(f"animal{number}", drawing(100, 100, drawings.animal(number)))


def on_screen(x, y, width, height):
    """A part of the computer's picture, by its middle, in the 400 by 300 of the drawings."""
    return box(((x - width / 2 - 200) * 0.00085, (150 - y - height / 2) * 0.00085, 0),
               ((x + width / 2 - 200) * 0.00085, (150 - y + height / 2) * 0.00085, -0.0001))


def lodgers(s, frame):
    """The thermometer's window and the pointer beneath it, as one picture for each band."""
    face = [f"vtransform({corner}, {frame})" for corner in quad((0, -0.06, -0.02), 0.22, 0.31)]
    for index in FIVE:
        body = (f'<g transform="translate(15) scale(1.9)">{drawings.animal(index)}</g>'
                f'<g transform="translate(0 210)">{drawings.pointer(index)}</g>')
        s.flat("symbol", drawing(220, 310, body), on=face, index=index)


def kitchen():
    s = stage(HOUSE, Camera((0, 1.62, -2), (0, 1.12, 2.3), 79), DoorShut=0, JarOut=0)
    s.script("diary")
    drawer = placed(box((-0.42, -0.12, -0.02), (0.42, 0.12, 0)), "AtDrawer")
    screen = placed(box((-0.2, -0.16, 0), (0.2, 0.16, 0.01)), "AtScreen")
    s.portal("ExitWay")
    s.layer("doorClosed", DoorShut=1, within="ExitWay")
    s.spot("mainDoor", "ExitWay", name="back door", verb="open")
    s.spot("window", box((-2.3, 1.2, 2.3), (-1.6, 2.1, 2.31)), name="window",
           description="It's always twenty past four out there, and always May.")
    s.spot("plates", box((-1.05, 1.35, 2.2), (-0.15, 1.95, 2.21)), name="best plates",
           description="For visitors. We never had any good enough.")
    s.spot("heights", box((0.02, 0.7, 2.29), (0.18, 1.45, 2.3)), name="pencil marks",
           description="My height, every birthday. Dad called it my growing record.")
    s.spot("drawer", drawer, name="drawer", stage=f"{HOUSE}-drawer")
    s.layer("drawerOpen", Pulled=1, within=placed(box((-0.42, -0.35, -0.32), (0.48, 0.11, 0)), "AtDrawer"),
            hit=placed(box((-0.42, -0.12, -0.32), (0.42, 0.12, 0)), "AtDrawer"), name="open drawer",
            stage=f"{HOUSE}-drawer-drawerOpen")
    s.layer("computerClue", Showing="treasure_map", within=screen)
    s.spot("computer", screen, pad=5, name="computer", verb="use")
    s.spot("thermostat", placed(box((-0.13, -0.11, 0), (0.13, 0.11, 0.01)), "AtThermostat"), name="thermostat",
           stage=f"{HOUSE}-thermostat")
    lodgers(s, "AtThermometer")
    s.spot("thermometer", placed(box((-0.15, -0.23, 0), (0.15, 0.2, 0.01)), "AtThermometer"), name="thermometer",
           stage=f"{HOUSE}-thermometer")
    s.spot("volcano", placed("TableVolcano", "AtTable"), name="volcano",
           description="The paint's still wet. It goes to school tomorrow, and so should a spare jar.")
    s.spot("joystick", placed(box((-0.24, 0, -0.15), (0.24, 0.18, 0.15)), "AtJoystick"), name="joystick box",
           stage=f"{HOUSE}-joystick")
    s.layer("joystickOpen", Trap=1, within=placed(box((-0.24, 0, -0.2), (0.24, 0.3, 0.2)), "AtJoystick"))
    s.layer("joystickKey", DoorKey=1, over=dict(Trap=1), within=placed("TrapSpace", "AtJoystick"))
    s.spot("book", placed("TableDiary", "AtTable"), name="diary", verb="read")
    jar = placed("TableJar", "AtTable")
    s.layer("jar", JarOut=1, hit=jar, name="jam jar", verb="pickUp", inventoryID="jar")


def heating():
    s = stage(f"{HOUSE}-thermostat", panel((-0.02, 0, -0.03), 0.56), frame="AtThermostat")
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.spot("note", box((-0.2, -0.05, 0), (-0.13, 0.03, 0.001)), name="note", verb="read", description="Sorry, Dad. It's for science.")
    s.spot("display", box((-0.09, -0.015, -0.03), (0.02, 0.04, -0.031)), name="display",
           description="Dad wired it to the little house on the wall, so that changes at once.")
    s.prop("screen", {"type": "label", "text": "", "font": "computer", "fontSize": 44, "fillColour": [0.1, 0.14, 0.08]},
           at=(-0.034, 0.014, -0.031))
    for way, direction, name in ((1, "up", "up button"), (-1, "down", "down button")):
        button = f"ThermostatButton({way})"
        s.layer("button", Pressed=way, within=button, hit=button, direction=direction, name=name, verb="press", alpha=0.01,
                passing=True)

    s = stage(f"{HOUSE}-thermometer", panel((0, -0.025, -0.02), 1.2), frame="AtThermometer")
    lodgers(s, "transform { translate 0 }")
    s.spot("house", box((-0.13, -0.23, 0), (0.13, 0.19, 0.01)), name="thermometer",
           description="Five lodgers, and each comes to the window at its own temperature.")


def drawer():
    s = stage(f"{HOUSE}-drawer", panel((0, 0, -0.01), 0.95), frame="AtDrawer", exposure=1.15)
    s.never(Pulled=1)  # the open drawer is a stage of its own
    s.spot("lock", box((-0.32, -0.09, 0), (0.32, 0.09, 0.01)), name="lock",
           description="Five little houses like the one on the wall, each with a temperature.")
    for index in FIVE:
        s.flat("symbol", {number: drawing(100, 100, drawings.animal(number)) for number in FIVE},
               on=quad(f"DialPlace({index}) - z*.008", 0.072, 0.072), index=index, name="dial", verb="turn")

    s = stage(f"{HOUSE}-drawer-drawerOpen", Camera((0, 0.8, -0.42), (0, -0.02, -0.17), 64), frame="AtDrawer", Pulled=1, exposure=1.2)
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.spot("string", box((-0.31, -0.04, -0.14), (-0.23, 0.03, -0.06)), name="string", description="How long is it? Nobody knows.")
    s.spot("batteries", box((0.23, -0.04, -0.24), (0.34, -0.02, -0.17)), name="batteries", description="Flat. They came free of charge.")
    s.spot("pills", "object { PillPacket translate -z*DrawerTravel }", name="pills", stage=f"{HOUSE}-drawer-drawerOpen-pills")

    s = stage(f"{HOUSE}-drawer-drawerOpen-pills", Camera((0.04, 0.4, -0.27), (0.04, -0.02, -0.165), 54), frame="AtDrawer", Pulled=1,
              exposure=1.55)
    s.script("flashback", flashback="house", caption="|Dad's. He told me they were mints.|")
    s.spot("label", "object { PillPacket translate -z*DrawerTravel }", name="label", verb="read",
           description="Dad's pills. He was only thirty-three, it says here, if you do the sum.")


def computer():
    camera = panel((0, -0.008, 0), 0.74, distance=0.46)
    s = stage(f"{HOUSE}-computer", camera, frame="AtScreen")
    s.never(Showing="treasure_map")  # once the password is in, the computer shows its clue
    field = on_screen(200, 158, 240, 44)
    s.prop("input", {"type": "textField", "text": "", "font": "computer", "fontSize": 22, "maxCharacters": 14, "stokeWidth": 1.5,
                     "align": "center", "textOffsetY": 4}, on=field, name="password", verb="use")
    s.spot("fakeInput", field, name="password", verb="use")
    s.flat("hint", drawing(340, 70, drawings.reminder()), on=on_screen(200, 242, 340, 70), name="reminder", verb="read", alpha=0.01)

    s = stage(f"{HOUSE}-computer-clue", camera, frame="AtScreen", Showing="treasure_map")
    s.spot("map", on_screen(200, 126, 372, 170), name="map",
           description="A game Dad wrote for me. That's his joystick in the middle.")
    s.spot("route", on_screen(200, 258, 372, 70), name="route", description="Nine places to visit, and one push of the stick for each.")


def joystick():
    s = stage(f"{HOUSE}-joystick", Camera((0, 0.85, -0.26), (0, 0.1, -0.012), 52), frame="AtJoystick", exposure=1.1)
    s.script("flashback", flashback="joystick", caption="|Dad could make a lock out of anything.|")
    s.layer("exitOpen", DoorShut=0)  # the doorway is out of sight, but its light is not
    s.spot("stick", "sphere { StickFoot + y*.075, .03 }", name="joystick",
           description="The arrows push it about. Its lead runs to the computer.")
    s.spot("lid", "TrapSpace", name="hatch", description="Shut tight. It wants the right moves, and I never could dance.")
    for way, direction in enumerate(WAYS, 1):
        s.layer("joystick", Tilt=way, within="StickSweep", direction=direction, passing=True)
    for way, direction in enumerate(WAYS, 1):
        s.spot("direction", f"ArrowZone({way})", direction=direction, name="arrow", verb="press")
    s.layer("hatch", Trap=1, hit="TrapSpace", name="hatch", description="That's all the treasure there was.")
    s.layer("key", DoorKey=1, over=dict(Trap=1), within="TrapSpace", hit="TrapSpace", name="key", verb="pickUp",
            inventoryID="houseDoorKey")


def pictures():
    icon("jar", "SpareJar", turn=(-15, 0, 0))
    icon("houseDoorKey", "ExitKey", turn=(10, 15, 40))
    # The window over the sink, where nothing is solved, so that one picture serves before and after.
    portal_view("house", Camera((-0.8, 1.65, 0.5), (-1.5, 1.65, 2.3), 30))
    diary(1, "14 May 1995", Camera((-0.55, 1.25, -0.6), (-0.95, 0.92, 0.6), 48))
    flashback("house", Camera((0.1, 1, -0.5), (-1.1, 0.95, 0.8), 62))
    flashback("joystick1", Camera((0.75, 0.95, 0.05), (1.4, 0.82, 1.1), 66), Showing="treasure_map")
    flashback("joystick2", Camera((0.9, 0.86, 0.42), (1.15, 0.76, 0.76), 60), Tilt=2)


for part in (kitchen, heating, drawer, computer, joystick, pictures):
    part()
