"""The court. scene.pov lists the switches; docs/walkthrough/court.md explains the clues."""

from court import drawings

COURT = "stage4-court"
SCREEN = box((-0.24, -0.155, -0.02), (0.24, 0.155, 0))
SCANNED = box((-0.58, 0, -0.2), (0.66, 0.92, 0.2))
BREACH = box((-0.27, -0.44, 0), (0.27, 0.24, 0.01))
SIGN = box((-0.24, -0.16, -0.03), (0.24, 0.16, 0))
LOCK_VIEW = 0.32  # metres across the picture of the lock

defaults(DoorShut=1)
framing("Wound")  # the lock's strips are drawn by the game, so their picture is set apart
for name, each in drawings.DECALS.items():
    decal(name, drawing(*each))


def courtroom():
    s = stage(COURT, Camera((0.1, 1.62, -2.5), (0.1, 1.38, 2.8), 79), exposure=1.1, DoorShut=0)
    s.portal("ExitWay")
    s.layer("door", DoorShut=1, within="ExitWay")
    s.layer("scannerClue", Scanned=1, within=placed(SCANNED, "AtScanner"))
    s.layer("wallSmashed", Smashed=1, within=placed(BREACH, "AtHoarding"))
    s.layer("crowbar", Stashed=1, over=dict(Smashed=1), within=placed(BREACH, "AtHoarding"))
    s.layer("mallet", Gavel=1, within=placed("RestingMallet", "AtTable"))
    s.layer("youthSign", Hung=1, within=placed(SIGN, "AtSign"))

    s.spot("mainDoor", "ExitWay", name="door", verb="open")
    s.spot("arms", box((-1.46, 1.97, 2.7), (-0.74, 2.69, 2.71)), name="scales of justice",
           description="On balance, I had it coming.")
    s.spot("chairs", box((-1.4, 1.35, 2.5), (-0.2, 1.9, 2.6)), name="magistrate's chair",
           description="She asked if anyone had come with me. I pretended to look.")
    s.spot("clock", box((1.13, 2.68, 2.79), (1.47, 3.02, 2.8)), name="clock", description="Five minutes. It was a short sentence.")
    s.spot("graffiti", placed(box((-0.75, -0.65, 0), (0.75, 0.65, 0.01)), "AtHoarding"), name="graffiti", stage=f"{COURT}-grafitti")
    s.spot("sign", placed(box((-0.24, -0.46, -0.03), (0.24, 0.16, 0)), "AtSign"), name="notices", stage=f"{COURT}-youthSign")
    # The casing, and above it the screen alone, so that the books on the magistrate's bench behind are no part of it.
    s.spot("scanner", placed(box((-0.68, -0.4, -0.3), (0.06, 0.48, 0.1)), "AtScanner"), name="scanner", stage=f"{COURT}-scanner")
    s.spot("scanner", placed(box((-0.56, 0.48, -0.12), (-0.04, 0.92, 0)), "AtScanner"), name="scanner", stage=f"{COURT}-scanner")
    s.spot("scanner", placed(box((0, -0.15, -0.3), (0.7, 0.1, 0.2)), "AtScanner"), name="scanner", stage=f"{COURT}-scanner")
    s.spot("table", placed(box((-0.58, -0.15, -0.3), (0.58, 0.1, 0.3)), "AtTable"), name="clerk's table", stage=f"{COURT}-table")
    s.spot("bench", placed(box((-0.7, -0.1, -0.26), (0.75, 0.4, 0.2)), "AtBench"), name="bench", stage=f"{COURT}-bench")
    s.layer("caseOpen", Unpacked=1)
    s.layer("caseKey", DoorKey=1, over=dict(Unpacked=1), within=placed(box((-0.06, 0.1, -0.17), (0.28, 0.16, 0.05)), "AtBench"))
    s.layer("tape", Spare=1, within="LeftTape", hit=box((-0.32, 1.27, 1.8), (-0.04, 1.51, 1.81)), name="roll of tape",
            verb="pickUp", inventoryID="tape")


def suitcase():
    s = stage(f"{COURT}-bench", Camera((0.08, 0.72, -1.15), (0.08, 0.12, 0), 68), frame="AtBench", exposure=1.15)
    s.script("diary")
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.spot("plaque", box((-0.27, 0.32, 0.2), (0.07, 0.38, 0.205)), name="plaque", verb="read",
           description="Not much of a turnout. Just my luggage.")
    s.spot("case", box((-0.41, 0, -0.24), (0.21, 0.2, 0.15)), name="suitcase", verb="open")
    lock_windows(s)
    s.layer("caseOpen", Unpacked=1)
    s.layer("caseKey", DoorKey=1, over=dict(Unpacked=1), within=box((-0.06, 0.1, -0.17), (0.28, 0.16, 0.05)))
    s.spot("postIt", placed(box((-0.07, -0.07, 0), (0.07, 0.07, 0.001)), "AtNote"), name="sticky note", verb="read",
           stage=f"{COURT}-bench-postIt")
    s.spot("book", "BenchDiary", name="diary", verb="read")

    s = stage(f"{COURT}-bench-postIt", Camera((0.01, 0.03, -0.4), (0, -0.002, 0), 48), frame="AtNoteOnBench", exposure=1.1)
    s.layer("caseOpen", Unpacked=1)
    s.spot("note", box((-0.065, -0.06, 0), (0.065, 0.065, 0.001)), name="sticky note", verb="read",
           description="I picked a number I was in no danger of forgetting.")

    lock()

    s = stage(f"{COURT}-bench-open", Camera((-0.1, 0.75, -0.85), (-0.1, 0.16, -0.04), 66), frame="AtBench", Unpacked=1)
    s.script("flashback", flashback="warning", prop="warning", caption="|A hundred and twenty pounds, for one shop sign.|")
    # The whole open case takes an item, and the clothes cover both piles, wherever an item is held over them.
    s.spot("case", rect(0, -12.5, 396, 335), name="suitcase", description="Everything I still own, with room to spare.")
    s.spot("clothes", rect(0, 22.5, 344, 125), name="clothes", description="An open and shut case.")
    s.spot("warning", box((-0.37, 0.13, -0.2), (-0.23, 0.131, -0.04)), name="court's warning", verb="read",
           description="'Do not let me see you here again.' Nobody else had asked to.")
    key = box((-0.06, 0.12, -0.17), (0.16, 0.14, -0.04))
    s.layer("key", DoorKey=1, within=key, hit=key, name="door key", verb="pickUp", inventoryID="courtDoorKey")


def lock_windows(s):
    """The lock's six windows, as a view of the case sees them, each at the digit that its strip was left at."""
    digits = {digit: drawing(*drawings.digit_window(digit)) for digit in range(1, 10)}
    for index in range(1, 7):
        corners = quad(f"SlotPlace({index}) - z * 0.0005", 0.021, 0.03)
        s.flat("digit", digits, on=[world(f"vtransform({each}, AtLockOnBench)") for each in corners], file=f"digit{index}",
               index=index)


def lock():
    """Six strips slide behind a copy of the picture that has only the slots cut out of it."""
    units = 700 / LOCK_VIEW
    s = stage(f"{COURT}-bench-sliders", panel((0, 0, 0), LOCK_VIEW, distance=0.2, flat=True), frame="AtLockOnBench",
              exposure=1.4, Wound=1)
    s.never(Unpacked=1)  # an unlocked case opens on a stage of its own
    for index in range(1, 7):
        s.flat("slider", drawing(*drawings.strip(50)), at=((index * 0.026 - 0.091) * units, 4 * drawings.STRIP_STEP),
               file="strip", index=index, name="digit", verb="move")
    s.flat("shade", drawing(*drawings.slot_shade()), on="Slots")
    s.cutout("front", "Slots", around=rect(0, 0, 700, 360))
    s.spot("marks", rect(0, -108, 360, 144), name="engraving", description="Three pairs: money, vandalism and X-rays. What a year.")
    s.spot("maker", rect(0, 108, 360, 144), name="suitcase", description="I never could keep a code in one place.")


def exhibits():
    s = stage(f"{COURT}-table", Camera((0, 0.62, -0.72), (0, 0.02, 0), 66), frame="AtTable")
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.spot("record", box((-0.35, 0, -0.19), (-0.17, 0.004, 0.05)), name="judgment", verb="read",
           description="It was a sign, and I should have read it.")
    s.spot("block", box((-0.12, 0, -0.1), (0.02, 0.025, 0.04)), name="block", description="It has taken a lot of knocks.")
    s.layer("mallet", Gavel=1, within="RestingMallet", hit="RestingMallet", name="gavel", verb="pickUp", inventoryID="gavil")
    s.layer("youthSign", Hung=1, within=box((0.18, 0, 0.13), (0.26, 0.1, 0.21)))  # in the glass of water

    s = stage(f"{COURT}-grafitti", panel((0, 0.02, 0), 2.45, distance=1.5), frame="AtHoarding", exposure=1.15, DoorShut=0)
    s.layer("door", DoorShut=1, within=world("ExitWay"))
    s.spot("tags", box((-0.75, -0.45, 0), (0.75, 0.55, 0.001)), name="graffiti", description="Somebody has made an appeal.")
    s.spot("cracks", box((-0.18, -0.3, 0), (0.18, 0.1, 0.001)), name="cracks",
           description="It's only plasterboard. One good knock would bring it to order.")
    s.spot("order", placed(box((-0.11, -0.14, 0), (0.11, 0.14, 0.001)), "AtOrder"), name="cleaning order", verb="read",
           stage=f"{COURT}-grafitti-clue")
    s.layer("wallSmashed", Smashed=1, within=BREACH, hit=BREACH, name="hole", description="That's my warning used up.")
    s.layer("crowbar", Stashed=1, over=dict(Smashed=1), within=BREACH, hit=box((-0.14, -0.36, 0), (0.12, 0.16, 0.01)),
            name="crowbar", verb="pickUp", inventoryID="crowbar")

    s = stage(f"{COURT}-grafitti-clue", Camera((-0.08, 0.02, -0.7), (0, -0.005, 0), 50), frame="AtOrderOnHoarding", exposure=1.15)
    s.layer("wallSmashed", Smashed=1, within=world(placed(BREACH, "AtHoarding")))
    s.spot("order", box((-0.11, -0.11, 0), (0.11, 0.14, 0.001)), name="cleaning order", verb="read",
           description="Crowns, then lightning. That outline looks like my suitcase.")

    s = stage(f"{COURT}-youthSign", Camera((0, -0.132, -1.25), (0, -0.172, 0), 65), frame="AtSign", exposure=1.1, DoorShut=0)
    s.layer("door", DoorShut=1, within=world("ExitWay"))
    s.spot("hooks", SIGN, name="hooks", startsCovered=True,
           description="It rattled. There's metal inside it, if only I could see through wood.")
    s.spot("listings", box((-0.18, -0.42, 0), (0.18, -0.2, 0.001)), name="list", verb="read",
           description="I was the only thing between them and their tea.")
    s.layer("sign", Hung=1, within=SIGN, hit=SIGN, name="rattling sign", verb="pickUp", inventoryID="youthSign")

    s = stage(f"{COURT}-scanner", Camera((0.3, 0.95, -1.75), (0.02, 0.42, 0), 72), frame="AtScanner")
    s.layer("tape", Spare=1, within=world("LeftTape"))
    s.spot("tray", box((0.12, 0, -0.18), (0.64, 0.08, 0.18)), name="tray",
           description="It sees what's hidden inside things. Anything that rattles would do.")
    s.layer("scannerClue", Scanned=1, within=SCANNED, hit=box((0.12, 0, -0.18), (0.64, 0.08, 0.18)), name="sign",
            description="It went in upside down. I know the feeling.")
    s.spot("screen", placed(SCREEN, "AtScreen"), name="screen")
    s.spot("button", rect(-16, -6, 30, 30), name="power button",
           description="It's on already. All it wants is something in its tray.")

    s = stage(f"{COURT}-scanner-screenClue", panel((0, -0.01, 0), 0.82, distance=0.9), frame="AtScreenOnScanner", Scanned=1)
    s.spot("screen", SCREEN, name="X-ray", description="Its old number is still inside. I'd have to stand on my head.")


def pictures():
    icon("gavil", "Mallet", turn=(15, 20, -40))
    icon("crowbar", "Crowbar", turn=(0, 15, -40))
    icon("tape", "TapeRoll", turn=(-50, 10, 0))
    icon("youthSign", "YouthSign", turn=(8, 14, 6))
    icon("courtDoorKey", "ExitKey", turn=(10, 15, 40))
    furnished = dict(Gavel=1, Hung=1)
    # Past the clerk's table and the scanner, up to the magistrate's chairs and the scales: nothing that a player
    # changes is in sight, so one picture serves every visit.
    portal_view("court", Camera((-0.8, 1.5, 0.4), (-1.02, 1.95, 2.8), 30))
    diary(4, "22 January 2018", Camera((-0.3, 1.5, -0.4), (-1.05, 1.85, 2.6), 46), **furnished)
    flashback("warning1", Camera((-0.5, 1.15, 0.2), (-1.1, 1.85, 2.6), 70), **furnished)
    flashback("warning2", Camera((-0.16, 0.3, -0.4), (-0.15, 0, -0.05), 66, frame="AtTable"), **furnished)


for part in (courtroom, suitcase, exhibits, pictures):
    part()
