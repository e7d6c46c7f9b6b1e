"""The airport. scene.pov lists the switches; docs/walkthrough/airport.md explains the clues."""

from airport import drawings

AIRPORT = "stage2-airport"
LOCKERS = range(151, 166)
WEIGHTS = {"skull": "skull", "statue": "statue", "apple": "apple", "banana": "banana", "bird": "brass bird",
           "lockerKey": "small key"}

defaults(DoorShut=1, Programme="", Advert="")
framing("Vignette")  # a scene in place of the lounge: a bay of the walkway, or a flashback's bar and doorway
for name, each in drawings.DECALS.items():
    decal(name, drawing(*each))


def within(frame, point):
    return f"vtransform({point}, {frame})"


def capitalised(item):
    return item[0].upper() + item[1:]


def readout(size):
    return {"type": "label", "text": "", "font": "computer", "fontSize": size, "fillColour": [0.55, 1, 0.6]}


def locker_lamps(s, frame=None):
    for number in LOCKERS:
        glow = f"box {{ <-.08, -.08, 0>, <.08, .08, .001> translate LampPlace({number}) }}"
        s.flat("light", drawing(*drawings.LIT_LAMP), on=placed(glow, frame) if frame else glow, index=number)


def televisions(s, frame=None):
    left, right = (placed(screen, frame) if frame else screen for screen in ("LeftScreen", "RightScreen"))
    s.flat("on", drawing(*drawings.NOW_SHOWING), on=left, isVisible=False)
    s.flat("numbers", {n: drawing(*drawings.countdown(n)) for n in range(1, 6)}, on=right, isVisible=False)


def case_dials(s, id, frame=None, **keys):
    """The suitcase lock's six dials, each showing one of its shapes."""
    faces = {number: drawing(*drawings.dial(face)) for number, face in enumerate(drawings.DIAL_FACES, 1)}
    for index in range(1, 7):
        dial = f"box {{ <-.019, -.026, 0>, <.019, .026, .001> translate DialPlace({index}) }}"
        s.flat(id, faces, on=placed(dial, frame) if frame else dial, index=index, **keys)


def locker_box(s, frame=None):
    """The box in the big locker as the views across the lounge see it: open, with the note and the bird."""
    def at(thing):
        return placed(thing, "AtLockers") if frame is None else world(placed(thing, "AtLockers"))

    opened = dict(LockerOpen=1, BoxOpen=1)
    s.layer("boxOpen", BoxOpen=1, over=dict(LockerOpen=1), within=at("BoxSpace"))
    s.layer("boxNote", BoxNote=1, over=opened, within=at("BoxedNote"))
    s.layer("boxBird", BoxBird=1, over=opened, within=at("BoxedBird"), inventoryID="bird", isScenery=True)


def lounge():
    s = stage(AIRPORT, Camera((0, 1.9, -2.6), (0, 1.42, 3.5), 79), exposure=1.08, DoorShut=0)
    s.portal("ExitWay")
    s.layer("doorClosed", DoorShut=1, within="ExitWay")
    s.spot("mainDoor", "ExitWay", name="gate", verb="open")
    # The walkway moves only while it is watched; every other view sees it still.
    s.animation("travelatorAnim", 5, time=6, Tread=(0.1, 0.9), within="Treads", hit=box((-3.4, 0.1, 3.3), (-2.2, 2.3, 3.4)),
                name="moving walkway", verb="goTo", passing=True)
    s.spot("departures", box((1.1, 2.65, 2.6), (2.8, 3.35, 2.61)), name="departures", verb="read",
           description="Delayed, delayed, delayed. It may be terminal.")
    s.spot("aeroplane", rect(-40, -136, 104, 34), name="aeroplane", description="Somebody else's. Our holiday never took off.")
    s.spot("televisions", placed(box((-0.66, -0.47, 0), (0.66, 0.47, 0.01)), "AtTelevisions"), name="televisions",
           stage=f"{AIRPORT}-tvsLeft")
    televisions(s, "AtTelevisions")
    s.layer("tvButton", Pushed=1, within=placed("StartButton", "AtTelevisions"))
    # The tap runs for a moment, and only for one who stands at it.
    s.layer("water", Running=1, within="TapSpace", passing=True)
    s.spot("tap", "TapSpace", name="tap", verb="turn")

    s.spot("lockers", placed(box((-1.09, -0.55, 0), (1.1, 0.78, 0.01)), "AtLockers"), name="lockers", stage=f"{AIRPORT}-lockers")
    s.layer("lockerOpen", LockerOpen=1, within=placed("BigLocker", "AtLockers"))
    locker_box(s)
    locker_lamps(s, "AtLockers")

    s.spot("desk", placed(box((-1, 0.3, -0.3), (1, 1.05, 0)), "AtDesk"), name="check-in desk", stage=f"{AIRPORT}-desk")
    s.layer("caseOpen", CaseOpen=1, within=placed("CaseSpace", "AtDesk"))
    case_dials(s, "lockShape", "AtDesk")
    for number, item in enumerate(WEIGHTS, 1):
        bit = 2 ** (number - 1)
        s.layer(f"shelf{capitalised(item)}", Shelved=bit, within=placed(f"WeightSpace(OnShelf, {number})", "AtDesk"))
        s.layer(item, Packed=bit, over=dict(CaseOpen=1), within=placed(f"WeightSpace(InCase, {number})", "AtDesk"))
    s.layer("skullStatue", Packed=3, over=dict(CaseOpen=1),
            within=placed("union { WeightSpace(InCase, 1) WeightSpace(InCase, 2) }", "AtDesk"))
    s.layer("hatch", HatchOpen=1, within=placed("HatchSpace", "AtDesk"))
    s.layer("hatchKey", DoorKey=1, over=dict(HatchOpen=1), within=placed("HatchSpace", "AtDesk"))
    s.prop("screen", readout(8), at=within("AtDesk", "Readout"))

    s.layer("bagKey", BagKey=1, within=placed("HungKey", "AtSeats"), inventoryID="lockerKey", isScenery=True)
    s.spot("bag", placed(box((-0.25, 0.47, -0.2), (0.7, 0.85, 0)), "AtSeats"), name="bag", stage=f"{AIRPORT}-bag")
    s.spot("beer", placed(box((-0.75, 0.47, -0.1), (-0.42, 0.75, 0)), "AtSeats"), name="beer", stage=f"{AIRPORT}-beer")


def seats():
    s = stage(f"{AIRPORT}-bag", Camera((0.12, 1.12, -1.1), (0.17, 0.6, 0), 68), frame="AtSeats", exposure=1.15)
    s.script("flashback", flashback="bag", caption="|One day this bag will hold all that I own.|")
    s.script("diary")
    s.layer("exitOpen", DoorShut=0)
    s.spot("bag", placed(box((-0.22, 0, -0.1), (0.22, 0.3, 0)), "AtBag"), name="bag", description="My hand luggage. It makes a poor pillow.")
    s.spot("book", "SeatDiary", name="diary", verb="read")
    s.layer("key", BagKey=1, within="HungKey", hit="HungKey", name="small key", verb="pickUp", inventoryID="lockerKey")
    # The suitcase on the desk is out of sight, but its reflection in the floor is not.
    reflection = rect(110, 155, 60, 50)
    s.layer("caseOpen", CaseOpen=1, within=reflection)
    for number, item in ((1, "skull"), (2, "statue")):
        s.layer(item, Packed=number, over=dict(CaseOpen=1), within=reflection)
    s.layer("skullStatue", Packed=3, over=dict(CaseOpen=1), within=reflection)

    s = stage(f"{AIRPORT}-beer", Camera((-0.68, 0.82, -0.72), (-0.56, 0.57, 0), 62), frame="AtSeats", exposure=1.15)
    s.script("flashback", flashback="beer", caption="|That's not mine. I hardly drank, back then.|")
    s.spot("popcorn", box((-0.8, 0.47, -0.18), (-0.62, 0.49, 0)), name="popcorn", description="Dinner. Also breakfast.")
    s.spot("beer", box((-0.6, 0.47, -0.06), (-0.52, 0.7, -0.05)), name="beer", description="It doesn't belong here. It's seven years early.")


def desk():
    s = stage(f"{AIRPORT}-desk", Camera((0, 1.6, -2.75), (0, 0.78, -0.1), 57), frame="AtDesk", exposure=1.1)
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.layer("tvButton", Pushed=1, within=world(placed("StartButton", "AtTelevisions")))
    s.layer("lockerOpen", LockerOpen=1, within=world(placed("BigLocker", "AtLockers")))
    locker_box(s, "AtDesk")
    s.spot("notice", box((0.04, 0.5, -0.25), (0.62, 0.85, -0.24)), name="notice", verb="read",
           description="Thirty pounds, and 3.4 more for being just married. Not an ounce either way.")
    s.spot("shutter", "HatchSpace", name="hatch", description="It's wired to the scale. I'll have to weight and see.")
    s.spot("shelf", box((0.04, 0.92, -0.15), (0.96, 1.2, 0)), name="shelf", description="Somewhere to leave what I don't pack.")
    s.spot("suitcase", box((-0.96, 0.6, -0.25), (-0.04, 0.77, 0.17)), name="suitcase", stage=f"{AIRPORT}-desk-caseLock")
    case_dials(s, "lockShape")
    s.layer("caseOpen", CaseOpen=1, within="CaseSpace", hit="CaseSpace", name="suitcase",
            description="Did I pack this myself? I'd rather not say.")
    for number, (item, name) in enumerate(WEIGHTS.items(), 1):
        bit, keys = 2 ** (number - 1), dict(item=item, name=name, verb="pickUp")
        shelved, packed = f"WeightSpace(OnShelf, {number})", f"WeightSpace(InCase, {number})"
        s.layer(f"shelf{capitalised(item)}", Shelved=bit, within=shelved, hit=shelved, **keys)
        s.layer(f"case{capitalised(item)}", Packed=bit, over=dict(CaseOpen=1), within=packed, hit=packed, **keys)
    s.layer("skullStatue", Packed=3, over=dict(CaseOpen=1), within="union { WeightSpace(InCase, 1) WeightSpace(InCase, 2) }")
    s.layer("hatch", HatchOpen=1, within="HatchSpace", hit="HatchSpace", name="hatch", description="That's a weight off my mind.")
    s.layer("hatchKey", DoorKey=1, over=dict(HatchOpen=1), within="HatchSpace", hit="HatchSpace", name="gate key",
            verb="pickUp", inventoryID="airportDoorKey")
    s.prop("screen", readout(17), at="Readout", hit="box { Readout - <.21, .06, 0>, Readout + <.21, .06, .01> }", name="scale", verb="read")

    s = stage(f"{AIRPORT}-desk-caseLock", panel("LockPlace + <-.035, .04, 0>", 0.66, facing=(0, 0.36, -1)), frame="AtDesk", exposure=1.25)
    # The desk leads here only while the case is shut, and the key to the way out lies under the scale that needs it open.
    s.never(CaseOpen=1, Packed=[*(2 ** bit for bit in range(len(WEIGHTS))), 3], DoorShut=0)
    # The shelf is out of sight, but what stands on it shades the case.
    for number, item in ((1, "skull"), (2, "statue")):
        s.layer(f"shelf{capitalised(item)}", Shelved=number, within=rect(155, -125, 170, 40))
    s.spot("sticker", "box { LockPlace + <-.24, -.03, 0>, LockPlace + <-.17, .03, .01> }", name="sticker",
           description="Maren set the lock. She'll have left me a note somewhere safe.")
    case_dials(s, "shape", name="dial", verb="turn")


def strongbox(s, bird, note):
    opened = dict(LockerOpen=1, BoxOpen=1)
    s.layer("boxOpen", BoxOpen=1, over=dict(LockerOpen=1), within="BoxSpace")
    # The key is seen in the lock only while it opens the box.
    s.layer("key", BoxKey=1, over=dict(LockerOpen=1), within="BoxLock", isVisible=False, passing=True)
    s.layer("keyTurned", BoxKey=2, over=dict(LockerOpen=1, BoxKey=1), within="BoxLock", isVisible=False, passing=True)
    s.layer("note", BoxNote=1, over=opened, within="BoxedNote", **note)
    s.layer("bird", BoxBird=1, over=opened, within="BoxedBird", inventoryID="bird", **bird)


def lockers():
    s = stage(f"{AIRPORT}-lockers", panel((0, 0.07, 0), 3.4, facing=(0, 0.2, -1), distance=2.6), frame="AtLockers", exposure=1.45)
    s.layer("exitOpen", DoorShut=0)  # the way out is out of sight, but its light reaches the left edge
    s.spot("shutter", "BigLocker", name="big locker", description="It wants five lamps lit. The televisions should say which.")
    for number in LOCKERS:
        s.spot("locker", f"LockerDoor({number})", index=number, name=f"locker {number}", verb="press")
    locker_lamps(s)
    s.layer("lockerOpen", LockerOpen=1, within="BigLocker", hit="BigLocker", name="open locker")
    strongbox(s, bird=dict(isScenery=True), note={})

    s = stage(f"{AIRPORT}-lockers-inside", Camera((0.66, 0.2, -0.75), (0.77, -0.06, 0.15), 68), frame="AtLockers", exposure=1.3, LockerOpen=1)
    s.spot("locker", placed(box((-0.18, 0, -0.1), (0.18, 0.27, 0)), "AtBox"), name="box")
    strongbox(s, bird=dict(hit="BoxedBird", name="brass bird", verb="pickUp"),
              note=dict(hit="BoxedNote", name="note", verb="read", stage=f"{AIRPORT}-lockers-inside-note"))

    s = stage(f"{AIRPORT}-lockers-inside-note", panel((-0.08, 0.133, -0.03), 0.26, facing=(0.126, 0.423, -0.897)),
              frame="transform { AtBox AtLockers }", LockerOpen=1, BoxOpen=1, BoxNote=1, exposure=1.15)
    s.layer("bird", BoxBird=1, within=world(placed("BoxedBird", "AtLockers")), inventoryID="bird", isScenery=True)
    s.spot("note", rect(0, 0, 380, 230), name="note", verb="read", description="Six things, for six dials. Days are sunny where we're going.")


def walkway():
    s = stage(f"{AIRPORT}-tvsLeft", panel((0, 0, -0.05), 2.15), frame="AtTelevisions", exposure=1.1)
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.spot("screens", box((-0.6, 0.02, -0.07), (0.6, 0.38, -0.06)), name="televisions",
           description="They share a timer with the screens along the walkway.")
    televisions(s)
    s.layer("button", Pushed=1, within="StartButton", hit="StartButton", name="button", verb="press", alpha=0.01)

    def bay(**switches):
        return lambda view, area: view.part(area, switches).image.convert("RGB")

    steps = 24

    def journey(view, area):
        return [drawing(*drawings.progress(step / (steps - 1))).image() for step in range(steps)]

    for name, is_on in (("tvOff", False), ("tvOn", True)):
        s = stage(f"{AIRPORT}-travelator-{name}", panel((0, 1.55, 0), 4, flat=True), exposure=1.25, Vignette=1)
        screens = [dict(Programme=f"programme{n}") if is_on else {} for n in range(1, 6)]
        for index, switches in enumerate([dict(Advert="visit1"), *screens, dict(Advert="visit2")]):
            s.painted("bay", bay(**switches), on=rect(0, 0, 350, 360), index=index)
        s.piece("handrail", "Handrail", shadow=0)
        s.painted("anim", journey, on=rect(0, 101, 150, 16), time=26 if is_on else 10)


def pictures():
    for item in ("skull", "statue", "apple", "banana", "bird"):
        icon(item, capitalised(item), turn=(-10, 18, 0))
    icon("lockerKey", "TaggedKey", turn=(10, 15, 35))
    icon("airportDoorKey", "ExitKey", turn=(10, 15, 40))
    icon("filledPopcornBucket", "PopcornBucket(1, 1)", turn=(-28, 10, 0))
    # Turned to the plant by the east window, clear of all that opens.
    portal_view("airport", Camera((2.6, 1.6, -1.0), (4.5, 1.6, 2.0), 32), Shelved=9)
    diary(2, "5 June 2010", Camera((-0.3, 1.3, -0.4), (-1.3, 1.5, 3.5), 52))
    flashback("beer1", Camera((0.1, 0.25, -0.95), (0, 0.15, 0.2), 62), Vignette=2)
    flashback("beer2", Camera((0.65, 0.1, -0.5), (0.2, 0.08, 0), 55), Vignette=2)
    flashback("bag1", Camera((2.6, 1.1, 1.2), (2, 0.3, 3), 65), Vignette=3)
    flashback("bag2", Camera((1.9, 0.3, 2.1), (1.5, 0.2, 3), 60), Vignette=3)


for part in (lounge, seats, desk, lockers, walkway, pictures):
    part()
