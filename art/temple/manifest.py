"""The temple. scene.pov lists the switches; docs/walkthrough/temple.md explains the clues."""

import math

from temple import drawings

TEMPLE = "stage2-temple"
COLOURS = ["silver", "purple", "copper", "gold", "green", "blue"]
# Clockwise from the top left, as dragons.inc places them: each dragon's colour, and its arrow's hub on the screen.
DRAGONS = [("silver", (-62, -84)), ("gold", (62, -84)), ("purple", (120, 0)),
           ("blue", (62, 84)), ("copper", (-62, 84)), ("green", (-120, 0))]

defaults(DoorShut=1, Lock=1)

decal("photograph", drawing(400, 280, drawings.photograph()))
decal("scroll", drawing(90, 230, drawings.scroll()))
decal("machine", drawing(280, 60, drawings.machine_sign()))
for number, mark in enumerate(drawings.MARKS, 1):
    decal(f"mark{number}", drawing(40, 40, drawings.shape(mark)))
for number, thing in enumerate(drawings.COUNTED.values(), 1):
    decal(f"counted{number}", drawing(46, 46, drawings.shape(thing, 23, 23)))


def tray_coins(s, within):
    """The coin in the souvenir machine's tray, one layer for each colour."""
    for number, colour in enumerate(COLOURS, 1):
        s.layer("coin", Change=number, within=within, file=f"{colour}Coin", colour=colour)


def hall():
    s = stage(TEMPLE, Camera((0, 1.75, -2.4), (0, 1.3, 3.5), 80), exposure=1.15, DoorShut=0, Lock=0)
    s.script("diary")
    s.portal("ExitWay")
    s.layer("doorClosed", DoorShut=1, within="ExitWay")
    s.spot("mainDoor", "ExitWay", name="door", verb="open")
    s.spot("plaque", box((-0.55, 2.8, 3.4), (0.55, 3.1, 3.41)), name="plaque", verb="read", description="Still water. I asked for sparkling.")
    s.layer("gongHatch", Casket=1, within=placed("CasketSpace", "AtGong"))
    s.layer("gongKey", DoorKey=1, over=dict(Casket=1), within=placed("CasketSpace", "AtGong"), inventoryID="templeDoorKey", isScenery=True)
    s.spot("gong", placed(box((-0.85, -0.46, 0), (0.85, 0.46, 0.01)), "AtGong"), name="gong", stage=f"{TEMPLE}-gong")
    s.layer("dragonHatch", Shrine=1, within=placed("ShrineSpace", "AtDragons"))
    dragon_arrows(s, "AtDragons")
    s.layer("mallet", Mallet=1, over=dict(Shrine=1), within=placed("ShrineSpace", "AtDragons"), inventoryID="gongMallet", isScenery=True)
    s.spot("dragons", placed(box((-0.88, -0.45, 0), (0.88, 0.52, 0.01)), "AtDragons"), name="dragons", stage=f"{TEMPLE}-dragons")
    chest = placed(box((-0.36, 0, -0.25), (0.36, 0.46, 0.2)), "AtChest")
    s.layer("padlock", Lock=1, within=chest)
    s.layer("chestOpen", Lid=1)
    s.layer("chestCoin", Silver=1, over=dict(Lid=1), within=placed("ChestCoin", "AtChest"))
    s.spot("chest", chest, name="chest", verb="open")

    pipe = placed(box((-0.12, 0.5, -0.06), (0.12, 1.45, 0.06)), "AtPillar")
    s.layer("sunkenKey", Prize=1, within=pipe)
    s.layer("water", Water=1, within=pipe)
    s.layer("raisedKey", Prize=1, over=dict(Water=1), within=pipe, inventoryID="stage2Key", isScenery=True)
    s.spot("pillar", placed(box((-0.19, 0.2, 0), (0.19, 1.36, 0.2)), "AtPillar"), name="pillar")
    tray_coins(s, placed("TraySpace", "AtMachine"))
    s.spot("souvenirs", placed(box((-0.33, 0, 0), (0.33, 0.6, 0.01)), "AtMachine"), name="souvenir machine", stage=f"{TEMPLE}-souvenirs")
    s.spot("photo", placed(box((-0.17, 0, 0), (0.27, 0.3, 0.05)), "AtTable"), name="photograph", stage=f"{TEMPLE}-photo")
    s.spot("book", placed("TableDiary", "AtTable"), name="diary", verb="read")


def chest():
    close = Camera((0, 0.07, -0.6), (0, 0.025, 0), 54)
    s = stage(f"{TEMPLE}-chest-padlock", close, frame="AtLockedChest", exposure=1.7)
    # The chest leads here only while it is locked: the right code shows the opened padlock, and then the opened chest.
    s.never(Lock=[0, 2], Lid=1)
    s.spot("emblems", box((-0.08, 0.015, 0), (0.08, 0.055, 0.001)), name="engravings",
           description="Lanterns, birds and boats. I can picture it now.")
    for index in (1, 2, 3):
        x = (index - 2) * 0.052
        s.prop("screen", digit(1), at=f"WheelPlace({index})", hit=box((x - 0.022, -0.052, 0), (x + 0.022, 0.012, 0.001)), index=index,
               name="wheel", verb="press")

    s = stage(f"{TEMPLE}-chest-padlock-open", close, frame="AtLockedChest", exposure=1.7, Lock=2)
    s.never(Lid=1)
    for index, number in enumerate((8, 4, 3), 1):
        s.prop("digit", digit(number), at=f"WheelPlace({index})")

    s = stage(f"{TEMPLE}-chest-open", Camera((0, 1.2, -0.65), (0, 0.29, -0.02), 62), frame="AtChest", exposure=1.6, Lid=1, Lock=0)
    s.spot("scrolls", box((-0.32, 0.22, -0.17), (-0.16, 0.27, 0.17)), name="scrolls", description="Other people's wishes. I'd had mine.")
    s.spot("beads", box((0.16, 0.22, -0.13), (0.32, 0.25, 0.13)), name="beads", description="Worry beads. Not today.")
    s.layer("silverCoin", Silver=1, within="ChestCoin", hit="ChestCoin", name="silver moon coin", verb="pickUp", inventoryID="silverCoin")


def digit(number):
    return {"type": "label", "text": str(number), "font": "bold", "fontSize": 44, "fillColour": [0.16, 0.08, 0.04]}


def souvenirs():
    s = stage(f"{TEMPLE}-souvenirs", Camera((-0.1, 0.42, -1.55), (0, 0.21, 0), 56), frame="AtMachine", exposure=1.5)
    s.spot("sign", box((-0.28, 0.42, 0), (0.28, 0.55, 0.001)), name="sign", verb="read",
           description="Change is the only constant. I should note what it gives for what.")
    s.spot("slot", box((0.17, 0.21, 0), (0.27, 0.4, 0.001)), name="slot", description="It only takes the temple's own coins.")
    for number, colour in enumerate(COLOURS, 1):
        s.layer(f"{colour}Coin", Change=number, within="TraySpace", hit="TraySpace", name=f"{colour} coin", verb="pickUp")


def arrows_of(place):
    """The pictures of a dragon's arrow, by state: one for each other dragon, in their order."""
    colour, (x, y) = DRAGONS[place - 1]
    return {str(state): drawing(64, 64, drawings.pointer(math.degrees(math.atan2(to_y - y, to_x - x))))
            for state, (_, (to_x, to_y)) in enumerate((each for each in DRAGONS if each[0] != colour), 1)}


def dragon_arrows(s, frame):
    """Each dragon's arrow as another view sees it, on the panel's face, where it was left."""
    unit = 2.45 / 700  # of the close-up, whose drawings these are
    for place, (_, (x, y)) in enumerate(DRAGONS, 1):
        face = box(((x - 32) * unit, (-y - 32) * unit, -0.007), ((x + 32) * unit, (-y + 32) * unit, -0.006))
        s.flat("dragonArrow", arrows_of(place), on=placed(face, frame), file=f"dragonArrow-{place}", index=place)


def dragons():
    s = stage(f"{TEMPLE}-dragons", panel((0, 0, 0), 2.45, distance=1.9), frame="AtDragons", exposure=1.55)
    for place, (colour, _) in enumerate(DRAGONS, 1):
        s.spot(f"{colour}Dragon", f"LairSpace({place})", name=f"{colour} dragon")
    for place, (colour, (x, y)) in enumerate(DRAGONS, 1):
        states = {}
        for target, (_, (to_x, to_y)) in enumerate(DRAGONS, 1):
            if target != place:
                file = f"arrows/{place}-to-{target}"
                s.flat("pointer", drawing(64, 64, drawings.pointer(math.degrees(math.atan2(to_y - y, to_x - x)))), at=(x, y),
                       file=file, listed=False)
                states[str(len(states) + 1)] = {"path": f"{s.folder}/{file}.png"}
        s.prop("arrow", {"type": "states", "width": 64, "height": 64, "states": states}, at=(x, y), index=place, colour=colour,
               name="arrow", verb="press")
    s.spot("flower", "ShrineSpace", name="hatch", description="Every dragon should point to another. But which comes next?")
    s.layer("hatch", Shrine=1, within="ShrineSpace", hit="ShrineSpace", name="niche", description="Its door had a flower with five petals.")
    s.layer("gongMallet", Mallet=1, over=dict(Shrine=1), within="ShrineSpace", hit="ShrineSpace", name="gong mallet", verb="pickUp",
            inventoryID="gongMallet")


def gong():
    s = stage(f"{TEMPLE}-gong", panel((0, 0, 0), 2.5, distance=1.9), frame="AtGong", exposure=1.3)
    s.spot("scroll", box((-0.84, -0.42, 0.03), (-0.51, 0.42, 0.04)), name="scroll", verb="read", description="She loves me, she loves me gong.")
    remark = "Six flowers, no two alike. Knuckles won't do: it needs a mallet."
    # Round like the gong's face, so that the mallet lands on it wherever it meets the gong.
    s.prop("gong", {"type": "shape", "radius": 142, "fillColour": [0, 0, 0, 0]}, at=(0, -3), name="gong", description=remark)
    s.spot("spot", "FivePetals", name="gong", description=remark)
    s.spot("casket", "CasketSpace", name="cabinet", description="No keyhole. It seems to be listening.")
    s.layer("hatch", Casket=1, within="CasketSpace", hit="CasketSpace", name="cabinet", description="Going, going, gong.")
    s.layer("key", DoorKey=1, over=dict(Casket=1), within="CasketSpace", hit="CasketSpace", name="key", verb="pickUp",
            inventoryID="templeDoorKey")


def pillar():
    def view(name, **switches):
        s = stage(f"{TEMPLE}-pillar-{name}", Camera((-0.35, 1.5, -1.75), (0, 0.86, 0), 62), frame="AtPillar", exposure=1.2, DoorShut=0,
                  **switches)
        s.layer("doorClosed", DoorShut=1, within=world("ExitWay"))
        s.layer("chestOpen", Lid=1, Lock=0)
        tray_coins(s, world(placed("TraySpace", "AtMachine")))
        return s

    s = view("keyLow", Prize=1)
    # Once it is filled, the room's pillar leads to the other view.
    s.never(Water=1)
    s.spot("pipe", "PipeSpace", pad=8, name="glass pipe",
           description=["A key on a cork, far out of reach. Water would float it.", "There was a tap at the airport."])

    s = view("keyHigh", Water=1)
    s.spot("pipe", "PipeSpace", name="glass pipe", description="Things are looking up.")
    s.layer("key", Prize=1, within="RaisedKey", hit="RaisedKey", name="memory key", verb="pickUp", inventoryID="stage2Key")


def photo():
    s = stage(f"{TEMPLE}-photo", Camera((0.05, 0.32, -0.68), (0.05, 0.135, 0.05), 52), frame="AtTable", exposure=1.2)
    # The chest shows behind the vase, and the way out in its glaze.
    s.layer("exitOpen", DoorShut=0)
    s.layer("chestOpen", Lid=1, Lock=0)
    s.script("flashback", flashback="rope", caption="|We rang the bell for luck. At home, the telephone was ringing too.|")
    s.spot("photograph", placed(box((-0.18, -0.12, 0), (0.18, 0.12, 0.001)), "AtPhoto"), name="photograph",
           description="Our only photograph. Everything in it counts.")


def pictures():
    for number, colour in enumerate(COLOURS, 1):
        icon(f"{colour}Coin", f"Coin({number}, .05)", turn=(10, 14, 0))
    icon("gongMallet", "GongMallet", turn=(5, 8, 40))
    icon("templeDoorKey", "ExitKey", turn=(10, 15, 40))
    # Turned to the bell by the west wall, clear of all that opens.
    glimpse = Camera((0.5, 1.5, -1.5), (-3.35, 2.1, 1.9), 28)
    portal_view("temple", glimpse, exposure=1.2)
    diary(2, "8 June 2010", Camera((-0.7, 1.5, 0.3), (-2.1, 1.9, 3.5), 50), exposure=1.2)
    flashback("rope1", Camera((-1.6, 1.2, 0), (-3.35, 1.95, 1.9), 80))
    flashback("rope2", Camera((-2.5, 0.75, 1.5), (-3.35, 1.08, 1.9), 70), exposure=2)


for part in (hall, chest, souvenirs, dragons, gong, pillar, photo, pictures):
    part()
