"""The school. scene.pov lists the switches; docs/walkthrough/school.md explains the clues."""

from school import atlas, drawings

SCHOOL = "stage1-school"
TILES = ["china", "britain", "india", "usa", "australia", "brazil", "africa"]  # from the left
LETTERS = "adfhlmpr"
WORLD = drawing(360, 180, atlas.world())

defaults(DoorShut=1, Tiles=1)

for name, size in dict(itinerary=(440, 55), tuck=(500, 75), stock=(438, 255), slide=(100, 100), insert=(170, 70), chalk=(460, 220),
                       planets=(160, 100), painting=(130, 100), castle=(90, 120), prize=(200, 150)).items():
    decal(name, drawing(*size, getattr(drawings, name)()))
for number, country in enumerate(TILES, 1):
    decal(f"tile{number}", drawing(78, 70, drawings.tile(country)))
for number, emblem in enumerate(drawings.EMBLEMS, 1):
    decal(f"emblem{number}", drawing(90, 90, f'<g transform="translate(45 45)">{emblem}</g>'))
decal("signal1", drawing(24, 24, drawings.mark("M3 13l6 7L21 4")))
decal("signal-1", drawing(24, 24, drawings.mark("M4 4L20 20M20 4L4 20")))
decal("pass", drawing(400, 170, drawings.boarding_pass()))
decal("world", WORLD)


LID = placed(box((-0.88, -0.14, -0.02), (0.88, 0.44, 0)), "AtLongBox")
STORED_POLE = placed("StoredPole", "AtLongBox")
SCREEN = placed(box((-1.2, -0.72, -0.12), (1.1, 0.9, 0)), "AtBoard")
LOADED_SLIDE = placed("LoadedSlide", "AtProjector")
FLAP = placed(box((-0.16, -0.02, -0.12), (0.16, 0.13, 0)), "AtDrum")


def thrown(depth, share=1):
    """Where the projector's picture falls, at a depth before the wall; with a share, its bottom part alone."""
    height = 1.24 * share
    return [f"vtransform({corner}, AtBoard)" for corner in quad((0, 0.1 - (1.24 - height) / 2, -depth), 1.92, height)]


def bottom_of(body, share):
    """The bottom part of a picture of the projector's, for a view that sees only that much of the wall."""
    height = round(124 * share)
    return drawing(192, height, f'<svg y="{height - 124}" width="192" height="124">{body}</svg>')


def projection(s, share):
    """The screen, and what the projector throws on the board or on the screen, for a view that sees the bottom share
    of them."""
    wall, screen = ([world(corner) for corner in thrown(depth, share)] for depth in (0.02, 0.105))
    s.flat("clueWall", bottom_of(drawings.lost_sky(), share), on=wall)
    s.layer("screenDown", Lowered=1, within=world(SCREEN))
    s.flat("screenDownClue", bottom_of(drawings.night_sky(), share), on=screen)


def classroom():
    s = stage(SCHOOL, Camera((0, 1.58, -1.85), (0, 1.12, 2.7), 80), DoorShut=0)
    s.never(Tiles=0)  # the long box's flags are always in it
    s.script("diary")
    s.portal("ExitWay")
    s.layer("door", DoorShut=1, within="ExitWay")
    s.spot("mainDoor", "ExitWay", name="classroom door", verb="open")
    s.spot("blackboard", placed(box((-1.15, -0.5, 0), (1.15, 0.5, -0.01)), "AtBoard"), name="blackboard", verb="read",
           description="Too dark to show a slide on. That's what the screen is for.")
    s.spot("planets", box((-2.6, 1.87, 2.69), (-2.02, 2.37, 2.7)), name="poster", description="Nice places, but no atmosphere. Mostly.")
    s.spot("trip", box((2.4, 2.05, 2.69), (2.65, 2.45, 2.7)), name="poster", description="The castle. That comes after this, and I wish it didn't.")
    s.flat("clueWall", drawing(192, 124, drawings.lost_sky()), on=thrown(0.02))
    s.layer("longBoxOpen", LongOpen=1, within=LID)
    s.spot("projector", placed("RollerSpace", "AtBoard"), name="screen",
           description="It pulls down by that ring. I'm ten, and would need something long.")
    s.layer("screenDown", Lowered=1, within=SCREEN,
            hit=placed(box((-1.08, -0.56, -0.14), (1.08, 0.88, -0.13)), "AtBoard"), name="screen", description="It shows whatever is in the projector.")
    s.flat("screenDownClue", drawing(192, 124, drawings.night_sky()), on=thrown(0.105), name="constellations",
           description="Three constellations, with the same emblems as the star drum.")
    s.spot("longBox", placed(box((-0.85, -0.12, -0.01), (0.85, 0.18, 0)), "AtLongBox"), name="long box")
    s.layer("pole", PoleIn=1, over=dict(LongOpen=1), within=STORED_POLE, inventoryID="projectorPole", isScenery=True)
    s.spot("wallBox", placed(box((-0.33, -0.19, 0), (0.33, 0.19, 0.01)), "AtWallBox"), name="tuck shop")
    s.layer("wallBoxOpen", TuckOpen=1)
    s.layer("wallBoxSlide", SlideIn=1, over=dict(TuckOpen=1), within=placed("StoredSlide", "AtWallBox"))
    s.layer("cylinderBoxOpen", DrumOpen=1, within=FLAP)
    s.layer("drumKey", DoorKey=1, over=dict(DrumOpen=1), within=placed("NicheSpace", "AtDrum"))
    s.layer("drumStars", StarsLit=1, within=placed(box((-0.37, 0.1, -0.02), (0.37, 0.42, 0.3)), "AtDrum"))
    s.spot("drum", placed(box((-0.37, 0, 0), (0.37, 0.4, 0.01)), "AtDrum"), name="star drum", stage=f"{SCHOOL}-cylinderPuzzle")
    s.spot("globe", placed("GlobeBall", "AtGlobe"), name="globe", stage=f"{SCHOOL}-globe")
    s.layer("drained", Drained=1, within=placed("LavaSpace", "AtVolcano"))
    s.spot("volcano", placed("Volcano()", "AtVolcano"), name="volcano", stage=f"{SCHOOL}-volcano")
    s.layer("loadedSlide", Loaded=1, within=LOADED_SLIDE)
    s.spot("machine", placed(box((-0.15, 0, -0.14), (0.15, 0.17, 0.12)), "AtProjector"), name="projector", stage=f"{SCHOOL}-projector")
    s.spot("boardingPass", placed("BoardingPass", "AtPass"), pad=3, name="slip of card", stage=f"{SCHOOL}-boardingPass")
    s.spot("stockBook", placed("StockBook", "AtBook"), name="stock book", verb="read", stage=f"{SCHOOL}-book")
    s.spot("book", "DeskDiary", name="diary", verb="read")


def globe_frames(view, area):
    margin = 9
    return atlas.turning(WORLD.image((2880, 1440)), view.part(area, {}).image, margin)


def long_box():
    s = stage(f"{SCHOOL}-globe", panel((0, -0.02, 0), 1.2, distance=1.15), frame="AtGlobe", exposure=1.2)
    s.layer("screenDown", Lowered=1, within=world(SCREEN))
    s.spot("stand", box((0.22, -0.2, 0), (0.28, 0.2, 0.01)), name="globe", description="Somebody has plotted a journey. It turns if I drag it.")
    s.painted("globeAnim", globe_frames, on=rect(0, -11.5, 272, 272), name="globe", verb="drag")

    s = stage(f"{SCHOOL}-longBox", panel((0, 0.02, -0.012), 1.02), frame="AtLongBox", Tiles=0, exposure=1.15)
    s.never(LongOpen=1, PoleIn=1, Lowered=1)  # once it opens, the open box is shown; the screen needs the pole inside
    s.layer("loadedSlide", Loaded=1)
    s.spot("plate", box((-0.36, 0.085, -0.01), (0.36, 0.145, 0)), name="flag lock",
           description="Seven flags, to be pulled down in the order of some journey.")
    for number, country in enumerate(TILES, 1):
        s.piece("flag", f"FlagTile({number})", shadow=0, file=country, flag=country, name="flag", verb="press")
    for id, way in (("redLight", -1), ("greenLight", 1)):
        s.layer(id, Signal=way, within=f"SignalLamp({way})", passing=True)

    s = stage(f"{SCHOOL}-longBox-open", Camera((0.1, 0.85, -1.3), (0, 0.14, 0.1), 80), frame="AtLongBox", LongOpen=1, exposure=1.1)
    s.never(Tiles=0)  # the flags are always in the box: raised, or down once it opens
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.spot("front", box((-0.8, -0.12, 0), (0.8, 0.12, 0.01)), name="long box", description="That's the long and the short of it.")
    projection(s, 0.25)
    s.layer("pole", PoleIn=1, within="StoredPole", hit=box((-0.8, 0.15, 0.02), (0.8, 0.3, 0.2)), name="hooked pole", verb="pickUp",
            inventoryID="projectorPole")


def wall_box():
    s = stage(f"{SCHOOL}-book", Camera((0, 0.62, -0.13), (0, 0.017, -0.008), 59), frame="AtBook", exposure=0.42)
    s.spot("pages", "StockBook", name="stock book", verb="read", description="Counted in fives, like a prisoner's days. No two begin alike.")

    s = stage(f"{SCHOOL}-wallBox", panel((0, 0.005, -0.014), 0.9), frame="AtWallBox", exposure=0.75)
    s.never(TuckOpen=1, SlideIn=1)  # once it opens, the open box is shown
    s.spot("sign", box((-0.25, 0.04, -0.014), (0.25, 0.17, 0)), name="tuck shop", description="Eight letters, each wanting a count. Somebody keeps the books.")
    for number, letter in enumerate(LETTERS, 1):
        s.prop("screen", {"type": "label", "text": "", "font": "bold", "fontSize": 30, "fillColour": [1, 0.8, 0.35]},
               at=f"CounterPlace({number}) - y*.0028", letter=letter)
        for way, direction in ((1, "up"), (-1, "down")):
            button = f"CounterButton({number}, {way})"
            s.layer("button", Pressed=number * way, within=button, hit=button, file=f"{letter}-{direction}", letter=letter,
                    direction=direction, name="button", verb="press", alpha=0.01)

    s = stage(f"{SCHOOL}-wallBox-open", Camera((-0.12, 0.08, -0.85), (0.02, -0.01, 0.05), 64), frame="AtWallBox", TuckOpen=1, exposure=0.8)
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.spot("jars", box((-0.28, 0.01, 0.04), (0.28, 0.14, 0.05)), name="jars", description="School property, and screwed shut. My own jar was at home.")
    s.layer("slide", SlideIn=1, within="StoredSlide", hit="StoredSlide", name="slide", verb="pickUp", inventoryID="projectorSlide")


def stars():
    s = stage(f"{SCHOOL}-projector", Camera((0.22, 0.52, -0.62), (0, 0.13, 0), 66), frame="AtProjector")
    s.layer("exitOpen", DoorShut=0)  # the doorway is out of sight, but its light is not
    s.layer("longBoxOpen", LongOpen=1, within=world(LID))
    s.layer("pole", PoleIn=1, over=dict(LongOpen=1))
    s.layer("cylinderBoxOpen", DrumOpen=1)
    s.layer("screenDown", Lowered=1)
    s.spot("machine", box((-0.15, 0, -0.14), (0.15, 0.2, 0.12)), name="projector", description="It throws whatever is in its slot at the front wall.")
    s.layer("slide", Loaded=1, within="LoadedSlide", hit="LoadedSlide", name="slide", description="It's showing now. I'll get the big picture if I step back.")

    s = stage(f"{SCHOOL}-cylinderPuzzle", panel((0, 0.175, -0.02), 1.1), frame="AtDrum", exposure=0.85)
    s.never(StarsLit=1)  # its own stars show the discs as they are set
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.layer("wallBoxOpen", TuckOpen=1)
    s.spot("flap", "NicheSpace", name="brass flap", description="Each disc wants so many stars. The sky would know how many.")
    for index in range(1, 4):
        s.spot("disc", f"StarDisc({index})", index=index, name="disc", verb="turn")
    for index in range(1, 25):
        s.flat("star", drawing(40, 40, drawings.lit_star()), at=f"StarPlace({index})", file="star", index=index, alpha=0.01)
    s.layer("hatch", DrumOpen=1, hit="NicheSpace", name="niche", description="Nothing but space.")
    s.layer("key", DoorKey=1, over=dict(DrumOpen=1), within="NicheSpace", hit="NicheSpace", name="key", verb="pickUp", inventoryID="schoolDoorKey")


def keepsakes():
    s = stage(f"{SCHOOL}-volcano", Camera((0.12, 0.52, -0.95), (0.03, 0.13, 0), 70), frame="AtVolcano", exposure=1.3)
    s.script("flashback", flashback="volcano", caption="|It went off like a dream. Dad clapped sitting down.|")
    s.never(Tiles=0)
    s.layer("exitOpen", DoorShut=0, within=world("ExitWay"))
    s.layer("longBoxOpen", LongOpen=1, within=world(LID))
    s.layer("pole", PoleIn=1, over=dict(LongOpen=1), within=world(STORED_POLE))
    s.layer("screenDown", Lowered=1, within=world(SCREEN))
    s.spot("lava", "Volcano()", name="glowing lava", description="It glows for weeks. With a jar from home, I could take some along.")
    s.layer("drained", Drained=1, within="LavaSpace", hit="Volcano()", name="volcano", description="Dormant, like me.")
    s.spot("prize", box((0.26, 0, -0.16), (0.46, 0.15, -0.15)), name="first prize", verb="read", description="I peaked early.")

    s = stage(f"{SCHOOL}-boardingPass", Camera((0.01, 0.3, -0.13), (0, 0, 0), 58), frame="AtPass", exposure=0.42)
    s.script("flashback", flashback="boardingPass", prop="pass", caption="|Brannoc and Maren, seats 14A and 14B.|")
    s.spot("pass", "BoardingPass", name="boarding pass", verb="read", description="This doesn't belong here. It's fifteen years early, unlike the plane.")


def pictures():
    icon("projectorPole", "object { HookedPole clipped_by { box { <.15, -1, -1>, 1 } } }", turn=(0, 10, 50))
    icon("projectorSlide", "FilmSlide", turn=(12, 18, 8))
    icon("glowingJar", "GlowingJar(0)", turn=(-15, 0, 0))
    icon("schoolDoorKey", "ExitKey", turn=(10, 15, 40))
    # The corner of posters and bunting, where nothing is solved, so that one picture serves before and after.
    portal_view("school", Camera((-0.6, 1.8, 0.2), (-2.8, 2.15, 2.4), 30))
    diary(1, "15 May 1995", Camera((-0.95, 1.1, -0.2), (-1.2, 0.88, 0.85), 48))
    flashback("volcano", Camera((-1.6, 0.85, 0.05), (-1.2, 0.92, 0.85), 80))
    flashback("boardingPass1", Camera((1.55, 0.6, 1.15), (0.95, 0.22, 1.95), 74), Luggage=1)
    flashback("boardingPass2", Camera((0.88, 0.42, 1.65), (0.9, 0.16, 1.83), 66), Luggage=1)


for part in (classroom, long_box, wall_box, stars, keepsakes, pictures):
    part()
