"""The alley. scene.pov lists the switches; docs/walkthrough/alley.md explains the clues."""

from alley import drawings

ALLEY = "stage3-alley"

# The neon board's buttons from left to right, and where each one's trade hangs among the tubes.
BUTTONS = [("red", "#ff4040", "fish"), ("orange", "#ff9933", "apple"), ("yellow", "#ffe64d", "noose"),
           ("green", "#4dff73", "bird"), ("cyan", "#4df2ff", "hand"), ("blue", "#5980ff", "clock"),
           ("violet", "#bf66ff", "pen"), ("pink", "#ff73bf", "tree")]
TUBES = ["clock", "tree", "bird", "noose", "hand", "pen", "fish", "apple"]
OPEN_TRADES = {"fish", "noose", "clock", "pen"}
SIGN_NAMES = {trade: f"{'rope' if trade == 'noose' else trade} sign" for trade in TUBES}

# The ball run, in units of its close-up. The ball falls down the middle column, which on the top level is slot 1.
# No column ends at the centre of the screen, where the back button would hide the ball while the inventory is open.
LEFT, MIDDLE, RIGHT = -76, -26, 24
LEVELS = {"top": (-100, [MIDDLE, LEFT, RIGHT]), "middle": (-28, [LEFT, MIDDLE, RIGHT]), "bottom": (44, [LEFT, MIDDLE, RIGHT])}
SHIFTS = {"straight": 0, "left": -50, "right": 50}
RINGS = [(MIDDLE, -64), (LEFT, 8), (MIDDLE, 80)]
SLOTS = [(level, slot, x, y) for level, (y, columns) in LEVELS.items() for slot, x in enumerate(columns, 1)]
PLACEMENTS = [(level, slot, piece, x, y) for level, slot, x, y in SLOTS for piece, shift in SHIFTS.items()
              if level == "top" or LEFT <= x + shift <= RIGHT]

defaults(DoorShut=1)


def texture(name, **keys):
    return {"type": "texture", "path": f"{name}.png", **keys}


def gutter(piece):
    walls = [", ".join(f"<{x}, {-y}, 0>*RunUnit" for x, y in drawings.gutter_wall(SHIFTS[piece], side, 16)) for side in (-1, 1)]
    return f"Gutter(array[15] {{ {walls[0]} }}, array[15] {{ {walls[1]} }})"


def leaning_pipes():
    """The three pieces of pipe, stood on the crate left of the shop until they are taken."""
    leaning = " ".join(f"object {{ {gutter(piece)} rotate z*{turn} scale 1.15 translate <{x}, .88, -.25> }}"
                       for piece, turn, x in (("right", -6, -1.22), ("straight", 8, -0.9), ("left", 4, -0.6)))
    return f"union {{ {leaning} }}"


def on_run(thing, x, y):
    return f"object {{ {thing} translate RunPoint({x}, {y}, 22) }}"


# The loose signs by the switch that shows each, with where it lies.
STRAYS = {1: ("apple", "StrayApple", None), 2: ("bird", "StrayBird", "AtScales"), 3: ("hand", "StrayHand", "AtScales"),
          4: ("tree", "StrayTree", "AtShop")}


def in_sight(s, frame, strays=(), run=(), shop=False, key_box=False, exit=False):
    """What a view sees of the puzzles of other places: loose signs (by their numbers), the ball run's hatches (by their
    sides) with the stones in them, the shop's hatch and lamp, the blue key box and the way out once it is open, each
    placed from the frame that the scene declares it in, seen from the view's own. The sign cabinet has a function of
    its own, `cabinet_from_afar`."""
    def where(thing, own):
        return world(placed(thing, own)) if own else thing if frame is None else world(thing)

    for number in strays:
        trade, thing, own = STRAYS[number]
        s.layer(f"{trade}Sign", Stray=number, within=where(thing, own))
    for side in run:
        name = "runHatchLeft" if side < 0 else "runHatchRight"
        s.layer(name, RunHatch=side, within=where(f"box {{ RunPoint({side * 158}, -10, 0), RunPoint({side * 255}, 75, 25) }}", "AtRun"))
        s.layer(f"{name}Shapes", Hoard=1, over=dict(RunHatch=side), within=where(f"RunHatchSpace({side})", "AtRun"))
    if shop:
        s.layer("shutterLamp", Unlocked=1, within=where("ShopLamp", "AtShop"))
        s.layer("shopHatch", ShopHatch=1, within=where(box((-0.4, 0.72, -0.42), (0.2, 1.05, 0)), "AtShop"))
        s.layer("shopKey", DoorKey=1, over=dict(ShopHatch=1), within=where("ShopHatchSpace", "AtShop"))
    if key_box:
        s.layer("keyBoxOpen", BoxOpen=1, within=where(box((0.3, -0.15, -0.25), (0.67, 0.15, 0)), "AtCabinet"))
        key_box_prize(s, where("PrizeKey", "AtCabinet"))
    if exit:
        s.layer("exitOpen", DoorShut=0, within=where("ExitWay", None))


def key_box_prize(s, within):
    """The memory key in the open blue key box, until it is taken."""
    s.layer("keyBoxPrize", Prize=1, over=dict(BoxOpen=1), within=within)


def run_from_afar(s, framed=False, pipes=True):
    """The ball run as another view sees it: each pipe where it may be laid, the ball in the tray beneath, and the
    green lamps lit once the ball has gone through all three rings; or, from a view that sees only its edge, the
    lamps alone."""
    def where(thing):
        return world(thing) if framed else thing

    s.layer("runLamps", RunLit=1, within=where(placed("box { RunPoint(130, -115, 0), RunPoint(162, 115, 10) }", "AtRun")))
    if not pipes:
        return
    for piece in SHIFTS:
        s.piece(piece, where(placed(on_run(gutter(piece), 0, 0), "AtRun")), pivot=where("vtransform(RunPoint(0, 0, 22), AtRun)"),
                shadow=0, listed=False)
    for level, slot, piece, x, y in PLACEMENTS:
        s.prop("pipe", texture(piece), at=where(f"vtransform(RunPoint({x}, {y}, 22), AtRun)"), position=level, piece=piece,
               slot=slot)
    s.piece("ballUnderPipes", where(placed(on_run("RunBall", MIDDLE, 105), "AtRun")), shadow=0)


def stray_sign(s, number, trade, thing):
    s.layer("straySign", Stray=number, within=thing, hit=thing, name=SIGN_NAMES[trade], verb="pickUp",
            inventoryID=f"sign{trade.title()}")


def stones(s, frame=None, **keys):
    body, pan = (placed(thing, frame) if frame else thing for thing in ("ScalesBody", "Pan"))
    for number, shape in enumerate(drawings.STONES, 1):
        s.layer("shape", Weighed=number, within=body, hit=pan, file=shape.lower(), shape=shape, **keys)


def neon_lights(s, frame=None, **button_keys):
    def square(x, y, size):
        left, top = (x - 200 - size / 2) * 0.004, (125 - y + size / 2) * 0.004
        face = box((left, top - size * 0.004, -0.07), (left + size * 0.004, top, -0.069))
        return placed(face, frame) if frame else face

    for number, (colour, tint, trade) in enumerate(BUTTONS):
        s.flat("light", drawing(*drawings.lit_tube(trade, tint)), on=square(*drawings.tube_place(TUBES.index(trade)), 100),
               file=f"light-{colour}", colour=colour)
        s.flat("button", drawing(*drawings.lit_button(tint)), on=square(*drawings.switch_place(number), 44),
               file=f"button-{colour}", colour=colour, **button_keys)
    for id, word, tint, y in (("nowOpen", "OPEN", drawings.OPEN_GREEN, 54), ("nowClosed", "CLOSED", drawings.CLOSED_RED, 128)):
        s.flat(id, drawing(*drawings.lit_notice(word, tint)), on=square(351, y, 100),
               colours=[colour for colour, _, trade in BUTTONS if (trade in OPEN_TRADES) == (word == "OPEN")])


def decals():
    flats = {
        "bricks": drawings.brickwork(), "neon": drawings.neon_board(TUBES), "cabinet": drawings.cabinet_back(),
        "fascia": drawings.fascia(True), "fasciaWhole": drawings.fascia(False), "gauge": drawings.gauge((12, 37, 62, 86, 114)),
        "dial": drawings.dial(), "plate": drawings.makers_plate(), "graffiti": drawings.graffiti(),
        "run": drawings.run_board([(x, y) for _, _, x, y in SLOTS], RINGS), "runNotice": drawings.run_notice(),
        "bill1": drawings.bill("#d8d2bd", "#222", ["LOST", "one cat", "answers to", "nothing"]),
        "bill2": drawings.bill("#c9a23a", "#3a1420", ["THE", "DAMP", "SQUIBS", "live"]),
        "bill3": drawings.bill("#a8404a", "#f0e8d8", ["ROOMS", "by the", "week", "no pets"]),
        **{f"sign-{trade}": drawings.trade_sign(trade) for trade in TUBES},
        **{f"stencil{number}": drawings.stencil(shape) for number, shape in enumerate(drawings.STONES, 1)},
    }
    for name, flat in flats.items():
        decal(name, drawing(*flat))


def yard():
    s = stage(ALLEY, Camera((0, 1.45, -2.5), (0, 1.45, 3.5), 79), exposure=1.25, DoorShut=0)
    s.portal("ExitWay")
    s.layer("doorClosed", DoorShut=1, within=rect(-14, 66, 76, 228))
    s.spot("mainDoor", "ExitWay", name="door", verb="open")

    # The pivot lies a step's rise below where it would fall at the sill, so that the script's heights for the steps
    # match the close-up's, and a locked shutter hangs at the sill, as it does there.
    for index in range(1, 5):
        s.piece("shutter", placed(f"Shutter({index})", "AtShop"), pivot=(-2.15 + (index - 2.5) * 0.54, 2.255, 3.5), shadow=0,
                index=index)
    s.cutout("shopFront", placed("ShopWindows", "AtShop"), around=placed(box((-1.1, 1.2, 0), (1.1, 2.9, 0.01)), "AtShop"))
    s.spot("shutters", placed(box((-1.2, 0.7, 0), (1.15, 2.15, 0.01)), "AtShop"), name="shutters", stage=f"{ALLEY}-shutters")
    s.piece("leaningPipes", placed(leaning_pipes(), "AtShop"))
    s.spot("fascia", placed(box((-1.15, 2.22, 0), (1.15, 2.65, 0.01)), "AtShop"), name="shop sign",
           description="It was like that when I got here. For about a minute.")
    s.spot("bins", "Bins", name="rubbish", description="I know how it feels. We were both put out tonight.")
    s.spot("graffiti", box((0.75, 0.42, 3.49), (1.4, 0.72, 3.5)), name="graffiti", verb="read",
           description="Even the wall has better sense than I had.")

    s.spot("pipes", placed("box { RunPoint(-238, -155, 0), RunPoint(238, 135, 5) }", "AtRun"), name="pipework", stage=f"{ALLEY}-pipes")
    run_from_afar(s)

    s.spot("neonSign", placed(box((-0.83, -0.53, 0), (0.83, 0.53, 0.01)), "AtNeon"), name="neon sign", stage=f"{ALLEY}-neonSign")
    neon_lights(s, "AtNeon")
    s.spot("signs", placed(box((-0.43, -0.31, 0), (0.4, 0.31, 0.01)), "AtCabinet"), name="cabinet", verb="open", stage=f"{ALLEY}-signs")
    s.layer("keyBoxOpen", BoxOpen=1, within=placed(box((0.3, -0.15, -0.25), (0.67, 0.15, 0)), "AtCabinet"))
    key_box_prize(s, placed("PrizeKey", "AtCabinet"))
    s.spot("keyBox", placed("KeyBoxSpace", "AtCabinet"), pad=2, name="blue key box")

    stray_sign(s, 1, "apple", "StrayApple")
    in_sight(s, None, strays=(2, 3, 4), run=(-1, 1), shop=True)
    cabinet_from_afar(s, None)
    s.spot("bottle", placed(box((-0.62, -0.1, -0.1), (-0.18, 0.28, 0)), "AtScales"), name="bottle", stage=f"{ALLEY}-bottle")
    s.spot("scales", placed(box((-0.15, -0.05, -0.1), (0.4, 0.42, 0)), "AtScales"), name="scales", stage=f"{ALLEY}-scales")
    stones(s, "AtScales")


def neon_sign():
    s = stage(f"{ALLEY}-neonSign", panel((0, -0.02, -0.07), 2.8, distance=2.2), frame="AtNeon", exposure=1.25)
    s.spot("tubes", box((-0.8, -0.2, -0.07), (0.8, 0.5, -0.06)), name="neon tubes",
           description="Eight trades, eight buttons. Not all of them are open at this hour.")
    neon_lights(s, name="button", verb="press")


def scales():
    s = stage(f"{ALLEY}-bottle", Camera((-0.62, 0.46, -0.95), (-0.25, 0.18, 0), 72), frame="AtScales", exposure=1.25)
    s.script("diary")
    s.script("flashback", flashback="sign", caption="|I had two bottles when I came out.|")
    s.spot("scales", "ScalesBody", name="scales", description="I've been weighed, and found wanting a taxi.")
    s.spot("book", "CrateDiary", name="diary", verb="read")
    stray_sign(s, 2, "bird", "StrayBird")
    s.spot("bottle", "OwnBottle", name="bottle", description="Empty. No message, either.")
    stones(s, name="stone shape", verb="pickUp")
    in_sight(s, "AtScales", strays=(1, 3), run=(1,), key_box=True)
    run_from_afar(s, framed=True, pipes=False)
    cabinet_from_afar(s, "AtScales")

    s = stage(f"{ALLEY}-scales", Camera((0.04, 0.46, -1.12), (0.06, 0.235, 0), 66), frame="AtScales", exposure=1.25)
    s.script("diary")
    s.spot("book", "CrateDiary", name="diary", verb="read")
    s.spot("scales", "ScalesBody", name="scales", description="The shop's own scales, one to five. They want something solid to weigh.")
    s.spot("ironCube", "TestWeight", name="iron cube", stage=f"{ALLEY}-scales-cube")
    stones(s, name="stone shape", verb="pickUp")
    in_sight(s, "AtScales", strays=(1, 2, 3), run=(-1, 1), key_box=True, exit=True)
    run_from_afar(s, framed=True)
    cabinet_from_afar(s, "AtScales")

    s = stage(f"{ALLEY}-scales-cube", Camera((0.24, 0.16, -0.56), (0.32, 0.075, -0.1), 62), frame="AtScales", exposure=1.25)
    s.spot("plate", "TestWeight", name="maker's plate", verb="read", description="'As the stone weighs, so the shutter rises.' Heavy stuff.")
    stray_sign(s, 3, "hand", "StrayHand")
    # Seen past the cube, in the top corner, or shining on it: the tool finds where.
    s.layer("runHatchRight", RunHatch=1)
    s.layer("exitOpen", DoorShut=0)  # the doorway's light, caught by the cube
    cabinet_from_afar(s, "AtScales", key=False, hooks=())


def open_cabinet(s, hung, frame="AtCabinet", key=True):
    """The sign cabinet open, as a view of another place sees it: its hatch, the small key, and the sign on top of each
    hook that the view sees, of the trades that may hang there (by hook)."""
    def where(thing):
        return thing if frame == "AtCabinet" else placed(thing, "AtCabinet") if frame is None else world(placed(thing, "AtCabinet"))

    s.layer("cabinetOpen", CabinetOpen=1)
    s.layer("cabinetHatch", SignHatch=1, over=dict(CabinetOpen=1))
    if key:
        s.layer("cabinetKey", ShutterKey=1, over=dict(CabinetOpen=1, SignHatch=1))
    for hook, trades in hung.items():
        x = (hook - 2.5) * 0.19
        s.states("hookSign", {trade: dict(Hooked=hook, Hung=trade) for trade in trades}, over=dict(CabinetOpen=1),
                 within=where(box((x - 0.09, -0.05, -0.03), (x + 0.09, 0.13, -0.019))), index=hook)


def cabinet_from_afar(s, frame, key=True, hooks=range(1, 5)):
    """From afar the cabinet is seen shut until it is first opened, and open from then on, with its signs as they
    hang."""
    open_cabinet(s, {hook: TUBES for hook in hooks}, frame, key)


def key_box():
    camera = Camera((0.72, 0.06, -0.78), (0.53, -0.01, -0.05), 64)
    s = stage(f"{ALLEY}-blueKeyBox", camera, frame="AtCabinet", exposure=1.35)
    s.never(BoxOpen=1, Prize=1)  # the open box is a stage of its own
    open_cabinet(s, {hook: TUBES for hook in (2, 3, 4)})
    s.spot("box", "KeyBoxSpace", name="blue key box",
           description=["Locked, and marked with a magnet.", "There was a blue key in the bar, earlier tonight."])

    s = stage(f"{ALLEY}-blueKeyBox-open", camera, frame="AtCabinet", exposure=1.35, BoxOpen=1)
    s.spot("box", "KeyBoxSpace", name="blue key box", description="That's the whole night accounted for, more's the pity.",
           startsCovered=True)
    s.layer("key", Prize=1, within="PrizeKey", hit="KeyBoxSpace", name="memory key", verb="pickUp", inventoryID="stage3Key")
    open_cabinet(s, {hook: TUBES for hook in (2, 3, 4)})


def ball_run():
    s = stage(f"{ALLEY}-pipes", panel((0, 0, 0), 2.1, distance=1, flat=True), frame="AtRun", exposure=1.35,
              physics={"gravity": {"x": 0, "y": 9.8}})
    s.spot("notice", rect(-193, -58, 76, 67), name="notice", verb="read", description="The ball has hoops to jump through. Don't we all.")
    in_sight(s, "AtRun", exit=True)
    s.never(CabinetOpen=1, RunLit=1)  # its own lamps are drawn over the board's
    for side, id in ((-1, "hatchLeft"), (1, "hatchRight")):
        space = f"RunHatchSpace({side})"
        s.spot("shutHatch", space, name="hatch", description="It's wired to the green lamps. I expect they all want a tick.")
        s.layer(id, RunHatch=side, within=f"box {{ RunPoint({side * 158}, -10, 0), RunPoint({side * 255}, 75, 25) }}", hit=space,
                name="hatch", description="No stone unturned.")
        s.layer(f"{id}Shapes", Hoard=1, over=dict(RunHatch=side), within=space, hit=space, name="stone shapes", verb="pickUp")
    for side, colour in ((-1, "red"), (1, "green")):
        for index, y in enumerate((-100, -28, 44, 100), 1):
            s.flat("light", drawing(*drawings.lit_lamp(colour)), at=(side * 146, y), hit=rect(side * 146, y, 22, 22),
                   file=f"light-{colour}", colour=colour, index=index, name="lamp")
    for level, slot, x, y in SLOTS:
        s.spot("slot", rect(x, y, 50, 72), position=level, index=slot, name="bracket", description="A length of pipe would fit here.")

    for piece, shift in SHIFTS.items():
        s.piece(piece, on_run(gutter(piece), 0, -28), pivot=(0, -28), shadow=2, listed=False)
        s.flat(f"{piece}Ghost", drawing(*drawings.gutter_ghost(shift)), listed=False)
    for level, slot, piece, x, y in PLACEMENTS:
        keys = dict(at=(x, y), position=level, pipe=piece, slot=slot)
        hotspot = {"x": SHIFTS[piece] / 2, "y": 0, "width": 36 + abs(SHIFTS[piece]), "height": 70}
        s.prop("pipe", texture(piece, hotspot=hotspot), name="pipe", verb="move", **keys)
        s.prop("over", texture(f"{piece}Ghost"), **keys)
        for side, wall in ((-1, "a"), (1, "b")):
            s.flat("body", drawing(*drawings.gutter_body(SHIFTS[piece], side)), file=f"{level}/physics/{slot}-{piece}-{wall}", listed=False)
    s.piece("ballPicture", on_run("RunBall", 0, 0), pivot=(0, 0), shadow=0, file="ball", listed=False)
    s.prop("ball", texture("ball", width=20, height=20, hotspot={"radius": 17}), at=(MIDDLE, -165), name="ball", verb="pickUp")


def shutters():
    s = stage(f"{ALLEY}-shutters", panel((0, 1.477, -0.02), 4.575, distance=3.2), frame="AtShop", exposure=1.3)
    s.spot("window", box((-1.05, 1.15, 0), (1.05, 2.13, 0.01)), name="shop window", description="Window shopping, a slat at a time.",
           startsCovered=True)
    for index in range(1, 5):
        s.piece("shutter", f"Shutter({index})", pivot=((index - 2.5) * 0.54, 1.738, -0.02), shadow=0, index=index, name="shutter",
                verb="move")
    s.cutout("shopFront", "ShopWindows", around=box((-1.1, 1.2, 0), (1.1, 2.7, 0.01)))
    s.spot("shutterLock", "ShopLock", pad=4, name="lock", description="One small keyhole for all four shutters.")
    s.layer("light", Unlocked=1, within="ShopLamp")
    s.spot("hatch", "ShopHatchSpace", name="hatch", verb="open")
    s.layer("hatchOpen", ShopHatch=1, within=box((-0.4, 0.72, -0.42), (0.2, 1.05, 0)))
    s.layer("key", DoorKey=1, over=dict(ShopHatch=1), within="ShopHatchSpace", hit="ShopHatchSpace", name="golden key", verb="pickUp",
            inventoryID="alleyDoorKey")
    s.piece("pipes", leaning_pipes(), name="pipes", verb="pickUp")
    stray_sign(s, 4, "tree", "StrayTree")
    in_sight(s, "AtShop", exit=True)


def cabinet():
    s = stage(f"{ALLEY}-signs", panel((0.11, -0.005, -0.02), 1.72, distance=1.5), frame="AtCabinet", exposure=1.35, CabinetOpen=1)
    s.spot("heading", box((-0.36, 0.15, -0.02), (0.36, 0.26, -0.019)), name="heading", verb="read",
           description="'Now open.' The neon sign says that, now and then.")
    s.spot("shutHatch", "SignHatchSpace", name="hatch", description="No keyhole. It must be waiting for a sign.")
    s.layer("hatch", SignHatch=1, within=box((-0.27, -0.29, -0.38), (0.18, -0.1, 0)), hit="SignHatchSpace", name="blue keyhole",
            description="A second keyhole for the blue box, marked with a magnet.")
    s.layer("key", ShutterKey=1, over=dict(SignHatch=1), within="SmallKeySpace", hit="SmallKeySpace", name="small key", verb="pickUp",
            inventoryID="shutterKey")
    s.layer("keyBoxOpen", BoxOpen=1, within=box((0.3, -0.18, -0.27), (0.68, 0.16, 0)))
    key_box_prize(s, "PrizeKey")
    s.spot("keyBox", "KeyBoxSpace", name="blue key box")
    in_sight(s, "AtCabinet", run=(1,))
    for index in range(1, 5):
        s.prop("slot", {"type": "shape", "width": 66, "height": 66, "fillColour": [0, 0, 0, 0]},
               at=((index - 2.5) * 0.19, 0.04, -0.02), index=index, name="hook", description="Nothing hangs on it.",
               startsCovered=True)
    for trade in TUBES:
        s.flat("sign", drawing(*drawings.trade_sign(trade)), file=trade, symbol=trade, name=SIGN_NAMES[trade], verb="move")
    s.never(Hooked=[1, 2, 3, 4])  # its signs are its own


def pictures():
    for trade in TUBES:
        icon(f"sign{trade.title()}", drawing(*drawings.trade_sign(trade)))
    for number, shape in enumerate(drawings.STONES, 1):
        icon(f"shape{shape}", f"StoneShape({number})", turn=(-12, 18, 0))
    for number, piece in enumerate(SHIFTS, 1):
        icon(f"pipePiece{number}", gutter(piece), turn=(8, 8, 0))
    icon("ball", "RunBall")
    icon("shutterKey", "SmallKey", turn=(10, 15, 40))
    icon("alleyDoorKey", "ExitKey", turn=(10, 15, 40))
    # The bills in the far right corner, above the skip and clear of the cabinet and the key box: nothing to solve.
    portal_view("alley", Camera((2.6, 1.6, 0.5), (4.1, 2.2, 2.8), 30), exposure=1.25)
    diary(3, "18 November 2017, 1 am", Camera((-0.9, 1.4, 0.6), (-1.9, 1.9, 3.5), 48), exposure=1.25)
    flashback("sign1", Camera((-0.7, 1.3, 1.2), (-1.9, 2.25, 3.5), 66), SignWhole=1)
    flashback("sign2", Camera((-1.1, 1.9, 2.3), (-1.6, 2.4, 3.5), 66))


for part in (decals, yard, neon_sign, scales, key_box, ball_run, shutters, cabinet, pictures):
    part()
