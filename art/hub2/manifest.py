import plates

plates.add_decals(decal)
defaults(LoadedPlate="")
framing("Alone")  # the close-up sees one console, with the others taken away

SCANLINES = "".join(f'<path d="M0 {y}h120" stroke="#000" stroke-width=".5" opacity=".22"/>' for y in range(1, 90, 2))


def screen(tint, content):
    """SVG for a console's screen, 120 by 90."""
    return (f'<radialGradient id="tube" r=".75"><stop stop-color="#fff" stop-opacity=".3"/><stop offset=".6" stop-opacity="0"/>'
            f'<stop offset="1" stop-opacity=".75"/></radialGradient><filter id="glow"><feGaussianBlur stdDeviation="3"/></filter>'
            f'<rect width="120" height="90" rx="5" fill="{tint}"/><rect width="120" height="90" rx="5" fill="url(#tube)"/>'
            f'<g filter="url(#glow)" opacity=".7">{content}</g>{content}{SCANLINES}')


def memory_screen(location):
    return screen(plates.PLATES[location][0],
                  f'<g transform="translate(23 -1) scale(.74)">{plates.emblem(location)}</g>'
                  f'<text x="60" y="80" font-family="EB Garamond" font-size="14" letter-spacing="1.5" text-anchor="middle" '
                  f'fill="{plates.IVORY}">{location.upper()}</text>')


EMPTY_SCREEN = screen("#0c2a30", '<g fill="none" stroke="#7fd8e0" stroke-width="2"><rect x="42" y="16" width="36" height="36" rx="3" '
                                 'stroke-dasharray="6 3"/><path d="M60 58v18m-8-8 8 8 8-8"/></g>')
decal("idle", drawing(120, 90, EMPTY_SCREEN))


def console_face(location):
    """The screen and, beneath it, the plate in its socket: 48 by 66 cm of the console."""
    plate = f'<g transform="translate(32.5 110) scale(.55)">{plates.face(location)}</g>' if location else ""
    return drawing(120, 165, (memory_screen(location) if location else EMPTY_SCREEN) + plate)


def on_console(number, corner, opposite):
    return f"object {{ {box(corner, opposite)} AtConsole({number}) }}"


def states_in(folder, names):
    return {"type": "states", "states": {name: {"path": f"{folder}/{file}.png"} for name, file in names.items()}}


LOCATIONS = {location: location for location in plates.PLATES}
NULL_ROOMS = [f"nullRoom{slot}" for slot in range(1, 5)]

# The consoles' faces are drawn, each with the plate that it holds, so the hall is rendered with its sockets empty.
s = stage("hub2", Camera((0, 1.62, -2.9), (0, 1.62, 3), 72), exposure=1.15, polish=2, LoadedPlate="")
s.spot("sleeper", "Sleeper", name="stained glass", description="He's fast asleep. I feel I've shaved that face.")
s.spot("archway", "Doorway", name="archway", description="Bricked up. The glass pipe runs from here through all four consoles.")
s.spot("stairs", "Stairwell", name="stairs", verb="goTo", stage="downstairsRoom")
s.layer("blankDoor", DoorShut=1, within="Doorway")
s.prop("openDoor", states_in("game/images/roomPortal", LOCATIONS | dict(zip(NULL_ROOMS, NULL_ROOMS))), on="Doorway")
s.spot("door", "Doorway", name="doorway", verb="walkThrough")
s.cutout("front", "Doorway")
for number, connection in enumerate(["door1", "12", "23", "34", "4end"], 1):
    s.layer("connection", LiveConduit=number, file=f"connection-{connection}", connection=connection,
            within=f"Conduit({number - 1})")
s.layer("face", FaceLit=1, within="Sleeper")


def face_of(number):
    return on_console(number, (-.24, 1.02, -.012), (.24, 1.68, -.012))


s.flat("screen", {name: console_face(name) for name in LOCATIONS} | {"empty": console_face(None)}, on=face_of(2), listed=False)
for number in range(1, 5):
    s.prop("screen", states_in(f"{s.folder}/screen", LOCATIONS | dict.fromkeys(NULL_ROOMS, "empty")), on=face_of(number), index=number)
    s.spot("console", on_console(number, (-.34, .3, 0), (.34, 2, 0)), name="console", index=number)

s = stage("hub2-close", panel((0, 1.345, 0), 1.75, distance=1.7), frame="AtConsole(2)", exposure=1.25, Alone=1)
SOCKET = "box { -<.11, .11, 0>, <.11, .11, 0> translate SocketCentre }"
s.spot("socket", SOCKET, name="socket", description="A square socket, just the size of a memory plate.")
s.flat("screen", {name: drawing(120, 90, memory_screen(name)) for name in LOCATIONS},
       on="box { -<.24, .18, 0>, <.24, .18, 0> translate ScreenCentre }", name="screen")
s.prop("plate", states_in(f"{s.folder}/plateLit", LOCATIONS), on=SOCKET, name="memory plate", verb="pickUp", alpha=0.01)
s.states("plateLit", LoadedPlate=list(LOCATIONS), within=SOCKET)

# Seen from the way out of an area, once all four memories are in: the sleeper, and none of the consoles' faces.
portal_view("hub2", Camera((0, 1.5, -1.6), (0, 3.05, 3), 18), FaceLit=1, AllLive=1)
