"""The bar. scene.pov lists the switches; docs/walkthrough/bar.md explains the clues."""

from bar import drawings

BAR = "stage3-bar"

# Clockwise from the top: the jukebox's buttons, and the scores of the dartboard's beds.
BEDS = {"north": 20, "northEast": 4, "east": 6, "southEast": 15, "south": 3, "southWest": 7, "west": 11, "northWest": 9}
THROWS = ["south", "west", "northEast", "northWest", "southEast", "west"]
KEYS = range(1, 16)
TUNE = [5, 9, 8, 6, 3]

defaults(DoorShut=1)


def decals():
    flats = {
        "dartboard": drawings.dartboard(BEDS.values()), "target": drawings.dartboard(),
        "slate": drawings.slate([BEDS[throw] for throw in THROWS]), "songs": drawings.song_list(),
        "song": drawings.mirror_writing(TUNE), "card": drawings.learners_card(KEYS), "maze": drawings.maze_back(),
        "advert1": drawings.advert("#d9b858", "#4a1810", "OLD MOPE", "A bitter to the end"),
        "advert2": drawings.advert("#3f6672", "#f0e2bc", "DRAYHORN", "Stout company"),
    }
    for name, flat in flats.items():
        decal(name, drawing(*flat))


def saloon():
    s = stage(BAR, Camera((0, 1.65, -2.2), (0, 1.42, 3), 79), exposure=1.3, DoorShut=0)
    s.portal("ExitWay")
    s.layer("door", DoorShut=1, within="ExitWay")
    s.spot("mainDoor", "ExitWay", name="door", verb="open")
    s.layer("pianoHatch", MirrorHatch=1, within=placed("HatchSwing", "AtMirrorHatch", "AtMirror"))
    s.layer("mazeKey", MazeKey=1, within=placed("StartingKey", "AtMaze"))
    s.spot("name", box((-1, 2.38, 2.9), (0.7, 2.6, 3)), name="sign", verb="read", description="At least they're honest about it.")
    s.spot("clock", box((1.94, 2.34, 2.9), (2.26, 2.66, 3)), name="clock", description="Eleven. She'll have stopped waiting up.")
    s.spot("piano", placed(box((-0.6, 0.55, -0.6), (0.6, 1.22, -0.3)), "AtPiano"), name="piano", stage=f"{BAR}-piano-keys")
    s.spot("mirror", placed(box((-0.56, -0.5, 0), (0.56, 0.36, 0.01)), "AtMirror"), name="mirror", stage=f"{BAR}-mirror")
    s.spot("maze", placed(box((-0.33, -0.3, 0), (0.33, 0.36, 0.01)), "AtMaze"), name="maze", stage=f"{BAR}-magnetPuzzle")
    s.spot("jukebox", placed(box((-0.42, 0.1, 0), (0.42, 1.57, 0.01)), "AtJukebox"), name="jukebox", stage=f"{BAR}-jukebox")
    s.spot("dartboard", placed(box((-0.3, -0.3, 0), (0.72, 0.3, 0.01)), "AtDartboard"), name="dartboard", stage=f"{BAR}-dartboard")
    s.spot("counter", placed(box((-0.85, -0.35, -0.25), (0.2, 0.16, 0)), "AtCounter"), name="bar", stage=f"{BAR}-bar")
    chips = dict(LeftChip=1, RightChip=1)
    s.layer("boxChipLeft", LeftChip=1, within=placed("LaidChip(1)", "AtChipBox", "AtCounter"))
    s.layer("boxChipRight", RightChip=1, within=placed("LaidChip(2)", "AtChipBox", "AtCounter"))
    s.layer("boxOpen", BoxOpen=1, **chips, within=placed(box((-0.16, 0, -0.12), (0.16, 0.29, 0.17)), "AtChipBox", "AtCounter"))
    s.layer("boxKey", DoorKey=1, over=dict(BoxOpen=1, **chips), within=placed("BoxedKey", "AtChipBox", "AtCounter"))
    s.layer("jukeboxHatch", JukeHatch=1, within=placed("HatchSwing", "AtJukeHatch", "AtJukebox"))
    s.layer("jukeboxChip", JukeChip=1, over=dict(JukeHatch=1), within=placed("HatchSpace", "AtJukeHatch", "AtJukebox"))
    s.layer("mirrorChip", MirrorChip=1, over=dict(MirrorHatch=1), within=placed("HatchSpace", "AtMirrorHatch", "AtMirror"))
    s.spot("table", box((-1.7, 0.65, 0.2), (-1.15, 0.9, 0.5)), name="table", description="Somebody had a home to go to.")


def counter():
    s = stage(f"{BAR}-bar", Camera((-0.27, 0.55, -1.1), (-0.2, 0.1, 0), 68), frame="AtCounter", exposure=1.3)
    s.script("diary")
    s.script("flashback", flashback="bottle", prop="bottle", caption="|The bottle went over, and then so did I.|")
    s.spot("pumps", box((0.3, 0, 0.14), (0.55, 0.38, 0.18)), name="pumps", description="Bitter, mild and stout. I was one of the three.")
    s.spot("bottle", "Whisky", name="bottle", description="Just the one, I said. I didn't say one what.")
    s.layer("chipLeft", LeftChip=1, within=placed("LaidChip(1)", "AtChipBox"))
    s.layer("chipRight", RightChip=1, within=placed("LaidChip(2)", "AtChipBox"))
    s.layer("openLid", BoxOpen=1, LeftChip=1, RightChip=1, within=placed(box((-0.16, 0, -0.12), (0.16, 0.29, 0.17)), "AtChipBox"))
    s.layer("key", DoorKey=1, over=dict(BoxOpen=1, LeftChip=1, RightChip=1), within=placed("BoxedKey", "AtChipBox"))
    jukebox_hatch(s)
    s.spot("box", placed("ChipBoxSpace", "AtChipBox"), name="wooden box")
    s.spot("book", "CounterDiary", name="diary", verb="read")

    s = stage(f"{BAR}-bar-box", Camera((-0.46, 0.52, -0.42), (-0.5, 0.06, -0.07), 66), frame="AtCounter", exposure=1.3)
    s.never(BoxOpen=1, DoorKey=1)  # the open box is a stage of its own
    s.spot("box", placed("ChipBoxSpace", "AtChipBox"), name="wooden box")
    s.layer("chipLeft", LeftChip=1, within=placed("LaidChip(1)", "AtChipBox"))
    s.layer("chipRight", RightChip=1, within=placed("LaidChip(2)", "AtChipBox"))

    s = stage(f"{BAR}-bar-box-open", Camera((-0.45, 0.56, -0.48), (-0.5, 0.1, -0.04), 68), frame="AtCounter", exposure=1.3, BoxOpen=1)
    s.spot("box", placed("ChipBoxSpace", "AtChipBox"), name="poker chips", description="The chips are down. I know the feeling.")
    key = placed("BoxedKey", "AtChipBox")
    s.layer("key", DoorKey=1, within=key, hit=key, name="golden key", verb="pickUp", inventoryID="barDoorKey")
    jukebox_hatch(s, chip=False)


def jukebox_hatch(s, chip=True):
    """The jukebox's hatch across the room, and the chip in it where the view is near enough to see that."""
    s.layer("jukeboxHatch", JukeHatch=1, within=world(placed("HatchSwing", "AtJukeHatch", "AtJukebox")))
    if chip:
        s.layer("jukeboxChip", JukeChip=1, over=dict(JukeHatch=1), within=world(placed("HatchSpace", "AtJukeHatch", "AtJukebox")))


def way_out(s):
    """The bar's door across the room, once it is open."""
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))


def chip_hatch(s, frame, opened, filled, item, remark):
    space = placed("HatchSpace", frame)
    s.spot("shutHatch", space, name="hatch", description=remark)
    s.layer("hatch", **{opened: 1}, within=placed("HatchSwing", frame), hit=space, name="hatch", description="Cashed in.")
    s.layer("chip", **{filled: 1}, over={opened: 1}, within=space, hit=space, name="poker chip", verb="pickUp", inventoryID=item)


def darts_and_jukebox():
    s = stage(f"{BAR}-dartboard", panel((0.19, 0.005, -0.03), 1.68, distance=1.3), frame="AtDartboard", exposure=1.3)
    s.spot("board", box((-0.25, -0.25, -0.04), (0.25, 0.25, 0)), name="dartboard", description="Only eight beds. The jukebox has one just like it.")
    s.spot("slate", box((0.35, -0.27, -0.02), (0.69, 0.27, 0)), name="slate", verb="read", description="Six darts, and the winner picks the song.")
    s.spot("dart", "StrayDart", name="dart", description="That one's mine. I never did get the point.")

    s = stage(f"{BAR}-jukebox", panel((0, 0.95, -0.01), 1.35, distance=1), frame="AtJukebox", exposure=1.3)
    s.spot("songs", box((-0.27, 1.115, -0.01), (0.27, 1.215, 0)), name="song list", verb="read", description="They're playing my whole evening.")
    s.spot("target", "sphere { RingCentre, .07 }", name="little dartboard", description="A button for every bed, but no numbers.")
    for number, direction in enumerate(BEDS):
        s.flat("button", drawing(*drawings.glow("#ffb04a")), at=f"RingPlace({number})", hit=f"sphere {{ RingPlace({number}), .033 }}",
               file="button", direction=direction, name="button", verb="press", alpha=0.01)
    chip_hatch(s, "AtJukeHatch", "JukeHatch", "JukeChip", "chip2", "It pays out for the right request.")
    way_out(s)


def mirror_and_piano():
    s = stage(f"{BAR}-mirror", Camera((0.12, -0.1, -1.6), (0, -0.1, 0), 68), frame="AtMirror", exposure=1.3)
    s.spot("song", box((-0.5, -0.3, -0.02), (0.5, 0.3, 0)), name="mirror",
           description=["Five notes. I can't read music, but anyone can play.", "Only the lamp looks back. I've been avoiding my own face all night."])
    chip_hatch(s, "AtMirrorHatch", "MirrorHatch", "MirrorChip", "chip1", "A wire runs from it down into the piano.")
    s.layer("mazeKey", MazeKey=1, within=world(placed("StartingKey", "AtMaze")))

    s = stage(f"{BAR}-piano-keys", panel((0, 0.8, -0.34), 1.54, facing=(0, 0.75, -0.66), distance=0.9, flat=True), frame="AtPiano",
              exposure=1.6)
    s.spot("piano", rect(0, 0, 700, 360), name="piano")
    s.spot("card", rect(0, -52, 450, 106), name="learner's card", verb="read", description="Each note stands above its key. Now I just need a tune.")
    for index in KEYS:
        x = (index - 8) * 30
        s.flat("key", drawing(*drawings.pressed_key()), on=rect(x, 77, 30, 50), file="key", index=index, name="key", verb="press", alpha=0.01)


def maze():
    s = stage(f"{BAR}-magnetPuzzle", panel((0, 0, 0), 1.4, distance=0.5, flat=True), frame="AtMaze", exposure=1.3,
              physics={"gravity": {"x": 0, "y": 9.8}})
    s.never(MazeKey=1)  # the key is the piece below, wherever it was left
    s.spot("glass", rect(0, -16, 280, 283), name="maze",
           description=["A steel key behind glass. It needs a more attractive approach.", "There was a magnet at the restaurant, earlier."])
    s.piece("key", "StartingKey", pivot=(-80, 115), shadow=0)
    s.flat("collectableKey", drawing(*drawings.halo()), at=(-98, -124), name="blue key", verb="pickUp")
    way_out(s)


def pictures():
    icon("chip1", "Chip(1)", turn=(15, 20, 0))
    icon("chip2", "Chip(2)", turn=(15, 20, 0), Studio=1)
    icon("magnetKey", "BlueKey", turn=(10, 15, 40))
    icon("barDoorKey", "ExitKey", turn=(10, 15, 40))
    # Up at the dartboard and the clock, above the counter's box and clear of the jukebox and the door: nothing to solve.
    portal_view("bar", Camera((0.6, 1.6, 0.8), (1.95, 2.2, 3), 22), exposure=1.3)
    diary(3, "17 November 2017, 11 pm", Camera((0.3, 1.45, -0.5), (2.2, 1.35, 1.4), 48), exposure=1.3)
    flashback("bottle1", Camera((1.35, 1.25, 0.15), (1.95, 1.19, 0.8), 62))
    flashback("bottle2", Camera((1.5, 1.22, 0.2), (1.98, 1.09, 0.7), 62), Spilt=1)


for part in (decals, saloon, counter, darts_and_jukebox, mirror_and_piano, maze, pictures):
    part()
