"""The cinema. scene.pov lists the switches; docs/walkthrough/cinema.md explains the clues."""

from cinema import drawings

CINEMA = "stage2-cinema"
HATCH = f"{CINEMA}-floorHatch"
AMBER = [1, 0.78, 0.3]
TURNS = {"up": 0, "right": 90, "down": 180, "left": 270}
SCREENS = box((-0.5775, -0.4025, 0), (0.5775, 0.4025, 0.0001))
TRAILER_FRAMES = 12

defaults(DoorShut=1)
framing("Underfloor")  # lights the pit for the view from inside it

decal("poster", drawing(400, 300, drawings.poster()))
decal("menu", drawing(200, 110, drawings.menu()))
decal("stub", svg("../hospital/ticket.svg"))
for number in range(1, 7):
    decal(f"star{number}", drawing(40, 40, drawings.numbered_star(20, 21, 20, number)))
for number in drawings.FILMS:
    decal(f"screen{number}", drawing(140, 95, drawings.now_showing(number)))


def keypad_hatches(s, numbers):
    """The open hatches of the doors' keypads that a view sees; only the one whose keypad completed the set opens. The
    key is never seen in it from afar: every way to such a view leads through the foyer, which hands the key over."""
    for number in numbers:
        s.layer("keypadHatch", Cubby=number, within=world(placed("CubbySpace", f"{{ AtPad({number}) }}")), index=number)
    s.never(DoorKey=list(drawings.FILMS))


def readout(size):
    return {"type": "label", "text": "", "font": "computer", "fontSize": size, "fillColour": AMBER}


def foyer():
    s = stage(CINEMA, Camera((0, 1.7, -2.4), (0, 1.2, 3.5), 81), exposure=1.25, DoorShut=0)
    s.portal("ExitWay")
    s.layer("doorClosed", DoorShut=1, within="ExitWay")
    s.spot("mainDoor", "ExitWay", name="door", verb="open")
    s.spot("sign", box((-1.5, 2.85, 3.4), (1.5, 3.05, 3.41)), name="sign", verb="read", description="Those were the days.")
    s.spot("seats", box((-2.4, 0.4, 3), (-1.3, 1, 3.1)), name="seats", description="Back row. I couldn't tell you what the film was.")
    for number in drawings.FILMS:
        s.spot("keypad", placed(box((-0.2, -0.28, 0), (0.2, 0.28, 0.01)), f"{{ AtPad({number}) }}"), name=f"screen {number} keypad",
               stage=f"{CINEMA}-keypads-room{number}")
        s.layer("keypadHatch", Cubby=number, within=placed("CubbySpace", f"{{ AtPad({number}) }}"), index=number)
    # Coming back to the foyer, the player is handed the key from whichever hatch it lay in.
    s.never(DoorKey=list(drawings.FILMS))
    s.flat("trailers", drawing(330, 230, drawings.televisions(0)),
           on=[f"vtransform(<{x * 0.5775}, {y * 0.4025}, 0>, AtTelevisions)" for x, y in ((-1, 1), (1, 1), (1, -1), (-1, -1))])
    s.spot("tvs", placed(SCREENS, "AtTelevisions"), name="televisions", stage=f"{CINEMA}-tvs")
    s.layer("hatch", Trap=1, within=placed("LidSpace", "AtPlate"))
    s.layer("remote", Remote=1, over=dict(Trap=1), within=placed("LidSpace", "AtPlate"), inventoryID="tvRemote", isScenery=True)
    s.spot("floorHatch", placed(box((-0.55, 0, -0.33), (0.55, 0.02, 0.33)), "AtPlate"), name="floor hatch", stage=HATCH)
    s.spot("poster", placed(box((-0.5, -0.38, 0), (0.5, 0.38, 0.01)), "AtPoster"), name="poster", stage=f"{CINEMA}-filmPoster")
    s.layer("turned", Crank=1, within=placed("CrankSpace", "AtGum"))
    s.layer("gum", Gumball=1, within=placed("BoughtGum", "AtGum"), inventoryID="bubbleGum", isScenery=True)
    s.spot("gumMachine", placed(box((-0.15, 0, -0.1), (0.15, 0.54, 0.1)), "AtGum"), name="gum machine", stage=f"{CINEMA}-gumMachine")
    pail = placed("PailSpace", "AtKiosk")
    s.layer("bucket", Pail=1)
    s.layer("bucketGum", Gummed=1, over=dict(Pail=1), within=pail)
    s.spot("kiosk", placed(box((-0.2, -0.1, -0.3), (0.8, 0.26, 0.1)), "AtKiosk"), name="kiosk", stage=f"{CINEMA}-bucket")


def kiosk():
    s = stage(f"{CINEMA}-bucket", Camera((0.72, 0.46, -1.05), (0.3, 0.08, 0), 62), frame="AtKiosk", exposure=1.15)
    s.script("diary")
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    keypad_hatches(s, [1])
    s.spot("menu", box((-0.2, 0.03, 0.12), (0.04, 0.2, 0.14)), name="price list", verb="read",
           description="The ring cost less than a year of this.")
    s.spot("bell", box((-0.07, 0, -0.16), (0.01, 0.06, -0.12)), name="bell", description="One ring has been trouble enough tonight.")
    s.layer("bucketImage", Pail=1)
    s.layer("gum", Gummed=1, over=dict(Pail=1), within="PailSpace")
    s.spot("bucket", "PailSpace", name="popcorn bucket",
           description=["There's a hole in my bucket.", "Something sticky would make it hold water."])
    s.spot("book", "KioskDiary", name="diary", verb="read")

    s = stage(f"{CINEMA}-gumMachine", Camera((-0.3, 0.36, -1.55), (0, 0.16, 0), 57), frame="AtGum", exposure=1.3)
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    keypad_hatches(s, [3, 5])
    s.spot("machine", box((-0.15, 0, -0.05), (0.15, 0.52, 0)), name="gum machine",
           description=["Coins only.", "I had a pocketful at the arcade."])
    s.layer("turned", Crank=1, within="CrankSpace")
    s.layer("gum", Gumball=1, within="BoughtGum", hit="BoughtGum", name="bubble gum", verb="pickUp", inventoryID="bubbleGum")


def trailers(view, rect):
    size = rect.size_in_pixels(2)
    return [drawing(330, 230, drawings.televisions(frame / TRAILER_FRAMES)).image(size) for frame in range(TRAILER_FRAMES)]


def walls():
    s = stage(f"{CINEMA}-tvs", panel((0, -0.03, 0), 2.35), frame="AtTelevisions", exposure=1.2, DoorShut=0)
    s.layer("doorClosed", DoorShut=1, within=world("ExitWay"))
    s.painted("tvsAnim", trailers, on=SCREENS, time=8)
    s.spot("screens", SCREENS, name="televisions", description="On standby, and not a button between them. There must be a remote.")

    s = stage(f"{CINEMA}-filmPoster", Camera((0.05, 0.02, -1.6), (0, -0.02, 0), 59), frame="AtPoster", exposure=1.35)
    s.layer("exitOpen", DoorShut=0)  # the way out is out of sight, but its light reaches the left edge
    keypad_hatches(s, [3])
    s.layer("turned", Crank=1, within=world(placed("CrankSpace", "AtGum")))
    s.spot("blurb", box((-0.05, -0.28, 0), (0.46, 0.15, 0.001)), name="six lines", verb="read",
           description="Six numbered stars. There are six on the hatch in the floor.")
    s.spot("title", box((-0.44, 0.17, 0), (0.44, 0.31, 0.001)), name="title", verb="read",
           description="Take the love out of it, and it reads like an instruction.")

    for number in drawings.FILMS:
        s = stage(f"{CINEMA}-keypads-room{number}", panel((-0.2 if number == 1 else 0.2, -0.02, 0), 1.42), frame=f"AtPad({number})",
                  exposure=1.25)
        s.spot("card", box((-0.125, 0.07, 0), (0.125, 0.24, 0.001)), name="now showing", verb="read",
               description="How many? I'd have to see the trailer.")
        s.spot("lid", "CubbySpace", name="hatch", description="All four doors have one. I expect all four must agree.")
        s.prop("screen", readout(44), at=(-0.05, -0.025, 0))
        for direction, y in (("up", 0.009), ("down", -0.059)):
            s.flat("button", drawing(20, 20, drawings.lit_key(TURNS[direction])), on=box((0.045, y - 0.03, -0.012), (0.105, y + 0.03, -0.011)),
                   file=direction, direction=direction, name=direction, verb="press")
        s.layer("hatch", Cubby=number, within="CubbySpace", hit="CubbySpace", name="hatch", description="That's a wrap.")
        s.layer("key", DoorKey=number, over=dict(Cubby=number), within="CubbySpace", hit="CubbySpace", name="key", verb="pickUp",
                inventoryID="cinemaDoorKey")


def floor_hatch():
    def letters(s, size):
        for i in range(6):
            s.prop("screen", readout(size), at=(-0.395 + i * 0.108, 0.014, 0.123), index=i + 1)

    def grating(s):
        s.spot("grating", "Grating", name="grating", stage=f"{HATCH}-ringBox")

    s = stage(HATCH, Camera((0, 1.4, -0.75), (0, 0, -0.03), 60), frame="AtPlate", exposure=1.4)
    s.layer("exitOpen", DoorShut=0)  # the way out is out of sight, but its light reaches the hatch's rim
    letters(s, 25)
    s.layer("hatch", Trap=1, within="LidSpace")
    s.layer("remote", Remote=1, over=dict(Trap=1), within="LidSpace", inventoryID="tvRemote", isScenery=True)
    s.spot("keypad", box((-0.5, 0, -0.28), (0.23, 0.012, 0.28)), name="keypad", stage=f"{HATCH}-keypad")
    grating(s)

    s = stage(f"{HATCH}-keypad", panel((0, 0.012, -0.01), 1.4, facing=(0, 1, 0)), frame="AtPlate", exposure=1.4)
    s.spot("stars", box((-0.44, 0.012, 0.18), (0.19, 0.013, 0.25)), name="stars", description="Six stars, like the ones on the poster.")
    s.spot("lid", "LidSpace", name="lost property", description="It wants a word with me. Six letters.")
    letters(s, 34)
    for i in range(6):
        s.flat("arrow", drawing(20, 20, drawings.chevron(0, drawings.GOLD)), at=(-0.395 + i * 0.108, 0.013, 0.04), file="arrow", index=i + 1)
    for command, (x, z) in {"up": (-0.3, -0.045), "right": (-0.22, -0.125), "down": (-0.3, -0.205), "left": (-0.38, -0.125)}.items():
        cap = box((x - 0.036, 0.026, z - 0.036), (x + 0.036, 0.027, z + 0.036))
        s.spot("fakeButton", cap, pad=4, command=command, name=command, verb="press")
        s.flat("button", drawing(20, 20, drawings.lit_key(TURNS[command])), on=cap, file=command, command=command, name=command,
               verb="press", alpha=0.01)
    s.layer("hatch", Trap=1, within="LidSpace", hit="LidSpace", name="lost property", description="No ring. That went down the grating.")
    s.layer("remote", Remote=1, over=dict(Trap=1), within="LidSpace", hit="LidSpace", name="remote control", verb="pickUp",
            inventoryID="tvRemote")
    grating(s)

    s = stage(f"{HATCH}-ringBox", Camera((0.33, -0.085, -0.25), (0.36, -0.145, 0.08), 66), frame="AtPlate", exposure=1.1,
              Underfloor=1)
    s.script("flashback", flashback="ring", prop="ringBox", caption="|Down on one knee, and the ring went straight down the hatch.|")
    s.spot("ringBox", "LostBox", name="ring box", description="Just out of reach. She said yes anyway.")


def pictures():
    icon("bubbleGum", "sphere { 0, .02 Plastic(<1, .5, .7>) }")
    icon("fixedPopcornBucket", "PopcornBucket(1, 0)", turn=(-18, 10, 0))
    icon("tvRemote", "RemoteControl", turn=(15, 15, 40))
    icon("cinemaDoorKey", "ExitKey", turn=(10, 15, 40))
    # Turned to the marquee on the east wall, clear of the doors and all that opens.
    portal_view("cinema", Camera((1.0, 1.5, -1.0), (4.5, 1.8, 2.5), 30), exposure=1.3)
    diary(2, "14 February 2009", Camera((-1, 1.35, -0.6), (-2, 1.2, 0.9), 50), exposure=1.2, Pail=1)
    flashback("ring1", Camera((-1.45, 0.66, 2.6), (-1.58, 0.57, 3.07), 55), exposure=1.1, Proposal=1)
    flashback("ring2", Camera((0.12, 0.2, 1.7), (0.08, 0.05, 2.1), 60), exposure=1.1, Proposal=2)


for part in (foyer, kiosk, walls, floor_hatch, pictures):
    part()
