"""The underpass. scene.pov lists the switches; docs/walkthrough/underpass.md explains the clues."""

from underpass import drawings

UNDERPASS = "stage4-underpass"
BOARD_SCALE = 0.002  # metres to a unit of the advert's drawing

defaults(DoorShut=1)
for name, art in drawings.DECALS.items():
    decal(name, drawing(*art))


def words(s, frame=None, pressable=False):
    """The lit look of each of the board's words."""
    width, height = (size * BOARD_SCALE for size in drawings.TILE)
    for number, word in enumerate(drawings.WORDS):
        x, y = drawings.tile_centre(number)
        centre = ((x - drawings.BOARD[0] / 2) * BOARD_SCALE, (drawings.BOARD[1] / 2 - y) * BOARD_SCALE, 0)
        corners = [f"vtransform({corner}, {frame})" if frame else corner for corner in quad(centre, width, height)]
        keys = dict(name="&" if word == "ampersand" else word.upper(), verb="press") if pressable else {}
        s.flat("button", drawing(*drawings.tile(word, True)), on=corners, file=f"button-{word}", word=word, **keys)


def junction():
    s = stage(UNDERPASS, Camera((0, 1.65, -2.5), (0, 1.02, 2.8), 77), exposure=1.25, DoorShut=0)
    s.portal("ExitWay")
    s.layer("doorClosed", DoorShut=1, within="ExitWay")
    words(s, "AtBoard")
    s.layer("hatch", Flap=1, within=placed(box((0.38, -0.32, -0.26), (0.8, 0.08, 0)), "AtBoard"))
    s.layer("key", Prize=1, over=dict(Flap=1), within=placed("PrizeSpace", "AtBoard"))
    s.layer("blueKey", Vault=1, within=placed(box((0.02, -0.22, -0.2), (0.38, 0.06, 0)), "AtHelpPoint"))
    s.layer("noBlueKey", Vault=2, within=placed(box((0.02, -0.22, -0.2), (0.38, 0.06, 0)), "AtHelpPoint"))
    s.layer("jumpers", Knitwear=1, within=placed("SpareJumpers", "AtMattress"))
    s.layer("drained", Drained=1, Knitwear=2, within=placed("DrainMouth", "AtLeftDrain"))
    s.layer("drained", Drained=1, within=placed("DrainMouth", "AtRightDrain"))
    s.spot("tunnel", box((-1.1, 0.3, 2.8), (0.8, 2.25, 2.81)), name="tunnel",
           description="The shouting came from down there. I don't think I came back.")
    s.spot("graffiti", box((2.1, 0.45, 2.78), (3.3, 0.92, 2.8)), name="graffiti", verb="read", description="I'm trying.")
    s.spot("mainDoor", "ExitWay", name="service door", verb="open")
    s.spot("adBoard", placed(box((-0.74, -0.49, -0.03), (0.74, 0.49, 0)), "AtBoard"), name="advertising board",
           stage=f"{UNDERPASS}-adBoard")
    s.spot("voiceControls", placed(box((-0.28, -0.25, 0), (0.28, 0.28, 0.14)), "AtHelpPoint"), name="help point",
           stage=f"{UNDERPASS}-voiceControls")
    s.spot("mattress", placed(box((-0.9, 0, -0.38), (0.9, 0.35, 0.38)), "AtMattress"), name="mattress", stage=f"{UNDERPASS}-mattress")
    s.spot("blood", placed(box((-0.5, 0, -0.25), (0.65, 0.12, 0.4)), "AtBlood"), name="stain", stage=f"{UNDERPASS}-blood")
    s.spot("drainLeft", placed("DrainMouth", "AtLeftDrain"), pad=6, name="left drain", stage=f"{UNDERPASS}-drainLeft")
    s.spot("drainRight", placed("DrainMouth", "AtRightDrain"), pad=6, name="right drain")


def board():
    s = stage(f"{UNDERPASS}-adBoard", panel((0, -0.045, 0), 2.3), frame="AtBoard", exposure=1.1)
    s.spot("slogan", box((-0.62, 0.2, -0.001), (0.62, 0.4, 0)), name="slogan", verb="read",
           description="Six to light up. There were instructions, but they've gone down the drain.")
    s.spot("flap", "PrizeSpace", name="hatch", description="A key for every winner. I'm due a win.")
    words(s, pressable=True)
    s.layer("hatch", Flap=1, within=box((0.38, -0.32, -0.26), (0.82, 0.08, 0)), hit="PrizeSpace", name="hatch",
            description="It's the first thing I've won since the volcano.")
    s.layer("key", Prize=1, over=dict(Flap=1), within="PrizeSpace", hit="PrizeSpace", name="door key", verb="pickUp",
            inventoryID="underpassDoorKey")


def help_point():
    s = stage(f"{UNDERPASS}-voiceControls", panel((0, 0.01, 0), 1.2), frame="AtHelpPoint", exposure=1.1)
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.spot("speaker", "Grille", name="speaker",
           description="It wants a policeman's voice. I'd have had to leave a microphone on, back in the cells.")
    s.layer("button", Pressed=1, within="VoiceButton", hit="VoiceButton", name="voice button", verb="press", alpha=0.01,
            passing=True)
    s.flat("voiceNotRecognised", drawing(*drawings.prompt(["VOICE NOT", "RECOGNISED"], "#ff5a48")), on="Prompt")
    sweep = box((0.02, -0.22, -0.2), (0.4, 0.06, 0))
    s.spot("hatchFront", "VaultSpace", name="hatch", description="The last key, and it's behind bars. I know the feeling.")
    s.layer("hatchOpen", Vault=1, within=sweep, hit="VaultSpace", name="memory key", verb="pickUp", inventoryID="stage4Key")
    s.layer("noKey", Vault=2, within=sweep, hit="VaultSpace", name="hatch", description="So it was a help, after all.")


def drains():
    s = stage(f"{UNDERPASS}-drainLeft", Camera((0.05, 0.95, -0.85), (-0.06, -0.06, 0), 66), frame="AtLeftDrain", exposure=1.7)
    s.spot("grating", "object { Grating rotate -y*14 translate <-.6, .006, .1> }", name="grating",
           description="This drain joins the other one. Soak up the water here, and both should empty.")
    # The water mirrors the advertising board's hatch until it is soaked up.
    s.layer("hatch", Flap=1, within="DrainMouth")
    s.layer("key", Prize=1, over=dict(Flap=1), within="DrainMouth")
    s.layer("jumpersPlaced", Knitwear=2, within="DrainMouth")
    s.layer("waterSoakedUp", Drained=1, over=dict(Knitwear=2), within="DrainMouth")
    s.spot("drain", "DrainMouth", name="drain")

    s = stage(f"{UNDERPASS}-drainRight", Camera((-0.1, 1, -0.75), (0.08, -0.06, 0), 66), frame="AtRightDrain", exposure=1.7)
    s.never(Drained=1, Knitwear=2)  # the jumpers empty it, and the emptied drain is a stage of its own
    s.layer("exitOpen", DoorShut=0, within="DrainMouth")  # the open doorway, mirrored in the water
    s.spot("water", "DrainMouth", name="water", description="There's something at the bottom, but the other drain keeps this one topped up.")

    s = stage(f"{UNDERPASS}-drainRight-clue", Camera((0, 0.95, -0.2), (0, -0.155, -0.008), 56), frame="AtRightDrain", exposure=1.9, Drained=1)
    s.spot("sign", "LostSign", name="sign", verb="read", description="The mirror's broken, so I'll have to do the reflecting myself.")


def traces():
    s = stage(f"{UNDERPASS}-mattress", Camera((0.25, 1.15, -1.15), (0.25, 0.17, 0), 66), frame="AtMattress", exposure=1.45)
    s.script("diary")
    s.spot("bed", box((-0.9, 0.1, -0.38), (0.9, 0.17, 0.38)), name="mattress", description="Still more springs than the hotel's.")
    s.spot("plea", "Plea", name="cardboard sign", verb="read", description="I meant it both ways.")
    s.spot("book", "BedsideDiary", name="diary", verb="read")
    s.layer("jumpers", Knitwear=1, hit="SpareJumpers", name="jumpers", verb="pickUp", inventoryID="jumpers")

    s = stage(f"{UNDERPASS}-blood", Camera((0.05, 0.9, -0.85), (0.08, 0, 0.1), 64), frame="AtBlood", exposure=1.6)
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.script("flashback", flashback="egg", prop="egg", caption="|Eggs everywhere, and somebody falling after them.|")
    s.spot("blood", box((-0.36, 0, -0.15), (0.1, 0.002, 0.2)), name="blood", description="I have a nasty feeling that I know whose that is.")
    s.spot("shopping", "Shopping", name="shopping", description="She got away. That's the main thing.")
    s.spot("egg", "BrokenEgg", name="egg", description="She dropped her shopping. I remember an egg, and then the floor.")


def pictures():
    icon("jumpers", "object { Jumpers rotate -x*90 }", turn=(15, 10, 0))
    icon("underpassDoorKey", "ServiceKey", turn=(10, 15, 40))
    # Up the tunnel, under the sign: nothing that a player changes is in sight, so one picture serves every visit.
    portal_view("underpass", Camera((-0.1, 1.5, -0.5), (-0.1, 2.05, 2.8), 22), exposure=1.25)
    diary(4, "9 April 2018", Camera((-0.4, 1.4, -0.6), (-1.5, 0.95, 2.8), 50), exposure=1.3, Knitwear=1, Memory=3)
    flashback("egg1", Camera((0, 1.05, -0.65), (0, 0.98, 0), 60, frame="AtBlood"), exposure=1.5, Memory=1)
    flashback("egg2", Camera((0.2, 0.1, -0.42), (0.3, 0.03, -0.05), 64, frame="AtBlood"), exposure=1.4, Memory=2)


for part in (junction, board, help_point, drains, traces, pictures):
    part()
