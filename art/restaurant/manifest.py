"""The restaurant. scene.pov lists the switches; docs/walkthrough/restaurant.md explains the clues."""

from restaurant import drawings as art

RESTAURANT = "stage3-restaurant"
WIPES = range(1, 7)
ROWS = {"board": 0.068, "shelf": -0.152}
CRUET = {"pepper": ("PepperPot", 1), "oil": ("OilBottle", 0), "salt": ("SaltPot", -1)}

defaults(DoorShut=1)

DECALS = {"menu": art.menu_board(), "boxFront": art.box_front(), "cruet": art.cruet_back(), "saltMark": art.salt_mark(),
          "pepperMark": art.pepper_mark(), "smear": art.smear(), "bookings": art.bookings(), "waitersNotes": art.waiters_notes(),
          "saltSpill": art.spill("#fff"), "pepperSpill": art.spill("#1d140c"),
          "suggestion": art.suggestion(), "harbour": art.harbour(), **{shape: art.shape_button(shape, False) for shape in art.SHAPES}}
for name, picture_of_it in DECALS.items():
    decal(name, drawing(*picture_of_it))


def letter_board(s, frame=None, **letter_keys):
    """The slots of both rows, and a picture of each letter for either."""
    def place(row, index):
        area = patch(index * 0.11 - 0.51, ROWS[row], 0.092, 0.112)
        return placed(area, frame) if frame else area

    for row in ROWS:
        for index in range(1, 7):
            s.prop("slot", {"type": "shape", "fillColour": [0, 0, 0, 0]}, on=place(row, index), position=row, index=index,
                   **({} if frame else {"name": row, "startsCovered": True}))
    for row in ROWS:
        for index, letter in enumerate(art.LETTERS, 1):
            s.flat("letter", drawing(*art.tile(letter)), on=place(row, index), letter=letter, position=row, **letter_keys)


def room():
    s = stage(RESTAURANT, Camera((0, 1.85, -2.5), (0, 1.3, 3), 72), exposure=1.15, DoorShut=0)
    s.portal("ExitWay")
    s.layer("door", DoorShut=1, within="ExitWay")
    s.spot("mainDoor", "ExitWay", name="door", verb="open")
    letter_board(s, "AtMenu")
    menu_hatch(s, placed)
    s.layer("magnet", Magnet=1, within=placed("HungMagnet", "AtMagnet"))
    for name, (thing, side) in CRUET.items():
        s.layer(name, within=placed(f"OnCruet({thing}, {side})", "AtRightTable"), **{name.title(): 1})
    s.layer("saltHatch", CruetOpen=1, within=placed("CruetDrawer", "AtRightTable"))
    s.layer("boxOpen", BoxOpen=1, within=placed("BoxNiche", "AtBox"))
    s.layer("boxOil", BoxOil=1, over=dict(BoxOpen=1), within=placed("HiddenOil", "AtBox"))
    s.states("saltOnTable", SaltHeap=WIPES, within=placed("HeapSpace(SaltPlace)", "AtLeftTable"))
    s.states("pepperOnTable", PepperHeap=WIPES, within=placed("HeapSpace(PepperPlace)", "AtLeftTable"))

    table = box((-0.55, -0.15, -0.4), (0.55, 0.25, 0.2))
    for name, area, frame, words in (("menu", patch(0, 0, 1.08, 0.72), "AtMenu", "menu board"),
                                     ("suggestionBox", patch(0, -0.12, 0.38, 0.5), "AtSuggestions", "suggestion box"),
                                     ("magnet", patch(0, 0.02, 0.46, 0.62), "AtMagnet", "chain"),
                                     ("box", patch(0, 0, 0.7, 0.42), "AtBox", "cabinet"),
                                     ("tableLeft", table, "AtLeftTable", "table"), ("tableRight", table, "AtRightTable", "our table"),
                                     ("reservationBook", patch(0, 0, 0.62, 0.46), "AtBook", "reservation book")):
        s.spot(f"{name}View", placed(area, frame), name=words, stage=f"{RESTAURANT}-{name}")
    for name, area, remark in (("clock", patch(-1.85, 2.42, 0.36, 0.36, 3), "Ten o'clock. The table was for eight."),
                               ("painting", patch(2, 2.02, 0.9, 0.6, 3), "Ships that pass in the night. I know how they feel."),
                               ("sign", patch(0, 2.42, 1.3, 0.26, 3), "I missed the first, and most of the second.")):
        s.spot(name, area, name=name, description=remark)


def way_out(s):
    """The restaurant's door across the room, once it is open."""
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))


def menu_hatch(s, where=lambda thing, frame: world(placed(thing, frame))):
    """The menu board's hatch and the salt in it, from across the room."""
    s.layer("menuHatch", MenuHatch=1, within=where("MenuHatchSpace", "AtMenu"))
    s.layer("menuSalt", MenuSalt=1, over=dict(MenuHatch=1), within=where("HiddenSalt", "AtMenu"))


def menu():
    s = stage(f"{RESTAURANT}-menu", panel((0, 0.01, 0), 1.55), frame="AtMenu", exposure=1.3)
    s.spot("board", patch(-0.125, 0.12, 0.72, 0.3), name="board", description="The special is missing. Perhaps somebody has made a suggestion.")
    s.spot("shelf", patch(-0.125, -0.15, 0.72, 0.2), name="shelf", description="Six letters. I hope they aren't serving aunt.")
    s.spot("resetPoint", patch(0.36, 0.19, 0.07, 0.07), name="loose knob", verb="press",
           description="Ten good knocks would shake every letter back onto the shelf.")
    s.spot("flap", patch(0.36, -0.03, 0.16, 0.2, -0.07), name="hatch", description="The salt comes with the special.")
    s.layer("hatch", MenuHatch=1, within="MenuHatchSpace")
    s.layer("saltPot", MenuSalt=1, over=dict(MenuHatch=1), within="HiddenSalt", hit=patch(0.36, -0.03, 0.16, 0.2, -0.07),
            name="salt pot", verb="pickUp", inventoryID="saltPot")
    letter_board(s, name="letter", verb="pickUp")


def papers():
    s = stage(f"{RESTAURANT}-reservationBook", panel((0, -0.005, 0), 0.84, distance=0.8), frame="AtBook", exposure=1.1)
    s.spot("notes", patch(-0.127, 0, 0.25, 0.32), name="notes", verb="read", description="They didn't mention it. They just looked at me.")
    s.spot("guests", patch(0.127, 0, 0.25, 0.32), name="guest list", verb="read",
           description="Listed by name, not by time. Four of them actually came.")
    way_out(s)

    s = stage(f"{RESTAURANT}-suggestionBox", Camera((0.25, -0.02, -1.1), (0, -0.11, 0), 62), frame="AtSuggestions", exposure=1.2)
    s.spot("box", patch(0, 0, 0.34, 0.22, -0.13), name="suggestion box", description="I suggest arriving on time.")
    s.spot("note", patch(0, -0.25, 0.3, 0.19), name="note", verb="read", stage=f"{RESTAURANT}-suggestionBox-note")
    menu_hatch(s)
    way_out(s)

    s = stage(f"{RESTAURANT}-suggestionBox-note", panel((0, -0.25, 0), 0.56), frame="AtSuggestions", exposure=1.25)
    s.spot("note", patch(0, -0.25, 0.3, 0.19), name="note", verb="read", description="The guests will be in the reservation book.")


def magnet():
    s = stage(f"{RESTAURANT}-magnet", Camera((-0.2, 0.05, -1.3), (0, 0.02, 0), 58), frame="AtMagnet", exposure=1.2)
    s.spot("plaque", patch(0, 0.02, 0.46, 0.62), name="board",
           description="Nothing here would cut that chain. There was something at the office, before I came.")
    s.layer("magnet", Magnet=1, within="HungMagnet")
    s.spot("chain", patch(0, -0.02, 0.2, 0.46, -0.04), name="chain")
    way_out(s)


def shape_box():
    s = stage(f"{RESTAURANT}-box", panel((0, 0, 0), 1.02), frame="AtBox", exposure=1.35)
    s.spot("cabinet", patch(0, 0, 0.66, 0.38), name="cabinet", description="One side for salt and one for pepper. Somebody has spilt one of those.")
    for side, middle in (("left", -0.195), ("right", 0.195)):
        for number, shape in enumerate(art.SHAPES):
            s.flat("shape", drawing(*art.shape_button(shape, True)), side=side, shape=shape, name=shape, verb="press", alpha=0.01,
                   on=patch(middle + (number % 2 - 0.5) * 0.085, 0.05 - number // 2 * 0.08, 0.064, 0.064))
    s.layer("open", BoxOpen=1, within="BoxNiche")
    s.layer("oil", BoxOil=1, over=dict(BoxOpen=1), within="HiddenOil", hit="HiddenOil", name="oil bottle", verb="pickUp",
            inventoryID="oilBottle")


def tables():
    s = stage(f"{RESTAURANT}-tableLeft", Camera((0, 0.98, -0.92), (0, 0.09, 0.04), 60), frame="AtLeftTable")
    s.script("diary")
    s.spot("plate", "HeapSpace(PepperPlace)", name="sticky plate",
           description="Something sticky has been drawn here. It needs dusting with something dark.")
    s.states("salt", SaltHeap=WIPES, within="HeapSpace(SaltPlace)", hit="HeapSpace(SaltPlace)", name="salt", verb="move")
    s.states("pepper", PepperHeap=WIPES, within="HeapSpace(PepperPlace)", hit="HeapSpace(PepperPlace)", name="pepper", verb="move")
    s.spot("book", "TableDiary", name="diary", verb="read")
    s.spot("flame", "CandleFlame", name="flame")
    way_out(s)

    table = f"{RESTAURANT}-tableRight"
    s = stage(table, Camera((0.01, 0.62, -1.1), (0, 0.11, 0.02), 60), frame="AtRightTable")
    s.spot("stand", patch(-0.03, 0.135, 0.4, 0.27, 0.1), name="cruet stand", description="Three places, and a drawer that waits for a full set.")
    s.spot("ring", "LeftRing", pad=8, name="ring", description="Maren's ring. She folded the napkin first.")
    s.spot("doughnut", "SidePlate", name="doughnut", stage=f"{table}-doughnut")
    s.spot("flame", "CandleFlame", name="flame")
    for name, (thing, side) in CRUET.items():
        standing = f"OnCruet({thing}, {side})"
        s.layer(name, within=standing, hit=standing, name=name, verb="pickUp", **{name.title(): 1})
    s.layer("hatch", CruetOpen=1, within="CruetDrawer")
    s.layer("key", DoorKey=1, over=dict(CruetOpen=1), within="StoredKey", hit="CruetDrawer", name="key", verb="pickUp",
            inventoryID="restaurantDoorKey")
    way_out(s)

    s = stage(f"{table}-doughnut", Camera((0.36, 0.22, -0.42), (0.33, 0.02, -0.11), 62), frame="AtRightTable")
    s.script("flashback", flashback="doughnut", prop="doughnut", caption="|A police cap, a box of doughnuts, and me on the wrong side of the bars.|")
    s.spot("doughnut", "SidePlate", name="doughnut", description="That isn't on the menu. Somebody is going to be kind to me.")
    for name in ("pepper", "oil"):
        thing, side = CRUET[name]
        s.layer(name, within=f"OnCruet({thing}, {side})", **{name.title(): 1})
    s.layer("hatch", CruetOpen=1, within="CruetDrawer")
    flashback("doughnut1", Camera((0.3, 1.25, 0.2), (0, 0.65, 2.6), 60), Memory=1)
    flashback("doughnut2", Camera((0.1, 0.85, 1.85), (-0.05, 0.5, 2.55), 70), Memory=1)


def pictures():
    icon("saltPot", "SaltPot", turn=(-12, 0, -10))
    icon("pepperPot", "PepperPot", turn=(-12, 0, 10))
    icon("oilBottle", "OilBottle", turn=(-10, 0, -15))
    icon("magnet", "Horseshoe", turn=(12, 20, 35))
    icon("restaurantDoorKey", "ExitKey", turn=(10, 15, 40))
    for letter in art.LETTERS:
        icon(f"letter{letter}", drawing(*art.tile(letter)))
    # The wine rack in the far right corner, past the cabinet and our table: nothing to solve.
    portal_view("restaurant", Camera((2.0, 1.5, 0.9), (3.3, 1.5, 2.6), 30), exposure=1.2)
    diary(3, "17 November 2017, 10 pm", Camera((1.1, 1.3, -0.55), (1.3, 0.92, 0.6), 46), Pepper=1)


for part in (room, menu, papers, magnet, shape_box, tables, pictures):
    part()
