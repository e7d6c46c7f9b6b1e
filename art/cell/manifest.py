"""The cell. scene.pov lists the switches; docs/walkthrough/cell.md explains the clues."""

from cell import drawings

CELL = "stage4-cell"
LAMPS = ["leftLight", "rightLight", "topLight"]
BOX_FACE = box((-0.26, -0.16, -0.005), (0.26, 0.16, 0.01))
HATCH = box((0.06, -0.13, -0.14), (0.29, 0.07, 0.06))
CUFFS = box((-0.11, -0.48, -0.1), (0.17, 0.19, -0.05))
JAR_LID = box((-0.17, 0.16, -0.1), (0.12, 0.38, 0.14))
MIC = box((-0.12, 0, -0.09), (0.1, 0.26, 0.16))
MIC_BUTTON = box((-0.06, 0, -0.065), (0.06, 0.05, -0.01))

defaults(DoorShut=1, Bolts=1, Covered=1)
for name, each in drawings.DECALS.items():
    decal(name, drawing(*each))


def lamp(number):
    return f"sphere {{ LampPlaces[{number - 1}], .03 }}"


def dial(number):
    return f"box {{ <-.028, -.035, -.002>, <.028, .035, -.001> translate DialPlace({number}) }}"


def suite():
    s = stage(CELL, Camera((0, 1.6, -2.3), (0, 1.25, 2.5), 79), exposure=1.15, DoorShut=0, Covered=0)
    s.portal("ExitWay")
    s.layer("door", DoorShut=1, within="ExitWay")
    front = placed(box((-0.95, 0, -0.1), (0.95, 2.3, 0)), "AtLockup")
    s.never(LidAngle=24)  # the chest stands ajar only while its own close-up shows it opening
    s.layer("cellDoorOpen", GateOpen=1, Bolts=0, within=front)
    s.layer("cellDoorOpenDoorClosed", DoorShut=1, over=dict(GateOpen=1), within="ExitWay")
    s.layer("chestOpen", LidAngle=100, over=dict(GateOpen=1))
    for number, light in enumerate(LAMPS, 1):
        s.layer(light, Shining=number, within=placed(lamp(number), "AtLeftBox"))
    s.layer("hatch", Flap=1, within=placed(HATCH, "AtLeftBox"))
    s.layer("key", DoorKey=1, over=dict(Flap=1), within=placed("KeySpace", "AtLeftBox"))
    s.layer("handcuffsPlaced", Linked=1, within=placed(BOX_FACE, "AtRightBox"))
    s.layer("handcuffsOpen", Cuffs=1, within=placed(CUFFS, "AtWindow"))
    s.layer("screwdriver", Cuffs=2, over=dict(Cuffs=1), within=placed(CUFFS, "AtWindow"))
    s.layer("cookieJarOpen", Raided=1, within=placed(JAR_LID, "AtJar", "AtDesk"))
    s.layer("mic", Mic=1, within=placed(MIC, "AtMic", "AtDesk"))
    s.layer("micTaped", Mic=3, over=dict(Mic=1), within=placed(MIC_BUTTON, "AtMic", "AtDesk"))

    s.spot("mainDoor", "ExitWay", name="door", verb="open")
    s.spot("cellFront", front, name="cell")
    s.spot("clock", box((1.2, 2.45, 2.49), (1.5, 2.75, 2.5)), name="clock", description="Ten past four. I'm doing time.")
    s.spot("bucket", box((-0.68, 0, 2.1), (-0.36, 0.32, 2.3)), name="mop and bucket",
           description="The only thing in here with a clean record.")
    s.spot("window", placed(box((-0.42, -0.42, -0.05), (0.42, 0.8, 0)), "AtWindow"), name="window", stage=f"{CELL}-window")
    s.spot("mugTable", placed(box((-0.55, -0.15, -0.25), (0.55, 0.22, 0.25)), "AtTeaTable"), name="mugs",
           stage=f"{CELL}-mugTable")
    s.spot("table", placed(box((-0.7, -0.03, -0.33), (0.7, 0.14, 0.25)), "AtDesk"), name="desk", stage=f"{CELL}-table")
    s.spot("leftBox", placed(BOX_FACE, "AtLeftBox"), name="key box", stage=f"{CELL}-leftBox")
    right_box = placed(BOX_FACE, "AtRightBox")
    s.spot("rightBox", right_box, name="open box", stage=f"{CELL}-rightBox", startsCovered=True)
    s.layer("boxCover", Covered=1, within=right_box, hit=right_box, name="covered box", stage=f"{CELL}-rightBox-locked")


def gate():
    tea = dict(frame="AtTeaTable", exposure=1.25)
    s = stage(f"{CELL}-mugTable", Camera((0, 0.42, -0.85), (0, 0.045, 0), 62), **tea)
    s.never(Swivelled=1)  # the mug is turned round only in its own close-up
    s.spot("mugs", box((-0.33, 0, -0.03), (0.19, 0.1, 0.06)), name="mugs", description="The usual suspects. Five mug shots.")
    s.spot("sugar", box((-0.33, 0, -0.15), (0.33, 0.02, -0.05)), name="sugar lumps",
           description="Counted out for each mug. Five is practically an offence.")
    s.spot("mug1", box((0.22, 0, -0.03), (0.32, 0.1, 0.07)), name="mug facing the wall", stage=f"{CELL}-mugTable-mug1")
    s.layer("screwdriver", Cuffs=2, over=dict(Cuffs=1), within=rect(147, -168, 36, 24))  # its shadow, at the top

    s = stage(f"{CELL}-mugTable-mug1", Camera((0.27, 0.2, -0.46), (0.27, 0.03, -0.03), 62), Swivelled=1, **tea)
    s.spot("mug", box((0.22, 0, -0.03), (0.32, 0.1, 0.07)), name="sergeant's mug",
           description="One lump. He said he was saving the rest for a rainy day.")

    s = stage(f"{CELL}-cellDoor", panel((0.02, -0.005, 0), 0.74, distance=0.9), frame="AtCellDoor", exposure=1.3, Bolts=0)
    s.never(GateOpen=1, LidAngle=100)  # the open cell is entered straight away, and the chest is opened in it
    s.spot("orders", box((-0.19, 0.015, 0), (0.16, 0.09, 0.001)), name="pictures of mugs",
           description="A tea order. Whose mug takes how many sugars?")
    s.layer("bolts", Bolts=1, within=box((0.2, -0.11, 0), (0.31, 0.09, 0.06)))
    symbols = {number: drawing(*drawings.drum(number)) for number in range(1, 6)}
    for index in range(1, 6):
        s.flat("symbol", symbols, on=dial(index), file="symbol", index=index, name="dial", verb="turn")


def quarters():
    """Each quarter of the chest lock's nine rings, with its ring and the corners of the square that it fills, across
    from the ring's centre: in the lock's own place."""
    pitch, size = drawings.RING_PITCH / 1000, drawings.RING_RADIUS / 1000
    for ring in range(9):
        x, y = (ring % 3 - 1) * pitch, (1 - ring // 3) * pitch - 0.01
        for name, (across, down) in drawings.QUARTERS.items():
            yield ring + 1, name, (x, y), (x + across * size, y - down * size)


def lock_quarters(s):
    """The lock's quarters, as a view of the chest sees them, to be lit as they were entered."""
    for index, name, (x, y), (far_x, far_y) in quarters():
        corners = quad(((x + far_x) / 2, (y + far_y) / 2, -0.001), abs(far_x - x), abs(far_y - y))
        s.flat("segment", drawing(*drawings.lit_quarter(name)), on=[world(f"vtransform({each}, AtLockInCell)") for each in corners],
               file=f"segment{index}-{name}", index=index, segment=name, alpha=0.01)


def lockup():
    s = stage(f"{CELL}-cell", Camera((0.05, 1.45, 0.16), (0, 0.72, 1.9), 98), frame="AtLockup", GateOpen=1, exposure=1.1)
    s.script("diary")
    s.never(LidAngle=24)  # the chest stands ajar only while its own close-up shows it opening
    s.layer("chestOpen", LidAngle=100)
    s.layer("chestKey", CuffKey=1, over=dict(LidAngle=100))
    s.spot("tally", box((-0.8, 1, 2.28), (-0.1, 1.4, 2.29)), name="scratches", verb="read",
           description="Better reviews than the hotel.")
    s.spot("rights", box((0.4, 1.09, 2.28), (0.7, 1.51, 2.29)), name="notice", verb="read",
           description="I got the tea. I had nobody to ring.")
    s.spot("lavatory", "Lavatory", name="lavatory", description="En suite, at least.")
    s.spot("chest", placed(box((-0.45, 0, -0.23), (0.45, 0.49, 0.23)), "AtChest"), name="property chest")
    lock_quarters(s)
    s.spot("book", "BunkDiary", pad=4, name="diary", verb="read")

    s = stage(f"{CELL}-cell-chestLock", panel((0, 0, 0), 0.86, distance=0.9), frame="AtLockInCell", GateOpen=1, exposure=1.5)
    s.never(LidAngle=[24, 100])  # an unlocked chest opens on stages of its own
    s.spot("label", box((-0.15, 0.14, 0), (0.15, 0.18, 0.001)), name="label", verb="read",
           description="Nine rings, in quarters. Light whatever is left, I suppose.")
    for index, name, (x, y), (far_x, far_y) in quarters():
        s.flat("segment", drawing(*drawings.lit_quarter(name)), on=box((x, y, -0.001), (far_x, far_y, 0)), file=f"segment-{name}",
               index=index, segment=name, name="segment", verb="press", alpha=0.01)

    over_chest = Camera((0, 1.05, -0.8), (0, 0.4, 0), 76)
    s = stage(f"{CELL}-cell-chest", over_chest, frame="AtChestInCell", GateOpen=1, LidAngle=24, CuffKey=1)
    lock_quarters(s)
    s = stage(f"{CELL}-cell-chest-open", over_chest, frame="AtChestInCell", GateOpen=1, LidAngle=100)
    lock_quarters(s)
    s.spot("belt", box((-0.33, 0.38, -0.04), (-0.21, 0.41, 0.08)), name="belt", description="I'd been tightening it for months.")
    s.spot("wallet", box((0.21, 0.38, -0.08), (0.33, 0.4, 0.02)), name="wallet",
           description="'Empty,' they wrote. They didn't count her photograph.")
    key = box((-0.11, 0.38, -0.08), (0.1, 0.4, 0.04))
    s.layer("handcuffKey", CuffKey=1, over=dict(GateOpen=1, LidAngle=100), within=key, hit=key, name="small key", verb="pickUp", inventoryID="handcuffKey")


def window():
    s = stage(f"{CELL}-window", Camera((-0.12, -0.05, -1.45), (0.1, -0.06, 0), 68), frame="AtWindow", exposure=1.2)
    s.layer("boxUncovered", Covered=0, within=world(placed(BOX_FACE, "AtRightBox")))
    s.layer("handcuffsPlaced", Linked=1, over=dict(Covered=0), within=world(placed(BOX_FACE, "AtRightBox")))
    s.spot("bars", box((-0.4, 0.15, -0.08), (0.4, 0.36, -0.07)), name="bars", description="I've spent too long in bars.")
    s.layer("handcuffsOpen", Cuffs=1, within=CUFFS, hit=box((-0.09, -0.24, -0.1), (0.1, 0.17, -0.05)), name="handcuffs",
            verb="pickUp", inventoryID="handcuffs", startsCovered=True)
    s.layer("screwdriver", Cuffs=2, over=dict(Cuffs=1), within=CUFFS, hit=CUFFS, name="handcuffed screwdriver",
            description="Arrested for loosening its tongue. The cuffs need a small key.")


def boxes():
    view = panel((0, -0.005, 0), 0.88)
    s = stage(f"{CELL}-rightBox-locked", view, frame="AtRightBox")
    s.never(Covered=0)  # the uncovered box is a stage of its own
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.spot("cover", BOX_FACE, name="cover", description="Four screws, and my nails are bitten to nothing.")

    s = stage(f"{CELL}-rightBox", view, frame="AtRightBox", exposure=1.3, Covered=0)
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.spot("label", box((-0.15, -0.125, 0.059), (0.15, -0.085, 0.06)), name="label", verb="read",
           description="I can't stay here holding them. Something will have to restrain them for me.")
    for number, (side, sign) in enumerate([("left", -1), ("right", 1)], 1):
        hook = box((sign * 0.235, -0.07, 0.02), (sign * 0.06, 0.02, 0.06))
        s.layer(f"{side}Hook", Tugged=number, within=hook, passing=True)
        s.layer(f"{side}HookLit", Tugged=number, Live=1, over=dict(Tugged=number),
                within=box((sign * 0.16, 0.04, 0.04), (sign * 0.1, 0.1, 0.06)), passing=True)
        s.spot("hook", hook, side=side, name="hook", verb="pullAndHold")
    s.layer("handcuffs", Linked=1, within=BOX_FACE, hit=box((-0.1, -0.06, 0.02), (0.1, 0.02, 0.06)), name="handcuffs",
            description="They're not going anywhere.")

    s = stage(f"{CELL}-leftBox", view, frame="AtLeftBox", exposure=1.15)
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.spot("flap", "KeySpace", name="hatch", description="It takes two officers to open this, and I'm not even one.")
    s.spot("lights", box((-0.19, -0.03, -0.01), (-0.01, 0.12, 0)), name="lights")
    for number, light in enumerate(LAMPS, 1):
        s.layer(light, Shining=number, within=lamp(number))
    hook = box((-0.21, -0.135, -0.04), (-0.04, -0.055, 0))
    s.layer("topHook", Tugged=3, within=hook, passing=True)
    s.layer("topHookLit", Tugged=3, Live=1, over=dict(Tugged=3), within=box((-0.035, -0.11, -0.01), (-0.005, -0.08, 0)),
            passing=True)
    s.spot("hook", hook, side="top", name="hook", verb="pullAndHold")
    s.layer("hatch", Flap=1, within=HATCH, hit="KeySpace", name="hatch", description="Released without charge.")
    s.layer("key", DoorKey=1, over=dict(Flap=1), within="KeySpace", hit="KeySpace", name="door key", verb="pickUp",
            inventoryID="cellDoorKey")


def desk():
    s = stage(f"{CELL}-table", Camera((-0.32, 0.52, -1.02), (-0.01, 0.11, 0), 72), frame="AtDesk", DoorShut=0)
    s.layer("door", DoorShut=1, within=world("ExitWay"))
    s.spot("record", box((-0.1, 0, -0.27), (0.06, 0.002, -0.1)), name="custody record", verb="read",
           description="'No trouble.' The nicest thing anyone had written about me all year.")
    s.spot("line", box((-0.49, 0, 0.12), (-0.29, 0.14, 0.16)), name="intercom",
           description="Whatever is said here comes out in the underpass, through a microphone with its button down.")
    s.spot("mat", placed(box((-0.075, 0, -0.09), (0.075, 0.01, 0.09)), "AtMic"), name="rubber mat",
           description="A microphone belongs here. There was one in a crate at the hotel.")
    s.spot("doughnuts", placed(box((-0.17, 0, -0.17), (0.17, 0.1, 0.25)), "AtDoughnuts"), name="doughnuts",
           stage=f"{CELL}-doughnuts")
    lid = placed(JAR_LID, "AtJar")
    s.layer("cookieLidOpen", Raided=1, within=lid)
    s.layer("cookieLidOpenLit", Raided=2, over=dict(Raided=1), within=lid, passing=True)  # flashes while the desk is seen
    s.spot("cookieJar", placed(box((-0.1, 0, -0.08), (0.1, 0.27, 0.08)), "AtJar"), name="cookie jar", verb="open")
    button = placed(MIC_BUTTON, "AtMic")
    s.layer("microphone", Mic=1, within=placed(MIC, "AtMic"), hit=placed(box((-0.05, 0, -0.07), (0.05, 0.25, 0.03)), "AtMic"),
            name="microphone", description="It only sends while its button is down, and it's right by the sergeant's talking jar.")
    s.layer("button", Mic=2, over=dict(Mic=1), within=button, hit=button, name="button", verb="press", alpha=0.01, passing=True)
    s.layer("buttonTaped", Mic=3, over=dict(Mic=1), within=button, hit=button, name="taped button",
            description="This interview is being taped.")

    s = stage(f"{CELL}-doughnuts", Camera((0, 0.92, -0.22), (0, 0.02, 0.04), 62), frame="AtDoughnutsOnDesk", exposure=0.95)
    s.layer("exitOpen", DoorShut=0, within=rect(-292, -99, 24, 20))  # the open doorway, a glint on the jar's knob
    s.layer("cookieLidOpen", Raided=1, within=world(placed(JAR_LID, "AtJar", "AtDesk")))
    s.layer("microphone", Mic=1, within=world(placed(MIC, "AtMic", "AtDesk")))
    s.layer("buttonTaped", Mic=3, over=dict(Mic=1), within=world(placed(MIC_BUTTON, "AtMic", "AtDesk")))
    s.spot("doughnuts", box((-0.17, 0, -0.17), (0.17, 0.03, 0.17)), name="doughnuts",
           description="He takes them a quarter at a time, and calls it a diet.")


def pictures():
    icon("handcuffKey", "HandcuffKey", turn=(10, 15, 40))
    icon("handcuffs", "Handcuffs(.15, 0)", turn=(15, 15, 40))
    icon("screwdriver", "Screwdriver", turn=(0, 10, 45))
    icon("cellDoorKey", "ExitKey", turn=(10, 15, 40))
    # Turned from the cell to the height chart and the bench by the wall: nothing that a player changes is in sight,
    # so one picture serves every visit.
    portal_view("cell", Camera((-1.6, 1.5, -0.2), (-3.3, 1.6, 1.8), 30))
    diary(4, "31 March 2018", Camera((0.1, 0.42, -0.6), (0.2, 0.08, 0.03), 56, frame="AtDesk"))


for part in (suite, gate, lockup, window, boxes, desk, pictures):
    part()
