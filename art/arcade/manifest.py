"""The arcade. scene.pov lists the switches; docs/walkthrough/arcade.md explains the clues."""

from arcade import drawings

ARCADE = "stage2-arcade"
TILL_KEYS = [*"123456789", "cancel", "0", "erase"]
DIGIT_SHEET = "game/stages/stage2/arcade/till/digits.png"
# Pendrow's hatch with its lamp, its screen, and the change machine's tray, as the views past them see them.
PENDROW_HATCH = placed(box((-0.34, 0.15, -0.75), (0.34, 0.95, -0.1)), "AtPendrow")
PENDROW_SCREEN = placed("box { <-.27, -.26, -.01>, <.27, .26, 0> translate ScreenPlace }", "AtPendrow")
CHANGE_TRAY = placed("TraySpace", "AtChanger")

defaults(DoorShut=1, Raised=-1, SignLit=1)
# The till is seen with every key down, and each key's layer stands it up: no view shows them all down.
framing("Raised")
for name, each in drawings.DECALS.items():
    decal(name, drawing(*each))


def hall():
    s = stage(ARCADE, Camera((0, 1.75, -2.5), (0, 1.42, 3), 79), exposure=1.35, DoorShut=0, SignLit=0)
    s.script("diary")
    s.portal("ExitWay")
    s.layer("doorClosed", DoorShut=1, within="ExitWay")
    s.spot("mainDoor", "ExitWay", name="door", verb="open")
    s.layer("signOff", SignLit=1, within="TiredSign")
    s.spot("neon", "TiredSign", name="neon sign", verb="read", description="Not yet, I hope.")
    s.spot("machinesLeft", placed(box((-1.4, 0.9, -0.3), (1.4, 2.2, -0.2)), "AtRow"), name="row of machines", stage=f"{ARCADE}-machinesLeft")
    s.spot("greenSign", placed(box((-0.5, -0.4, -0.06), (0.5, 0.4, 0)), "AtScores"), name="green sign", verb="read", stage=f"{ARCADE}-greenSign")
    s.spot("changeMachine", placed(box((-0.28, -0.7, 0), (0.28, 0.42, 0.01)), "AtChanger"), name="change machine", stage=f"{ARCADE}-changeMachine")
    s.layer("coins", Coins=1, within=CHANGE_TRAY)
    s.spot("claw", rect(234, -8, 30, 80), name="claw machine", description="I never could get a grip.")
    s.spot("machinesRight", placed(box((-0.34, 0.4, -0.3), (0.34, 1.92, -0.2)), "AtPendrow"), name="Pendrow")
    s.layer("pendrowWon", Won=1, within=PENDROW_SCREEN)
    s.layer("hatchOpen", HatchOpen=1, within=PENDROW_HATCH)
    s.spot("till", placed(box((-0.22, 0, -0.2), (0.22, 0.36, 0.1)), "AtTill"), name="till")
    s.layer("tillOpen", TillOpen=1, within=placed(box((-0.23, 0, -0.45), (0.23, 0.12, 0.2)), "AtTill"))
    s.layer("tillNote", Fiver=1, over=dict(TillOpen=1), within=placed("DrawnNote", "AtTill"))
    s.spot("hockey", placed(box((-0.4, 0, -0.3), (0.3, 0.05, 0.4)), "AtHockey"), name="air hockey",
           description="She beat me at this too. Seven nil, holding a drink.")
    s.spot("book", "LeftDiary", pad=3, name="diary", verb="read")


def till():
    s = stage(f"{ARCADE}-till", panel((0, 0, 0), 0.78), frame="transform { OnFace AtTill }", exposure=1.15, Raised=0)
    s.spot("sticker", box((0.035, -0.135, 0), (0.18, 0.03, 0.001)), name="sticker", verb="read",
           description="Four digits. I've seen that cup on something else green.")
    for number, value in enumerate(TILL_KEYS, 1):
        key = f"TillKey({number})"
        # A key stands raised but while it is held down, so its press is all that it shows.
        s.layer("button", Raised=number, within=key, hit=key, value=value, name=value, verb="press", passing=True)
    s.layer("hatchOpen", HatchOpen=1, within=world(PENDROW_HATCH))
    s.layer("hatchKey", DoorKey=1, over=dict(HatchOpen=1), within=world(placed("PrizeKey", "AtPendrow")))
    width, height = drawings.DIGIT_SIZE
    sheet = {"path": "digits.png", "options": {"width": width, "height": height, "numFrames": 10}}
    for place in (4, 3, 2, 1):
        s.prop("digit", {"type": "sprite", "imagesheet": sheet, "sequenceData": {"frames": list(range(1, 11))}},
               at=f"DigitPlace({place})")
    picture(DIGIT_SHEET, drawing(*drawings.DIGITS), size=drawings.DIGITS[:2])

    s = stage(f"{ARCADE}-till-open-open", Camera((-0.08, 0.58, -0.88), (0, 0.12, -0.17), 66), frame="AtTill", exposure=1.2, TillOpen=1)
    s.spot("drawer", box((-0.2, 0.05, -0.37), (0.2, 0.07, -0.2)), name="drawer", description="Three rubber bands and a pencil. Business is booming.")
    s.layer("note", Fiver=1, within="DrawnNote", hit="DrawnNote", name="banknote", verb="pickUp", inventoryID="5Note")
    s.layer("hatchOpen", HatchOpen=1, within=world(PENDROW_HATCH))


def change_machine():
    s = stage(f"{ARCADE}-changeMachine", Camera((-0.12, 0.4, -1.5), (0, -0.09, 0), 66), frame="AtChanger", exposure=1.4, DoorShut=0)
    s.layer("doorClosed", DoorShut=1, within=world("ExitWay"))
    s.layer("pendrowWon", Won=1, within=world(PENDROW_SCREEN))
    s.layer("hatchOpen", HatchOpen=1, within=world(PENDROW_HATCH))
    s.spot("slot", box((-0.22, -0.1, -0.03), (0.22, 0.17, 0)), name="slot", description="It takes fivers. My pockets are as empty as they were then.")
    s.spot("tray", "TraySpace", name="tray", description="No change there, then.")
    s.layer("coins", Coins=1, within="TraySpace", hit="TraySpace", name="coins", verb="pickUp", inventoryID="coins")


def near_the_door(s):
    """The way out and the tired neon over it, for a view beside them. The neon stutters as it does in the hall."""
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.layer("signDark", SignLit=0, within=world("TiredSign"))


def green_sign():
    s = stage(f"{ARCADE}-greenSign", panel((0, -0.01, -0.06), 2.05), frame="AtScores", exposure=1.1)
    near_the_door(s)
    s.spot("scores", box((-0.47, -0.37, -0.07), (0.47, 0.37, -0.06)), name="scores", verb="read",
           description="Listed by name, which is the only way I'd come first.")


def machines():
    s = stage(f"{ARCADE}-machinesLeft", panel((0, 1.5, -0.12), 4.3, distance=2.6), frame="AtRow", exposure=1.3)
    near_the_door(s)
    s.spot("machines", box((-1.35, 1.1, -0.13), (1.35, 2.2, -0.12)), name="machines",
           description="Four screens, five flashes. They're showing off the answer to Pendrow.")
    for index in range(1, 5):
        s.flat("screen", drawing(*drawings.FLASH), on=f"RowScreen({index})", index=index)
    # Only the light of the lamp in Pendrow's open hatch reaches this view, at its right edge.
    s.layer("hatchOpen", HatchOpen=1, within=rect(340, 75, 20, 30))

    s = stage(f"{ARCADE}-machinesRight", panel((0, 1.325, -0.12), 1.56, distance=1.7), frame="AtPendrow", exposure=1.25)
    # Once Pendrow is beaten, the room leads to its open hatch instead.
    s.never(Won=1, HatchOpen=1)
    s.layer("coins", Coins=1, within=world(CHANGE_TRAY), inventoryID="coins", isScenery=True)
    screen = "box { <-.27, -.26, -.003>, <.27, .26, 0> translate ScreenPlace }"
    s.spot("screen", screen, name="screen")
    s.spot("slot", box((0.17, 1.04, -0.13), (0.23, 1.11, -0.12)), name="coin slot", description="One coin, one game. It doesn't take notes.")
    s.flat("insertCoin", drawing(*drawings.INSERT_COIN), on="InsertSign")
    s.flat("squares", drawing(*drawings.BOARD), on=screen)
    metres = 0.54 / drawings.SCREEN[0]
    half = drawings.CELL / 2 * metres
    for index in range(1, 21):
        x, y = drawings.cell_centre(index)
        x, y = x * metres - 0.27, 1.64 - y * metres
        s.flat("square", drawing(*drawings.LIT_SQUARE), on=box((x - half, y - half, -0.123), (x + half, y + half, -0.122)),
               index=index, name="square", verb="press")

    s = stage(f"{ARCADE}-machinesRight-hatch", Camera((-0.08, 0.66, -1.02), (0.04, 0.52, -0.28), 82), frame="AtPendrow", exposure=1.4, HatchOpen=1)
    s.script("flashback", flashback="keyboard", prop="keyboard", caption="|Late nights at that desk, and cold coffee by the cupful.|")
    s.spot("keyboard", "StrayKeyboard", name="keyboard", description="My keyboard from work. I won't get that job for years.")
    s.layer("key", DoorKey=1, within="PrizeKey", hit="PrizeKey", name="key", verb="pickUp", inventoryID="arcadeDoorKey")


def pictures():
    icon("5Note", "FiveNote", turn=(-70, 0, 15))
    icon("coins", "CoinHeap", turn=(-35, 0, 12))
    icon("arcadeDoorKey", "ExitKey", turn=(10, 15, 40))
    portal_view("arcade", Camera((-0.2, 1.5, -1), (-1.7, 1.55, 2.5), 32), exposure=1.4)
    diary(2, "20 August 2004", Camera((0.6, 1.6, 0), (1.5, 1.75, 2.8), 42), exposure=1.4)
    flashback("keyboard1", Camera((-0.25, 0.45, -1.05), (0.08, 0.2, 0.2), 68), Overtime=1)
    flashback("keyboard2", Camera((0.25, 0.22, -0.52), (0.03, 0.02, -0.15), 62), Overtime=1)


for part in (hall, till, change_machine, green_sign, machines, pictures):
    part()
