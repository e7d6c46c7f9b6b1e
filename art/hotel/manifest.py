"""The hotel. scene.pov lists the switches; docs/walkthrough/hotel.md explains the clues."""

from hotel import drawings

HOTEL = "stage4-hotel"
WAYS = {"bottom": 1, "top": 2}

defaults(DoorShut=1)
for name, art in drawings.DECALS.items():
    decal(name, drawing(*art))


def face(width, height, frame):
    return placed(box((-width / 2, -height / 2, -0.02), (width / 2, height / 2, 0)), frame)


LIFT_WAY = placed("LiftWay", "AtLift")


def floor_display(s):
    # A looping animation comes back to its second picture, so the blank display stands first and last: the cycle
    # shows every room and then rests.
    blank = len(drawings.ESCAPE) + 1
    stops = [blank, *range(1, blank), blank]
    s.animation("screenAnim", len(stops), time=75, Stop=stops, within=placed("FloorDisplay", "AtLift"))


def call_hatch(s, hatch, key):
    s.layer(hatch, Flap=1, within=placed("HatchSweep", "AtCallPanel"))
    s.layer(key, Spare=1, over=dict(Flap=1), within=placed("HatchSpace", "AtCallPanel"))


def detector_lights(s):
    for position, way in WAYS.items():
        s.layer(f"{position}Light", Blink=way, within=face(0.3, 0.3, "AtDetector"))


def lobby():
    s = stage(HOTEL, Camera((0, 1.6, -2.6), (0, 1.2, 2.8), 76), exposure=1.25, DoorShut=0)
    s.portal(LIFT_WAY)
    s.layer("door", DoorShut=1, within=LIFT_WAY)
    floor_display(s)
    call_hatch(s, "keyHatch", "key")
    detector_lights(s)
    s.layer("switchKey", Switched=2, within=face(0.26, 0.24, "AtKeySwitch"))
    s.layer("boxOpen", LidUp=1, within=placed(box((-0.45, 0.1, 0), (0.45, 0.7, 0.6)), "AtBox"))
    s.layer("safeOpen", Unlocked=1, within=placed(box((0, -0.2, -0.3), (0.46, 0.18, 0)), "AtSafe"))
    s.layer("safeKey", Prize=1, over=dict(Unlocked=1), within=placed("StrongRoom", "AtSafe"))
    s.spot("name", box((-1, 2.63, 2.78), (1, 2.83, 2.8)), name="sign", verb="read", description="Even the Y has stopped asking.")
    s.spot("pigeonholes", box((2.16, 1.4, 2.68), (3.34, 2.24, 2.8)), name="pigeonholes",
           description="Eight weeks, and the only post I had was the bill.")
    s.spot("clocks", box((2.2, 2.39, 2.78), (3.3, 2.65, 2.8)), name="clocks", description="Three time zones, and late in all of them.")
    s.spot("extinguisher", box((-1.18, 0.3, 2.6), (-0.98, 0.86, 2.7)), name="fire extinguisher",
           description="They take fire very seriously here. It's the only warmth they expect.")
    s.spot("lift", box((-1.6, 0.95, 2.75), (1.36, 1.76, 2.8)), name="lift", stage=f"{HOTEL}-lift")
    s.spot("lift", box((-0.8, 0, 2.75), (0.8, 2.5, 2.8)), name="lift", stage=f"{HOTEL}-lift")
    s.spot("smokeDetector", face(0.36, 0.36, "AtDetector"), name="smoke detector", stage=f"{HOTEL}-smokeDetector")
    s.spot("luggageCart", placed(box((-0.56, 0.1, -0.25), (0.5, 1.15, 0.2)), "AtCart"), name="luggage cart")
    s.spot("trolley", placed(box((-0.5, 0.2, -0.27), (0.5, 1.17, 0.1)), "AtTrolley"), name="trolley", stage=f"{HOTEL}-trolley")
    crate = placed("CrateSpace", "AtCrate")
    s.layer("crate", Freight=1, hit=crate, name="crate")
    s.layer("crateClosed", Freight=2, over=dict(Freight=1), within=crate)
    s.layer("crateMicrophone", Mic=1, over=dict(Freight=1), within=placed("PackedMicrophone", "AtCrate"))


def lift():
    s = stage(f"{HOTEL}-lift", Camera((0, 1.62, 0.3), (0, 1.62, 2.8), 88), exposure=1.2, DoorShut=0)
    s.portal(LIFT_WAY)
    s.spot("door", LIFT_WAY, name="lift doors", verb="walkThrough")
    s.layer("doors", DoorShut=1, within=LIFT_WAY, hit=LIFT_WAY, name="lift doors", verb="open")
    floor_display(s)
    call_hatch(s, "hatchOpen", "hatchKey")
    detector_lights(s)
    s.layer("boxOpen", LidUp=1, within=placed(box((-0.45, 0.1, 0), (0.45, 0.7, 0.6)), "AtBox"))
    switch = face(0.26, 0.24, "AtKeySwitch")
    # The key stands unturned only for a moment after it goes in.
    s.layer("key", Switched=1, within=switch, passing=True)
    s.layer("keyTurned", Switched=2, over=dict(Switched=1), within=switch)
    s.spot("display", placed("FloorDisplay", "AtLift"), name="display",
           description="It only has something to say when the lift has been called.")
    s.spot("sign", face(0.7, 0.4, "AtPlan"), name="evacuation sign", verb="read", stage=f"{HOTEL}-evacuationSign")
    s.spot("buttons", face(0.44, 0.32, "AtCallPanel"), name="lift buttons", stage=f"{HOTEL}-lift-buttons")
    s.spot("lock", switch, name="key switch", stage=f"{HOTEL}-lift-key")

    s = stage(f"{HOTEL}-lift-buttons", panel((0.02, -0.008, 0), 0.85), frame="AtCallPanel", exposure=1.2)
    s.spot("label", box((-0.11, 0.087, -0.013), (0.11, 0.139, -0.012)), name="label", verb="read",
           description="A fire code. Where there's fire, there's usually smoke.")
    s.spot("flap", "HatchSpace", name="hatch", description="It's where they keep the lift key.")
    for position, way in WAYS.items():
        button = f"CallButton({way}, 0)"
        s.layer("button", Pressed=way, within=button, hit=button, file=f"button-{position}", position=position,
                name="up" if position == "top" else "down", verb="press", alpha=0.01, passing=True)
    s.layer("hatch", Flap=1, within="HatchSweep")
    s.layer("key", Spare=1, over=dict(Flap=1), within="HatchSpace", hit="HatchSpace", name="lift key", verb="pickUp",
            inventoryID="liftKey")

    s = stage(f"{HOTEL}-lift-key", Camera((-0.2, 0.07, -0.5), (0, -0.012, -0.02), 62), frame="AtKeySwitch", exposure=1.2)
    s.layer("hatchOpen", Flap=1, within=rect(278, -151, 100, 58))  # the call panel's hatch, swung open into the corner
    reach = box((-0.06, -0.14, -0.09), (0.07, 0.04, 0))
    s.layer("key", Switched=1, within=reach, hit=reach, name="key", passing=True)
    s.layer("keyTurned", Switched=2, over=dict(Switched=1), within=reach, hit="KeyBarrel", name="key")

    s = stage(f"{HOTEL}-evacuationSign", panel((0, -0.004, 0), 1.02), frame="AtPlan", exposure=1.15)
    s.spot("plan", box((-0.31, -0.14, -0.001), (0.05, 0.09, 0)), name="floor plan",
           description="Three rows of five, with a gap for the lift. Like the lock on my box.")

    s = stage(f"{HOTEL}-smokeDetector", Camera((0.14, -0.16, -0.85), (0, -0.005, -0.05), 62), frame="AtDetector", exposure=1.15)
    s.spot("detector", "cylinder { 0, -z*.06, .16 }", name="smoke detector",
           description="Five blinks and a rest, all night long. I know it by heart.")
    for position, way in WAYS.items():
        s.layer(f"{position}Light", Blink=way, within=f"DetectorLamp({way}, 0)")


def cart():
    s = stage(f"{HOTEL}-luggageCart", Camera((0.35, 0.45, -1.55), (0, -0.08, 0.1), 72), frame="AtBox", exposure=1.25)
    s.never(LidUp=1)  # the open box is a stage of its own
    s.layer("exitOpen", DoorShut=0, within=world(LIFT_WAY))
    s.spot("cases", box((-0.45, -0.6, -0.03), (0.45, -0.2, 0)), name="suitcases",
           description="The manager has packed for me. It's the best service I've had.")
    s.spot("box", box((-0.38, -0.18, 0), (0.38, 0.25, 0.44)), name="box")

    s = stage(f"{HOTEL}-luggageCart-puzzle", panel((0, -0.006, -0.012), 0.76, distance=1.1), frame="AtBox", exposure=1.3)
    s.never(LidUp=1)
    s.spot("title", box((-0.12, 0.102, -0.009), (0.12, 0.138, -0.008)), name="label", verb="read",
           description="That little green man is on the sign by the lift, too.")
    for index in range(1, 8):
        s.flat("redLight", drawing(*drawings.lamp("#ff4a36", "#ff2a18")), at=f"CounterPlace({index})", index=index,
               xScale=0.62, yScale=0.62)
    for index in drawings.LIGHTS:
        place = f"LightPlace({index})"
        s.flat("yellowLight", drawing(*drawings.lamp("#ffd23c", "#ffb020")), at=place, hit=f"sphere {{ {place}, .027 }}",
               index=index, name="light", verb="press", alpha=0.01)
    s.piece("slider", "RouteSlider", pivot="LightPlace(8)")

    s = stage(f"{HOTEL}-luggageCart-open", Camera((0, 0.85, -0.42), (0, 0.17, 0.2), 66), frame="AtBox", exposure=1.3, LidUp=1)
    s.script("flashback", flashback="key", prop="houseKey", caption="|I left the key on the hall table, and the hotel bill came to find me.|")
    s.spot("bill", "PackedBill", name="bill", verb="read", description="I have been a guest here for longer than I have been a paying one.")
    s.spot("houseKey", "PackedKey", pad=6, name="door key", description="Our front door key. But I left that on the hall table.")
    s.spot("note", "Telegram", name="message form", verb="read", stage=f"{HOTEL}-luggageCart-open-note")

    s = stage(f"{HOTEL}-luggageCart-open-note", Camera((0.003, 0.48, 0.075), (0.01, 0.164, 0.158), 60), frame="AtBox", exposure=1.1,
              LidUp=1)
    s.spot("note", "Telegram", name="message form", verb="read",
           description="I never sent it. The porter gave up counting after the first word.")


def trolley():
    s = stage(f"{HOTEL}-trolley", Camera((-0.42, 0.4, -1.05), (-0.1, -0.05, 0), 70), frame="AtSafe", exposure=1.3)
    s.script("diary")
    s.spot("tea", world(placed("ColdTea", "AtTrolley")), name="tea", description="Room service. It arrived at room temperature.")
    s.spot("book", world(placed("TrolleyDiary", "AtTrolley")), name="diary", verb="read")
    s.spot("door", "StrongRoom", name="parcel box", description="They're holding my key until I settle up.")
    s.spot("keypad", "PadFace", name="keypad", stage=f"{HOTEL}-trolley-keypad")
    s.layer("open", Unlocked=1, within=box((0, -0.2, -0.3), (0.5, 0.18, 0)), hit="StrongRoom", name="parcel box",
            description="That's part and parcel of checking out.")
    s.layer("key", Prize=1, over=dict(Unlocked=1), within="StrongRoom", hit="StrongRoom", name="hotel key", verb="pickUp",
            inventoryID="hotelDoorKey")

    s = stage(f"{HOTEL}-trolley-keypad", panel((-0.155, -0.003, -0.016), 0.72), frame="AtSafe", exposure=1.2)
    s.layer("hatchOpen", Flap=1, within=world(placed("HatchSweep", "AtCallPanel")))
    s.layer("open", Unlocked=1, within=box((0, -0.2, -0.3), (0.5, 0.18, 0)))
    s.layer("key", Prize=1, over=dict(Unlocked=1), within="StrongRoom")
    s.spot("title", box((-0.29, 0.092, -0.009), (-0.02, 0.128, -0.008)), name="label", verb="read",
           description="Ten figures. I had a form with that parcel on it, before they packed my things.")
    s.prop("screen", {"type": "label", "text": "", "font": "computer", "fontSize": 34, "fillColour": [0.4, 1, 0.55]},
           at=(-0.155, 0.0475, -0.012))
    for place in range(1, 11):
        key = f"DigitSpace({place})"
        s.layer("button", Struck=place, within=key, hit=key, index=place % 10, name=str(place % 10), verb="press", alpha=0.01,
                passing=True)


def crate():
    s = stage(f"{HOTEL}-crate", Camera((-0.12, 1.5, -0.68), (0, 0.58, 0), 62), frame="AtCrate", exposure=1.05, Freight=1)
    s.layer("exitOpen", DoorShut=0, within=world(LIFT_WAY))
    s.spot("straw", box((-0.32, 0.48, -0.2), (0.32, 0.5, 0.24)), name="straw", description="And that's the last straw.")
    s.layer("microphone", Mic=1, hit="PackedMicrophone", name="microphone", verb="pickUp", inventoryID="microphone")


def pictures():
    icon("liftKey", "LiftKey", turn=(10, 15, 35))
    icon("hotelDoorKey", "RoomKey", turn=(10, 15, 35))
    icon("microphone", "DeskMicrophone(0)")
    icon("tapedMicrophone", "DeskMicrophone(1)")
    # Past the trolley, up to the pigeonholes and the clocks: nothing that a player changes is in sight, so one
    # picture serves every visit.
    portal_view("hotel", Camera((3.05, 1.7, 0.2), (2.78, 2.12, 2.8), 30), exposure=1.25)
    diary(4, "30 March 2018", Camera((-0.6, 1.4, -0.9), (-2, 1, 1.55), 48), exposure=1.3)
    flashback("key1", Camera((-0.5, 1.12, 0.62), (-0.25, 0.84, 1.3), 70), Memory=1)
    flashback("key2", Camera((-0.4, 1.35, -0.5), (-0.55, 1.05, -0.1), 62, frame="AtDesk"), exposure=1.4, Memory=2)


for part in (lobby, lift, cart, trolley, crate, pictures):
    part()
