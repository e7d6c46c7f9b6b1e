"""The hospital. scene.pov lists the switches; docs/walkthrough/hospital.md explains the clues."""

from hospital import drawings

HOSPITAL = "stage1-hospital"
NURSES = ["pam", "pat", "sal", "sam", "sia", "tay", "tia", "tim", "tom"]
MISSING_KEY = 2
CELL_WIDTH = 0.033  # metres of the safe's readout to a letter
PLATE_STOPS = (0, 58, 116, 180, 241, 299)  # the angles the plate on the drum snaps to

defaults(DoorShut=1, Beads=1, Grille=1)
# The sign's close-up is drawn without its slider, which it moves as a piece; the slider is not kept between visits, so
# every other view has it where it begins.
framing("Grille")
for name, draw in drawings.DECALS.items():
    decal(name, drawing(*draw()))


def face(width, height, frame):
    return placed(box((-width / 2, -height / 2, 0), (width / 2, height / 2, 0.01)), frame)


def names(s, people=NURSES, lights=False):
    """The name box's buttons, as another view sees them, pressed; and their lights, lit."""
    for number, person in enumerate(NURSES, 1):
        if person in people:
            s.layer("nameButton", Pressed=number, within=world(placed(f"NameButton({number})", "AtNameBox")), file=f"button-{person}",
                    person=person)
            if lights:
                s.layer("nameLight", Shining=number, within=world(placed(f"NameLamp({number})", "AtNameBox")), file=f"light-{person}",
                        person=person)


def drum_plate(s, within):
    """The plate on the drum, as another view sees it, at each angle it can be left at."""
    s.states("metalPlatePuzzle", {str(angle): dict(Plate=2, Turn=angle) for angle in PLATE_STOPS}, within=within)


def blocks(s, framed=True, seen=range(1, 7)):
    """The key box's blocks that another view sees, each on the line it was left at."""
    for index in seen:
        x = index * 0.05 - 0.235
        column = placed(box((x - 0.025, -0.13, -0.04), (x + 0.025, 0.1, 0)), "AtHeightBox")
        s.states("heightBoxBlock", {str(line): dict(Moved=index, Stop=line) for line in range(1, 6)},
                 within=world(column) if framed else column, index=index)


def readout(s, units_a_metre, frame=None):
    """The safe's eight letters. Every stage that shows them has its own copy of the sheet."""
    width, height, body = drawings.readout_letters()
    s.flat("letters", drawing(width, height, body), listed=False)
    sheet = {"width": width // 8, "height": height, "numFrames": 8, "sheetContentWidth": width, "sheetContentHeight": height}
    scale = round(CELL_WIDTH * units_a_metre / sheet["width"], 3)
    sprite = {"type": "sprite", "imagesheet": {"path": "letters.png", "options": sheet},
              "sequenceData": {"name": "letters", "start": 1, "count": 8}, "xScale": scale, "yScale": scale}
    places = [f"vtransform(CellPlace({cell}), {frame})" if frame else f"CellPlace({cell})" for cell in range(1, 9)]
    s.prop("screen", {"type": "label", "text": ""}, at=places[3])
    for place in places:
        s.prop("digit", sprite, at=place)


def ward():
    s = stage(HOSPITAL, Camera((0, 1.6, -2.1), (0, 1.2, 2.6), 79), exposure=1.1, DoorShut=0)
    s.never(Beads=0)  # the key box's blocks are always in it
    s.portal("ExitWay")
    s.layer("doorClosed", DoorShut=1, within="ExitWay")
    drum_plate(s, placed("DrumFace", "AtDrum"))
    s.never(Inserted=1)  # the card goes in with its lamp lit
    s.layer("ekgClue", Trace=1, Inserted=2, within=face(0.48, 0.3, "AtMonitor"))
    s.layer("safeButton", Mended=1, within=placed("PadFace", "AtSafe"))
    readout(s, 93, "AtSafe")
    s.spot("mainDoor", "ExitWay", name="door", verb="open")
    # Only what shows of the chair above Maren's bed, which stands in front of it.
    chair = "box { <-.26, .44, -.3>, <.26, .97, .37> rotate y*35 translate <1.75, 0, 1.75> }"
    s.spot("wheelchair", chair, name="wheelchair", description="It was my arm I broke, but they wheelie insisted.")
    s.spot("eyeChart", box((2.03, 1.86, 2.59), (2.37, 2.38, 2.6)), name="eye chart", verb="read",
           description="Even the eye chart has a bedside manner.")
    s.spot("clock", box((1.25, 2.15, 2.59), (1.55, 2.45, 2.6)), name="clock",
           description="Twenty to visiting time, for six weeks.")
    s.spot("sign", face(1, 0.48, "AtDirections"), name="sign", stage=f"{HOSPITAL}-hospitalSignPuzzle")
    s.spot("nameBox", face(0.62, 0.36, "AtNameBox"), name="rota box")
    s.layer("nameBoxOpen", Flap=1, within=placed(box((0.12, -0.15, -0.15), (0.36, 0.07, 0)), "AtNameBox"))
    s.layer("nameBoxCard", Pass=1, over=dict(Flap=1), within=placed("StoredPass", "AtNameBox"))
    names(s)
    s.spot("cylinder", face(0.42, 0.42, "AtDrum"), name="rota drum", stage=f"{HOSPITAL}-cylinderPuzzle")
    s.spot("safe", face(0.74, 0.4, "AtSafe"), name="safe", stage=f"{HOSPITAL}-safe")
    # The safe opens only with its missing key back, which the open door's light falls on.
    s.layer("safeOpen", Unlocked=1, over=dict(Mended=1), within=placed(box((-0.5, -0.22, -0.3), (0, 0.17, 0)), "AtSafe"))
    s.layer("safeKey", Prize=1, over=dict(Unlocked=1, Mended=1), within=placed("StrongRoom", "AtSafe"))
    s.spot("heightBox", face(0.5, 0.3, "AtHeightBox"), name="key box", stage=f"{HOSPITAL}-heightBox")
    blocks(s, framed=False)
    s.layer("heightBoxKey", DoorKey=1, within=placed("ChuteSpace", "AtHeightBox"))
    s.spot("monitor", face(0.48, 0.32, "AtMonitor"), name="heart monitor", stage=f"{HOSPITAL}-EKG")
    s.spot("bedTable", placed(box((-0.2, -0.05, -0.2), (0.38, 0.1, 0.2)), "AtBedTable"), name="bed table",
           stage=f"{HOSPITAL}-cinemaTickets")
    s.layer("metalPlateFloor", Plate=1, within="DroppedPlate", hit="DroppedPlate", name="metal plate", verb="pickUp",
            inventoryID="roundMetalPlate")


def bed_table():
    s = stage(f"{HOSPITAL}-cinemaTickets", Camera((0, 0.52, -0.56), (0, 0.02, 0), 68), frame="AtBedTable")
    s.script("diary")
    s.script("flashback", flashback="cinemaTickets", prop="tickets", caption="|The back row, and I never did see how the film ended.|")
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.layer("metalPlateFloor", Plate=1, within=world("DroppedPlate"))
    s.spot("grapes", "Grapes", name="grapes", description="Dad brought them. He'll have eaten most of them by teatime.")
    s.spot("card", box((-0.09, 0, 0.1), (0.01, 0.14, 0.13)), name="card", verb="read",
           description="He came every day, and he looked more tired than I did.")
    s.spot("tickets", "CinemaTickets", name="cinema tickets", description="Two for the back row? Not for another fourteen years.")
    s.spot("book", "TableDiary", name="diary", verb="read")


def rota():
    s = stage(f"{HOSPITAL}-cylinderPuzzle", panel((0, -0.016, 0), 1, distance=0.15, flat=True), frame="AtDrum")
    s.never(Plate=2)  # the plate is its own piece here, turned as it was left
    s.spot("display", "DrumFace", name="rota drum")
    names(s, ["pam", "sam", "tia"], lights=True)
    s.piece("plate", "RotaPlate", pivot=(0, 0, 0), shadow=0, name="metal plate", verb="turn")

    s = stage(f"{HOSPITAL}-nameBox", panel((0, -0.012, 0), 0.88), frame="AtNameBox")
    s.spot("title", box((-0.26, 0.095, 0), (0.26, 0.155, 0.001)), name="night rota", verb="read",
           description="Six nurses took the nights in turn. Who came first?")
    s.spot("flap", "FlapSpace", name="hatch", description="Locked. Staff only.")
    for number, person in enumerate(NURSES, 1):
        button = f"NameButton({number})"
        s.layer("button", Pressed=number, within=button, hit=button, file=f"button-{person}", person=person,
                name=person.title(), verb="press", alpha=0.01)
        s.layer("light", Shining=number, within=f"NameLamp({number})", file=f"light-{person}", person=person, alpha=0.01)
    s.layer("hatch", Flap=1, within=box((0.12, -0.15, -0.15), (0.36, 0.07, 0)))
    card = dict(Pass=1, within="StoredPass", hit="StoredPass", name="ID card", verb="pickUp", inventoryID="staffIDCard")
    s.layer("card", over=dict(Flap=1), **card)

    s = stage(f"{HOSPITAL}-nameBox-solved", Camera((0, 0.06, -0.68), (0.09, -0.02, 0), 62), frame="AtNameBox", Flap=1)
    s.never(Pressed=range(1, 10), Shining=range(1, 10))  # the names are cleared as the box opens
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.spot("buttons", box((-0.2, -0.14, 0), (0.1, 0.08, 0.001)), name="buttons", description="That's the night shift sorted.")
    s.layer("card", **card)


def pulse():
    s = stage(f"{HOSPITAL}-EKG", panel((0, 0, 0), 0.7, distance=0.9), frame="AtMonitor")
    s.never(Trace=1)  # its own screen draws the trace
    drum_plate(s, world(placed("DrumFace", "AtDrum")))
    s.spot("screen", "MonitorGlass", name="screen")
    s.flat("black", drawing(4, 4, '<rect width="4" height="4"/>'), on="MonitorGlass")
    s.flat("clue", drawing(*drawings.trace()), on="MonitorGlass")
    s.cutout("front", "MonitorGlass", around=rect(0, 0, 700, 360))
    s.layer("card", Inserted=1, within=box((0.12, -0.13, -0.07), (0.24, -0.03, 0)))
    s.layer("card2", Inserted=2, over=dict(Inserted=1), within=box((0.13, -0.025, -0.01), (0.15, -0.005, 0)))
    s.spot("slot", "CardSlot", name="card slot")

    s = stage(f"{HOSPITAL}-heightBox", panel((0, 0, -0.012), 0.7, distance=1.1), frame="AtHeightBox", Beads=0)
    s.spot("title", box((-0.21, 0.1, 0), (0.09, 0.14, 0.001)), name="label", verb="read",
           description="Six beats on five lines. I should check my pulse.")
    s.spot("chute", "ChuteSpace", name="chute", description="This is where the door key comes out.")
    for index in range(1, 7):
        s.piece("block", f"Bead({index})", pivot=f"BeadPlace({index})", index=index, name="block", verb="press")
    s.layer("key", DoorKey=1, within="ChuteSpace", hit="ChuteSpace", name="door key", verb="pickUp",
            inventoryID="hospitalDoorKey")


def safe():
    s = stage(f"{HOSPITAL}-hospitalSignPuzzle", panel((0, -0.01, 0), 1.4, flat=True), frame="AtDirections", Grille=0)
    s.script("flashback", flashback="wheelchair", caption="|They wheeled me past this sign every morning.|")
    s.spot("sign", box((-0.48, -0.23, 0), (0.48, 0.24, 0.001)), name="sign", verb="read",
           description="Eight little windows. Somewhere along here they must spell something.")
    s.piece("slider", "object { SignGrille translate GrilleStart }", pivot="GrilleStart", name="slider", verb="move")

    s = stage(f"{HOSPITAL}-safe", panel((-0.02, -0.015, -0.016), 1.25), frame="AtSafe", exposure=1.15)
    s.never(Beads=0)  # the key box's blocks are always in it
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.spot("door", "StrongRoom", name="safe", description="Whatever is in there matters more than the way out.")
    s.layer("open", Unlocked=1, within=box((-0.5, -0.22, -0.3), (0, 0.17, 0)), hit="StrongRoom", name="safe",
            description="Safe to say it's open.")
    s.layer("key", Prize=1, over=dict(Unlocked=1), within="StrongRoom", hit="StrongRoom", name="memory key",
            verb="pickUp", inventoryID="stage1Key")
    s.layer("safeButton", Mended=1, within=f"LetterSpace({MISSING_KEY})")
    s.layer("doorOpen", DoorLamp=1, within="PadLamp")
    blocks(s, seen=(1, 2))
    readout(s, 700 / 1.25)
    s.spot("keypad", "PadFace", name="keypad", stage=f"{HOSPITAL}-safe-keypad")

    s = stage(f"{HOSPITAL}-safe-keypad", panel((0.175, -0.005, -0.016), 0.72), frame="AtSafe", exposure=1.15)
    s.never(Beads=0)
    s.spot("padlock", box((0.04, 0.11, -0.013), (0.075, 0.145, -0.012)), name="padlock symbol",
           description="Eight letters. I've seen that padlock on the sign.")
    s.spot("socket", f"LetterSpace({MISSING_KEY})", name="empty socket",
           description="A button is missing. I lost something like it when I fell.")
    s.layer("doorOpen", DoorLamp=1, within="PadLamp")
    s.layer("safeOpen", Unlocked=1, within=box((-0.5, -0.22, -0.3), (0, 0.17, 0)))
    s.layer("safeKey", Prize=1, over=dict(Unlocked=1), within="StrongRoom")
    s.layer("replacedButton", Mended=1, within=f"LetterSpace({MISSING_KEY})", missingButton=True)
    for index, letter in enumerate(drawings.SAFE_LETTERS, 1):
        missing = dict(over=dict(Mended=1), missingButton=True) if index == MISSING_KEY else {}
        key = f"LetterSpace({index})"
        s.layer("button", Struck=index, within=key, hit=key, index=index, name=letter, verb="press", alpha=0.01, passing=True,
                **missing)
    blocks(s, seen=(1,))
    readout(s, 700 / 0.72)


def pictures():
    icon("staffIDCard", "StaffPass", turn=(8, 14, 8))
    icon("roundMetalPlate", "RotaPlate", turn=(12, 15, 0))
    icon("hospitalDoorKey", "ExitKey", turn=(10, 15, 40))
    # The corner by the window, where nothing is solved, so that one picture serves before and after.
    portal_view("hospital", Camera((1.2, 1.55, 0), (3.3, 1.35, 2.4), 30))
    at_marens_bed = dict(frame="AtMarensBed")
    diary(1, "12 July 1995", Camera((-0.42, 1.05, 0), (0, 0.73, -0.02), 44, **at_marens_bed), Memory=1)
    flashback("cast1", Camera((-1.2, 1.35, -0.7), (0, 0.75, 0), 62, **at_marens_bed), Memory=1)
    flashback("cast2", Camera((-0.33, 0.98, 0), (0.02, 0.745, 0), 60, **at_marens_bed), Memory=1)
    flashback("wheelchair", Camera((0.5, 0.9, 0.2), (1.75, 0.55, 1.75), 66))
    flashback("cinemaTickets1", Camera((-0.05, 0.26, -0.22), (-0.06, 0, -0.065), 62, frame="AtBedTable"))
    flashback("cinemaTickets2", Camera((0.2, 1.45, -2.9), (0, 1.75, 5), 68), Memory=2)


for part in (ward, bed_table, rota, pulse, safe, pictures):
    part()
