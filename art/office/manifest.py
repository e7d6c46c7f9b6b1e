"""The office. scene.pov lists the switches; docs/walkthrough/office.md explains the clues."""

from office import drawings as art

OFFICE = "stage3-office"
MONTHS = "january", "march", "april", "july"
SCREEN = box((-0.18, -0.135, -0.0001), (0.18, 0.135, 0))
AT_SCREEN = panel((0, 0, 0), 0.72, distance=0.9)
TERMINAL = {name: drawing(*each) for name, each in art.terminal_screens().items()}
CHARTS = {"insertDisk": drawing(*art.insert_disk()), "bar": drawing(*art.bar_chart()), "pie": drawing(*art.pie_chart())}
# The clocks that a clock's close-up sees beside it.
NEIGHBOURS = {"january": (2, 3), "march": (1, 3, 4), "april": (2, 4), "july": (3,)}
HAND, NEAR_HAND = drawing(*art.clock_hand(200)), drawing(*art.clock_hand(172))

defaults(DoorShut=1)

DECALS = {"lid": art.box_lid(), "drinks": art.drinks_sheet(), "inkLevels": art.ink_levels(), "overtime": art.overtime_board(), "bar": art.overtime_bar(),
          "vendingSign": art.vending_sign(), "vendingSkirt": art.vending_skirt(), "tariff": art.tariff(),
          "noCredit": art.credit("0.00"), "city": art.city(), "sales": art.sales(), "daubs": art.daubs(),
          "ambition": art.poster("AMBITION", "There is always another hill.", "#6fa3cf"),
          **{month: art.clock_face(month) for month in MONTHS}, **{drink: art.drink_tile(drink) for drink in art.DRINKS},
          **{f"scrap{third}": art.scrap(third) for third in range(3)}}
for name, picture_of_it in DECALS.items():
    decal(name, drawing(*picture_of_it))


def on_screen(x, y, width, height):
    """A rectangle of a computer's picture, in the units in which that is drawn."""
    return patch((x - 180) / 1000, (135 - y) / 1000, width / 1000, height / 1000)


def in_room(frame, centre=(0, 0, 0), width=0.36, height=0.27):
    """A rectangle of a thing in the room, a computer's screen unless told otherwise, in perspective."""
    return [f"vtransform({corner}, {frame})" for corner in quad(centre, width, height)]


# What the views see of the things of other places, as the game shows them from afar.
IN_SIGHT = {"rackCutters": dict(Cutters=1), "deskPaper": dict(Blank=1), "deskClue": dict(Clue=1), "trayIn": dict(Loaded=1),
            "trayOut": dict(Output=1), "vendingKey": dict(DoorKey=1), "overtimeBars": dict(Tallied=1),
            "overtimeHatch": dict(Bonus=1), "overtimeCoin": dict(Coin=1, over=dict(Bonus=1)), "pathBoxOpen": dict(Lid=1),
            "pathDisk": dict(Floppy=1, over=dict(Lid=1)), "exitOpen": dict(DoorShut=0, within=world("ExitWay"))}


def in_sight(s, *ids):
    for id in ids:
        s.layer(id, **IN_SIGHT[id])


def clock_hatches(s, numbers=range(1, 5), coins=False):
    """The hatches of the clocks on the wall, by the month of each, and the coin in one."""
    for number in numbers:
        s.layer("clockHatch", ClockHatch=number, month=MONTHS[number - 1])
        if coins:
            s.layer("clockCoin", Coin=1, over=dict(ClockHatch=number), month=MONTHS[number - 1])


def credit(s, on):
    """The vending machine's display, once a coin or two are in."""
    for coins, words in (("50p", "0.50"), ("1Pound", "1.00")):
        s.flat(coins, drawing(*art.credit(words)), on=on)


def room():
    s = stage(OFFICE, Camera((0, 1.85, -2.6), (0, 1.27, 3), 72), DoorShut=0)
    s.portal("ExitWay")
    s.layer("door", DoorShut=1, within="ExitWay")
    s.spot("mainDoor", "ExitWay", name="door", verb="open")
    for number, month in enumerate(MONTHS, 1):
        s.flat("smallHand", HAND, on=placed(f"ClockDial({number})", "AtClocks"), month=month)
    for name, each in CHARTS.items():
        s.flat(name, each, on=in_room("AtLeftScreen"))
    s.flat("screen", TERMINAL["options"], on=in_room("AtRightScreen"), screen="options")
    credit(s, in_room("AtVending", (0.38, 0.317, -0.008), 0.15, 0.07))
    s.spot("clocks", placed(patch(0, 0, 1.56, 0.52), "AtClocks"), name="clocks", stage=f"{OFFICE}-clocks")
    s.spot("overtime", placed(patch(0, 0, 0.88, 0.58), "AtOvertime"), name="overtime board", stage=f"{OFFICE}-overtimeControls")
    s.layer("overtimeBars", Tallied=1, within=placed(patch(-0.12, 0.06, 0.56, 0.28, -0.03), "AtOvertime"))
    s.layer("overtimeHatch", Bonus=1, within=placed("HatchSpace(BonusPlace)", "AtOvertime"))
    s.layer("overtimeCoin", Coin=1, over=dict(Bonus=1), within=placed("HatchFront(BonusPlace)", "AtOvertime"))
    clock_hatches(s)
    in_sight(s, "deskPaper", "deskClue", "trayOut", "pathBoxOpen", "pathDisk")
    s.spot("vendingMachine", placed(patch(0, 0.1, 1, 1.2), "AtVending"), name="vending machine")
    s.spot("printer", placed(patch(0, 0.14, 1, 0.36, -0.2), "AtPrinter"), name="printer", stage=f"{OFFICE}-printer")
    s.spot("bin", placed(patch(0, -0.1, 0.56, 0.42, -0.17), "AtBin"), name="bin", stage=f"{OFFICE}-bin")
    for side in ("Left", "Right"):
        desk = box((-0.72, -0.1, -0.3), (0.72, 0.4, 0))
        s.spot(f"desk{side}", placed(desk, f"At{side}Desk"), name="my desk" if side == "Left" else "desk", stage=f"{OFFICE}-desk{side}")
    s.spot("exitSign", placed(patch(0, 2.32, 0.4, 0.16), "AtDoor"), name="sign", verb="read",
           description="The only career advice in the building.")
    s.spot("rack", placed(patch(0, 0, 0.36, 0.86), "AtCutters"), name="tool rack", startsCovered=True,
           description="'In case of cutbacks.' I can think of a chain or two that could do with one.")
    s.layer("cutters", Cutters=1, within="HungCutters", hit=placed(patch(0, 0, 0.36, 0.86), "AtCutters"), name="bolt cutters",
            verb="pickUp", inventoryID="boltCutters")


def waste_paper():
    s = stage(f"{OFFICE}-bin", Camera((0, 0.85, -0.12), (0, 0, 0), 50), frame="AtBin", exposure=1.6)
    s.spot("plan", box((-0.25, 0, -0.12), (0.25, 0.01, 0.12)), name="torn plan",
           description=["My career, in pieces. They aren't even in order.", "It began with making the tea, and was meant to end with a star."])


def clock_hatch(s, number, month, **coin):
    space = f"HatchSpace(ClockHatchPlace({number}))"
    s.layer("hatch", ClockHatch=number, within=space, month=month)
    s.layer("coin", Coin=1, over=dict(ClockHatch=number), within=f"HatchFront(ClockHatchPlace({number}))", month=month, **coin)


def clocks():
    # Low and wide enough that the notes pinned under the clocks stay whole above the back button and the action
    # phrase, with the lettering still above the clocks; and near enough that the printer's display drops out of view.
    wall = stage(f"{OFFICE}-clocks", panel((0, -0.14, 0), 2.75, distance=1.75), frame="AtClocks", exposure=1.15)
    in_sight(wall, "rackCutters", "trayIn", "trayOut")
    for number, month in enumerate(MONTHS, 1):
        x, close = (number - 2.5) * 0.37, f"{OFFICE}-clocks-close-{month}"
        wall.flat("smallHand", HAND, on=f"ClockDial({number})", month=month)
        clock_hatch(wall, number, month)
        wall.spot("clock", patch(x, 0.015, 0.3, 0.44), name=f"{month.title()} clock", stage=close)

        s = stage(close, panel((x, 0.01, -0.036), 1.1), frame="AtClocks", exposure=1.15)
        front = f"HatchFront(ClockHatchPlace({number}))"
        s.spot("flap", front, name="hatch", description="Time is money, and this is where they keep it.")
        for other in {max(number - 1, 1), min(number + 1, 4)} - {number}:
            s.flat("neighbour", NEAR_HAND, at=((other - 2.5) * 0.37, 0.085, -0.036), month=MONTHS[other - 1])
        s.flat("smallHand", HAND, on=f"ClockDial({number})", month=month, name="hour hand", verb="drag")
        clock_hatch(s, number, month, hit=front, name="coin", verb="pickUp", inventoryID="50pCoin1")
        clock_hatches(s, NEIGHBOURS[month])
        if month == "july":
            in_sight(s, "rackCutters")


def left_desk():
    desk = f"{OFFICE}-deskLeft"
    s = stage(desk, Camera((0.08, 0.85, -1.45), (0.08, 0.15, 0), 66), frame="AtLeftDesk")
    s.script("diary")
    for name, each in CHARTS.items():
        s.flat(name, each, on=quad("ScreenPlace", 0.36, 0.27))
    s.spot("computer", patch(0.25, 0.27, 0.46, 0.5, -0.03), name="computer", verb="use")
    s.spot("phone", "DeskPhone", name="telephone", description="Maren rang four times. I let it ring.")
    s.spot("photograph", "DeskPhoto", name="photograph", description="Dad. I keep him face down; I get more done.")
    s.spot("box", "object { BoxShape translate BoxPlace }", name="box")
    s.layer("pathBoxOpen", Lid=1, within=f"object {{ {box((-0.22, -0.08, -0.15), (0.22, 0.3, 0.16))} translate BoxPlace }}")
    s.layer("pathDisk", Floppy=1, over=dict(Lid=1), within="object { StoredDisk translate BoxPlace }")
    in_sight(s, "rackCutters", "trayIn", "trayOut", "exitOpen")
    s.spot("book", "DeskDiary", name="diary", verb="read")

    s = stage(f"{desk}-box", panel((0, 0, 0), 0.64, facing=(0, 1, 0), distance=0.9), frame="AtBox", exposure=1.1)
    s.never(Lid=1, Floppy=1)  # the open box is a stage of its own
    s.spot("lid", "BoxShape", name="executive toy", description="I drew up a career path once. Then I threw it away.")
    for index, (x, y) in enumerate(art.places(0.04, 0.046), 1):
        s.flat("light", drawing(*art.light()), at=(x, 0.004, -y), file="light", index=index, name="light", verb="press", alpha=0.01,
               hit=box((x - 0.017, 0, -y - 0.019), (x + 0.017, 0.004, -y + 0.019)),
               **({"description": "The start is lit already. It's the next step that counts."} if index == 1 else {}))

    s = stage(f"{desk}-box-open", Camera((0, 0.5, -0.6), (0, 0.01, 0.02), 62), frame="AtBox", exposure=1.15, Lid=1)
    s.spot("lining", "BoxShape", name="box", description="So this is what's at the top.")
    s.layer("floppy", Floppy=1, within="StoredDisk", hit="StoredDisk", name="floppy disk", verb="pickUp", inventoryID="floppyDisk")

    s = stage(f"{desk}-computer", AT_SCREEN, frame="AtLeftScreen")
    s.flat("computer", CHARTS["insertDisk"], on=SCREEN, name="computer")
    clock_hatches(s, coins=True)
    in_sight(s, "pathBoxOpen", "exitOpen")
    remarks = {"bar": "Pies on overtime. Some of those months are very nearly my colleagues.",
               "pie": "A pie chart about a bar. Each one looks like a clock."}
    for chart, other in (("bar", "pie"), ("pie", "bar")):
        s = stage(f"{desk}-computer-{chart}Chart", AT_SCREEN, frame="AtLeftScreen")
        s.flat("chart", CHARTS[chart], on=SCREEN, name=f"{chart} chart", description=remarks[chart])
        s.spot("button", on_screen(293, 239, 106, 28), name="button", verb="press", stage=f"{desk}-computer-{other}Chart")
        clock_hatches(s, coins=True)
        in_sight(s, "pathBoxOpen", "exitOpen")


def right_desk():
    desk = f"{OFFICE}-deskRight"
    s = stage(desk, Camera((0.05, 0.9, -1.45), (0.05, 0.15, 0), 66), frame="AtRightDesk")
    s.script("flashback", flashback="paint", prop="paint", caption="|B and M, painted on the wall of our first flat.|")
    for name in ("options", "noDelete", "printingComplete", "printSettings"):
        s.flat(name, TERMINAL[name], on=quad("ScreenPlace*<-1, 1, 1>", 0.36, 0.27))
    s.spot("desk", box((-0.72, -0.02, -0.38), (0.72, 0, 0.3)), name="desk")
    s.spot("computer", patch(-0.25, 0.27, 0.46, 0.5, -0.03), name="computer", verb="use", stage=f"{desk}-computer")
    s.spot("lamp", "object { UvLamp translate CluePlace }", name="ultraviolet lamp",
           description="It shows up invisible ink on whatever lies under it.")
    s.spot("paint", "StrayTin", name="paint tin", description="Duck-egg blue, from our first flat. That doesn't belong here.")
    s.layer("paper", Blank=1, within="DeskSheet", hit="DeskSheet", name="sheet of paper", verb="pickUp")
    sheet = "object { BlankSheet translate CluePlace }"
    s.layer("clue", Clue=1, within=sheet, hit=sheet, name="glowing sheet", verb="read", stage=f"{desk}-clue")
    in_sight(s, "vendingKey", "exitOpen")

    s = stage(f"{desk}-clue", Camera((0, 0.55, -0.29), (0, 0, -0.035), 56), frame="AtClue", Clue=1)
    s.spot("sheet", "BlankSheet", name="drinks diary", description="Five days, five cans. Somebody was ashamed of Monday.")
    in_sight(s, "deskPaper")

    s = stage(f"{desk}-computer", AT_SCREEN, frame="AtRightScreen")
    printed = {"noPaper": TERMINAL["printingComplete"], "printed": drawing(*art.printed_screen())}
    for name, each in TERMINAL.items():
        s.flat(name, printed if name == "printingComplete" else each, on=SCREEN)
    for name, commands in art.MENUS.items():
        for row, (command, words) in enumerate(commands.items()):
            s.flat("button", drawing(*art.button_area()), on=on_screen(175, art.menu_row(row), 260, 32), file="button",
                   screen=name, command=command, name=words, verb="press")
    s.flat("arrow", drawing(*art.arrow()), on=on_screen(64, art.menu_row(0), 20, 20))
    in_sight(s, "overtimeBars", "exitOpen")

    flashback("paint1", Camera((0.2, 1.3, -0.6), (0, 1, 3), 75), Memory=1)
    flashback("paint2", Camera((-0.1, 0.55, 0.9), (0.45, 0.55, 2.6), 80), Memory=1)


def printer():
    s = stage(f"{OFFICE}-printer", Camera((0, 0.7, -1.15), (0, 0.13, 0), 68), frame="AtPrinter", exposure=1.3)
    s.spot("body", patch(0, 0.15, 0.48, 0.3, -0.2), name="printer", description="It takes its orders from the desk on the right.")
    s.spot("display", patch(0.07, 0.185, 0.22, 0.12, -0.213), name="display", stage=f"{OFFICE}-printer-screen")
    for side in (1, -1):
        s.spot("tray", f"TraySheet({side})", name="tray")
    for name, side, switch in (("paperRight", 1, "Loaded"), ("paperLeft", -1, "Output")):
        s.layer(name, within=f"TraySheet({side})", hit=f"TraySheet({side})", name="sheet of paper", verb="pickUp", **{switch: 1})
    in_sight(s, "rackCutters")

    s = stage(f"{OFFICE}-printer-screen", panel((0.03, 0.185, -0.213), 0.52), frame="AtPrinter", exposure=1.2)
    s.flat("loadPaper", drawing(*art.load_paper()), on=patch(0.07, 0.161, 0.154, 0.019, -0.213))
    s.spot("screen", patch(0.07, 0.185, 0.176, 0.08, -0.213), name="display", verb="read")
    in_sight(s, "trayIn", "trayOut")


def overtime():
    s = stage(f"{OFFICE}-overtimeControls", panel((0, 0, -0.03), 1.34), frame="AtOvertime", exposure=1.15)
    s.never(Tallied=1)  # its bars are the pictures below, which the buttons add to
    s.spot("board", patch(0, 0, 0.86, 0.56, -0.03), name="overtime board",
           description="Jan, Mar, Jul, Apr. My colleagues are a calendar, and the figures are on my computer.")
    for column, person in enumerate(art.STAFF):
        x = column * 0.14 - 0.33
        for step in range(4):
            s.flat("bar", drawing(*art.overtime_bar()), on=patch(x, step * 0.058 - 0.03, 0.096, 0.05, -0.03), file="bar",
                   person=person, index=step + 1)
        s.spot("button", patch(x, -0.175, 0.08, 0.08, -0.03), index=column + 1, name="button", verb="press")
    s.layer("hatch", Bonus=1, within="HatchSpace(BonusPlace)")
    s.layer("50p", Coin=1, over=dict(Bonus=1), within="HatchFront(BonusPlace)", hit="HatchFront(BonusPlace)", name="coin",
            verb="pickUp", inventoryID="50pCoin2")
    in_sight(s, "exitOpen")


def vending_machine():
    machine = f"{OFFICE}-vendingMachine"
    for name in (machine, f"{machine}-on"):
        s = stage(name, panel((0, 0.02, 0), 2.05, distance=1.35), frame="AtVending")
        for number, drink in enumerate(art.DRINKS):
            tile = patch(number % 3 * 0.235 - 0.335, 0.255 - number // 3 * 0.275, 0.21, 0.25, -0.012)
            if name != machine:
                s.flat("lit", drawing(*art.drink_tile(drink)), on=tile)
                s.flat("off", drawing(*art.tile_off()), on=tile, file="off", drink=drink)
            s.flat("button", drawing(*art.tile_down()), on=tile, file="button", drink=drink, name="button", verb="press", alpha=0.01)
        credit(s, patch(0.38, 0.317, 0.15, 0.07, -0.008))
        s.spot("coinSlot", patch(0.38, 0.117, 0.2, 0.5), name="coin slot", description="Two fifty-pence pieces buy five cans.")
        s.spot("slot", patch(-0.1, -0.275, 0.54, 0.18), name="tray", stage=f"{machine}-slot")
        in_sight(s, "overtimeBars", "overtimeHatch", "overtimeCoin", "vendingKey")

    s = stage(f"{machine}-slot", Camera((-0.1, -0.06, -0.62), (-0.1, -0.29, 0.03), 66), frame="AtVending", exposure=1.2)
    s.spot("tray", patch(-0.1, -0.275, 0.52, 0.16), name="tray", description="Nothing but the stickiness of ages.")
    s.layer("key", DoorKey=1, within="DroppedKey", hit="DroppedKey", name="key", verb="pickUp", inventoryID="officeDoorKey")


def pictures():
    icon("floppyDisk", "FloppyDisk", turn=(12, 15, -8))
    icon("50pCoin1", "FiftyPence", turn=(10, 20, 10))
    icon("50pCoin2", "FiftyPence", turn=(10, -20, -10))
    icon("officeDoorKey", "ExitKey", turn=(10, 15, 40))
    icon("boltCutters", "BoltCutters", turn=(10, 15, -40))
    icon("paper", drawing(*art.sheet_icon(is_printed=False)))
    icon("paperWithClue", drawing(*art.sheet_icon(is_printed=True)))
    # The right-hand wall beyond the desks, past the vending machine: nothing to solve.
    portal_view("office", Camera((1.9, 1.6, 0.6), (3.3, 1.7, 2.0), 30))
    diary(3, "17 November 2017, 6 pm", Camera((-0.3, 1.5, -1), (-1.7, 1.35, 2.6), 46))


for part in (room, waste_paper, clocks, left_desk, right_desk, printer, overtime, vending_machine, pictures):
    part()
