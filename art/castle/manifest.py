"""The castle. scene.pov lists the switches; docs/walkthrough/castle.md explains the clues."""

CASTLE = "stage1-castle"
MOULDS = ["Octagon", "Pentagon", "Star1", "Star2", "Spikey"]
SETTINGS = range(1, 22)
GOLDEN = ["circle", "moon", "square", "star1", "triangle", "star2", "star3"]
# What can lie in the crest's slots, by the names that the game gives them: each as the scene makes it, and its name.
SYMBOLS = {name: (f'Charge("{name}", .042)', f"golden {name.rstrip('123')}") for name in GOLDEN}
SYMBOLS |= {f"customShape{number}": (f"WaxShape({number}, .042)", "wax shape") for number in range(1, 6)}

defaults(DoorShut=1, Octagon=1, Rams=1, Handle=1)
framing("Cellar")  # the spiral stairs are a place of their own, below the hall


def hall():
    s = stage(CASTLE, Camera((0, 1.85, -2.4), (0, 1.15, 3.5), 79), exposure=1.2, DoorShut=0, Octagon=0)
    s.never(Handle=0)  # the vice's slider always rests at one of its stops, which viceStop shows
    left_way, right_way = placed("SideWay", "AtLeftDoor"), placed("SideWay", "AtRightDoor")
    s.portal("ExitWay")
    s.layer("mainDoor", DoorShut=1, within="ExitWay", hit="ExitWay", name="door", verb="open")
    s.layer("leftDoorOpen", Lift=1, within=left_way)
    s.layer("shapesOnStairs", Shapes=1, over=dict(Lift=1), within=placed("LeftShapes", "AtLeftDoor"),
            inventoryID="goldenShapes", isScenery=True)
    s.layer("leftDoorShape", Octagon=1, within=placed("Seal(1)", "AtLeftDoor"))
    s.layer("rightDoorShape", Pentagon=1, within=placed("Seal(2)", "AtLeftDoor"))
    s.layer("jarGlow", JarSet=1, within=right_way)
    niche = placed("NicheSpace", "AtArtefact")
    s.layer("artefactNiche", Niche=1, within=niche)
    s.layer("artefactShape", Lump=1, over=dict(Niche=1), within=niche, inventoryID="moldableShape", isScenery=True)
    s.states("viceStop", {stop: dict(Handle=stop, Rams=rams) for stop, rams in enumerate((1, 4, 9, 15, 21), 1)},
             within=placed(box((-0.34, -0.25, 0), (0.36, 0.22, 0.1)), "AtVice"))
    s.layer("shapeInVice", Moulded=1, within=placed("ViceMouth", "AtVice"))
    s.spot("leftDoor", left_way, name="stone door", stage=f"{CASTLE}-leftDoor")
    s.spot("rightDoor", right_way, name="stairs", verb="goTo")
    s.spot("warning", placed(box((-0.05, 0.72, -0.47), (0.29, 0.98, -0.45)), "AtRightDoor"), name="sign", verb="read",
           description="'No school parties.' I took that as a personal invitation.")
    s.spot("chair", placed(box((-0.36, 0.2, -0.2), (0.36, 1.8, 0.2)), "AtThrone"), name="throne", stage=f"{CASTLE}-chair")
    s.spot("artefact", placed(box((-0.41, 0.8, 0), (0.41, 2, 0.1)), "AtArtefact"), name="standing stone",
           stage=f"{CASTLE}-artefact")
    s.spot("vice", placed(box((-0.34, -0.25, 0), (0.36, 0.22, 0.1)), "AtVice"), name="vice", stage=f"{CASTLE}-vice")
    s.spot("table", placed(box((-0.75, -0.1, -0.3), (0.4, 0.2, 0.3)), "AtTable"), name="table", stage=f"{CASTLE}-table")
    s.layer("chestOpen", Lid=1)
    s.states("crest", WaxCorner=range(1, 5), Completed=1, over=dict(Lid=1), within=placed("Crest", "InChest", "AtTable"))
    s.layer("devicePlate", Plate=2, within=placed("LaidPlate", "AtTable"))
    s.layer("trapOpen", Trap=1, within=placed(box((-0.2, -0.05, -0.5), (0.2, 0.25, 0.1)), "AtTrap", "AtTable"))
    s.layer("trapKey", DoorKey=1, over=dict(Trap=1), within=placed("StoredKey", "AtTable"))
    for x in (-1.35, 1.35):
        s.spot("torch", box((x - 0.1, 2.2, 3.3), (x + 0.1, 2.85, 3.4)), name="torch",
               description="Bolted to the wall. I'll not be carrying a torch for anyone.")
    plate = placed("HungPlate", "AtArtefact")
    s.layer("plate", Plate=1, within=plate, hit=plate, name="brass plate", verb="pickUp", inventoryID="plate")


def artefact():
    s = stage(f"{CASTLE}-artefact", Camera((-0.35, 1.55, -1.75), (0, 1.45, 0), 74), frame="AtArtefact", exposure=1.6)
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.spot("stones", box((-0.33, 1.05, 0), (0.36, 1.49, 0.01)), name="carved stones", stage=f"{CASTLE}-artefact-close")
    s.layer("jarGlow", JarSet=1)
    s.layer("hatchOpen", Niche=1, within="NicheSpace")
    s.layer("shape", Lump=1, over=dict(Niche=1), within="NicheSpace", inventoryID="moldableShape", isScenery=True)
    s.layer("plate", Plate=1, within="HungPlate", hit="HungPlate", name="brass plate", verb="pickUp", inventoryID="plate")

    s = stage(f"{CASTLE}-artefact-close", panel((0, 1.255, 0), 1.08), frame="AtArtefact", exposure=1.6)
    s.spot("hatch", "NicheSpace", name="hatch", description="Nine studs for nine stones. The order must matter.")
    s.layer("plate", Plate=1, inventoryID="plate", isScenery=True)  # its shadow, since the plate hangs out of sight
    for index in range(1, 10):
        stone = f"PressStone({index})"
        s.layer("button", Pressed=index, within=stone, hit=stone, index=index, name="stone", verb="press", alpha=0.01,
                passing=True)
    s.layer("hatchOpen", Niche=1, within="NicheSpace", hit="NicheSpace", name="niche",
            description="It's found its niche.")
    s.layer("shape", Lump=1, over=dict(Niche=1), within="NicheSpace", hit="NicheSpace", name="lump of wax",
            verb="pickUp", inventoryID="moldableShape")


def chair():
    s = stage(f"{CASTLE}-chair", Camera((-0.45, 1.35, -1.45), (0, 1.02, 0.1), 74), frame="AtThrone", exposure=1.6)
    s.script("flashback", flashback="cast", prop="cast", caption="|A volcano with a heart on it, and an M. Maren drew it.|")
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.spot("crest", "ThroneCrest", name="crest", description="The family crest, less one piece. All four stars have five points.")
    s.spot("cast", "LeftCast", name="plaster cast", description="My plaster cast? But I haven't fallen yet.")
    left_way = world(placed("SideWay", "AtLeftDoor"))
    s.layer("leftDoorOpen", Lift=1, within=left_way)
    s.layer("shapesOnStairs", Shapes=1, over=dict(Lift=1), within=world(placed("LeftShapes", "AtLeftDoor")),
            inventoryID="goldenShapes", isScenery=True)
    s.layer("keyOnStairs", ChestKey=1, over=dict(Lift=1), within=world(placed("LeftKey", "AtLeftDoor")))
    s.layer("rightDoorShape", Pentagon=1, within=world(placed("Seal(2)", "AtLeftDoor")))


def left_door():
    s = stage(f"{CASTLE}-leftDoor", Camera((0.05, 1.3, -2.35), (0, 1.02, 0), 84), frame="AtLeftDoor", Octagon=0,
              Shapes=1, exposure=1.6)
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.animation("doorAnimation", 14, time=5, Lift=(0, 1), within="SideWay")
    s.layer("shapesTaken", Shapes=0, over=dict(Lift=1), within="LeftShapes")
    s.spot("door", "SideWay", name="stone door", description="No handle, just a socket on either side.")
    s.spot("steps", "SideWay", name="steps", verb="goTo", stage=f"{CASTLE}-leftDoor-steps")
    for index in (1, 2):
        s.spot("slot", f"SealSocket({index})", index=index, name="socket")
    s.layer("shape1", Octagon=1, within="Seal(1)", hit="SealSocket(1)", name="wax octagon",
            description="Eight sides of wax, and stuck fast.")
    s.layer("shape2", Pentagon=1, within="Seal(2)", hit="SealSocket(2)", name="wax pentagon", verb="pickUp")

    s = stage(f"{CASTLE}-leftDoor-steps", Camera((0, 1.25, 0.15), (0, 0.78, 1.35), 80), frame="AtLeftDoor", Lift=1)
    s.spot("rubble", box((-0.5, 0.98, 1.9), (0.5, 1.25, 1.95)), name="rubble", description="That's as far as the tour goes.")
    s.layer("shapes", Shapes=1, within="LeftShapes", name="golden shapes", verb="pickUp", inventoryID="goldenShapes")
    s.layer("key", ChestKey=1, within="LeftKey", hit="LeftKey", name="silver key", verb="pickUp", inventoryID="chestKey")


def stairs():
    from_the_top = Camera((-0.05, 1.15, -0.95), (0.66, -0.5, -0.2), 76)
    # The button cannot be reached until the stairs are lit, so it lies in the dark for as long as they are dark.
    s = stage(f"{CASTLE}-stairs", from_the_top, Cellar=1, Button=1)
    s.never(JarSet=1)  # the lit stairs are shown instead
    s.script("flashback", flashback="castle", caption="|This is where I fell.|")
    s.spot("darkness", rect(0, -10, 440, 280), name="dark stairs",
           description=["Not without a light. Not again.", "I had something that glowed, at the science fair."])

    s = stage(f"{CASTLE}-stairs-lit", from_the_top, Cellar=1, JarSet=1)
    s.spot("jar", "SetJar", name="glowing jar", description="I'll leave it for the next boy who wanders off.")
    s.layer("button", Button=1, within="LostButton", hit="LostButton", name="button", verb="pickUp",
            inventoryID="hospitalSafeButton")
    flashback("castle", Camera((0.55, 0.5, -0.85), (0.55, -1, 0.3), 105), Cellar=1, JarSet=2)


def table():
    s = stage(f"{CASTLE}-table", Camera((-0.03, 1.05, -1.25), (-0.03, 0, -0.06), 66), frame="AtTable", exposure=1.35)
    s.script("diary")
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.spot("woodenBox", box((-0.68, 0, -0.17), (-0.16, 0.22, 0.2)), name="chest", verb="open")
    s.layer("chestOpen", Lid=1)
    s.states("crest", WaxCorner=range(1, 5), Completed=1, over=dict(Lid=1), within=placed("Crest", "InChest"))
    # Until the crest is completed, its symbols lie in the open chest wherever they were left.
    for slot in range(1, 9):
        s.piece("slot", {shape: f"InSlot({thing}, {slot})" for shape, (thing, _) in SYMBOLS.items()},
                pivot=f"SlotPlace({slot})", index=slot, Lid=1)
    s.layer("jarGlow", JarSet=1)
    s.spot("device", "DeviceDrum", name="ring of lamps", stage=f"{CASTLE}-table-platePuzzle")
    s.spot("trap", placed("Block(.3, .02, .17, Bronze)", "AtTrap"), name="hatch",
           description="It bears the crest, and a rod runs from it to the chest.")
    s.spot("book", "TableDiary", name="diary", verb="read")
    s.layer("plate", Plate=2, within="LaidPlate")
    s.layer("hatch", Trap=1, hit=placed("Block(.3, .02, .17, Bronze)", "AtTrap"), name="hatch",
            description="An open and shut case, minus the shut.")
    s.layer("key", DoorKey=1, over=dict(Trap=1), within="StoredKey", hit=placed("Block(.3, .02, .17, Bronze)", "AtTrap"),
            name="golden key", verb="pickUp", inventoryID="castleDoorKey")

    # The plate is a piece of its own, laid on the bare rim.
    s = stage(f"{CASTLE}-table-platePuzzle", Camera((0.09, 0.85, -0.08), (0.09, 0.05, 0.12), 58), frame="AtTable",
              exposure=1.35, Plate=0)
    s.layer("exitOpen", DoorShut=0)  # the doorway is out of sight, but its light is not
    s.spot("lamps", "DeviceDrum", name="lamps", description="Nine lamps, and a rim made to hold something round.")
    s.layer("chestOpen", Lid=1)
    s.states("crest", WaxCorner=range(1, 5), Completed=1, over=dict(Lid=1), within=placed("Crest", "InChest"))
    s.states("sequence", Lit=range(1, 10), within="DeviceDrum", passing=True)
    s.piece("plate", "LaidPlate", name="brass plate", description="Each lamp has an emblem now. I've seen them in stone.")
    s.layer("button", Pushed=1, within="DeviceButton", hit="DeviceButton", name="button", verb="press", alpha=0.01,
            passing=True)


def crest():
    # The symbols are pieces, laid on the empty crest however they were left.
    s = stage(f"{CASTLE}-table-crestPuzzle", panel((-0.42, 0.11, 0.03), 0.86, facing=(0, 1, 0)), frame="AtTable",
              exposure=1.4, Lid=1, Completed=0)
    s.layer("exitOpen", DoorShut=0)  # the doorway is out of sight, but its light is not
    s.layer("plate", Plate=2, within="LaidPlate")
    trap = placed("Block(.3, .02, .17, Bronze)", "AtTrap")
    s.layer("hatch", Trap=1, within=trap)
    s.layer("key", DoorKey=1, over=dict(Trap=1), within="StoredKey", inventoryID="castleDoorKey", isScenery=True)
    s.spot("crest", placed("Crest", "InChest"), name="crest", description="Eight sockets. I've seen this crest in better repair.")
    for slot in range(1, 9):
        s.prop("slot", {"type": "shape", "width": 66, "height": 66, "fillColour": [0, 0, 0, 0]}, at=f"SlotPlace({slot})")
    for number, (shape, (thing, name)) in enumerate(SYMBOLS.items(), 1):
        slot = min(number, 8)
        s.piece("symbol", f"InSlot({thing}, {slot})", pivot=f"SlotPlace({slot})", file=shape, shape=shape, name=name,
                verb="move")


def vice():
    # The wax and the slider are pieces, and the rams a sequence of their own, over a vice left empty.
    s = stage(f"{CASTLE}-vice", panel((0, 0, -0.01), 0.9, distance=1.3), frame="AtVice", exposure=1.6, Rams=0, Handle=0,
              Moulded=0)
    s.never(Octagon=0)  # the hall sets the octagon in its socket before the vice can be reached
    s.layer("leftDoorOpen", Lift=1, within=world(placed("SideWay", "AtLeftDoor")))
    s.spot("mould", "ViceMouth", name="vice", description="It would squeeze something soft into shape. We all have our vices.")
    s.states("sequence", Rams=SETTINGS, within="ViceMouth")
    s.piece("shape", {setting: f"ViceWax({setting})" for setting in SETTINGS}, name="wax shape", verb="pickUp")
    s.piece("slider", "SliderKnob", pivot="<SliderX, 0, -.01>", name="slider", verb="move")


def pictures():
    icon("plate", "PiercedPlate", turn=(12, 15, 0))
    icon("moldableShape", "WaxLump")
    for number, mould in enumerate(MOULDS, 1):
        icon(f"customShape{mould}", f"WaxShape({number}, .05)", turn=(10, 12, 0))
    icon("goldenShapes", "GoldenHoard", turn=(-55, 0, 0))
    icon("chestKey", "SmallKey", turn=(10, 15, 40))
    icon("castleDoorKey", "ExitKey", turn=(10, 15, 40))
    icon("hospitalSafeButton", "SafeButton", turn=(18, 22, 0))
    # The west wall up high, above all that changes, so that one picture serves before and after.
    portal_view("castle", Camera((-0.9, 2.2, 0.1), (-3.8, 3.55, 2.3), 30))
    diary(1, "9 June 1995", Camera((0.9, 1.5, 0.2), (2.1, 1.4, 3.5), 46), Plate=1)


for part in (hall, artefact, chair, left_door, stairs, table, crest, vice, pictures):
    part()
