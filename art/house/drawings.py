"""The bodies of the house's drawings."""

INK = "#3a2414"
PHOSPHOR = "#5dff7d"
TUBE = "#04170b"

# The thermometer's lodgers, from the coldest to the warmest, each within 40 of the origin.
ANIMALS = [
    '<path d="M-36 0Q-12-30 18-5L36-20Q30 0 36 20L18 5Q-12 30-36 0Z" fill="#3f86b8"/>'
    '<path d="M-14-13Q-6 0-14 13M-6-17L6-26L8-12" fill="none"/><circle cx="-23" cy="-3" r="2"/>',
    '<path d="M-36 24Q-22 14-24-6Q-18-14-13-4L-10 14H26L37 24Z" fill="#b9b06a"/><path d="M-22-9L-29-24M-17-9L-15-25"/>'
    '<circle cx="9" cy="-3" r="22" fill="#c9772e"/><path d="M9 19A14 14 0 0 1 9-14A9 9 0 0 1 9 6A5 5 0 0 1 9-4" fill="none"/>',
    '<path d="M-22-32L-10-23H10L22-32Q34 32 0 35Q-34 32-22-32Z" fill="#8a5c36"/><circle cx="-11" cy="-9" r="10" fill="#fff"/>'
    '<circle cx="11" cy="-9" r="10" fill="#fff"/><circle cx="-11" cy="-9" r="3"/><circle cx="11" cy="-9" r="3"/>'
    '<path d="M-4 1H4L0 10Z" fill="#f0b429"/><path d="M-12 17l4 5l4-5l4 5l4-5l4 5l4-5" fill="none"/>',
    '<ellipse cx="-10" cy="-17" rx="7" ry="21" fill="#d8d2c8"/><ellipse cx="10" cy="-17" rx="7" ry="21" fill="#d8d2c8"/>'
    '<ellipse cy="16" rx="21" ry="19" fill="#d8d2c8"/><circle cx="-8" cy="11" r="1.6"/><circle cx="8" cy="11" r="1.6"/>'
    '<path d="M-3 19H3L0 23ZM-12 21L-29 18M12 21L29 18M-12 25L-26 29M12 25L26 29"/>',
    '<path d="M0 0C-20-44-54-16-16 3C-40 22-12 42 0 8C12 42 40 22 16 3C54-16 20-44 0 0Z" fill="#d9503f"/>'
    '<path d="M0-12V20" stroke-width="6"/><path d="M0-12L-7-28M0-12L7-28"/>'
    '<circle cx="-21" cy="-12" r="4" fill="#ffe08a"/><circle cx="21" cy="-12" r="4" fill="#ffe08a"/>',
]


def text(x, y, size, words, font="Liberation Sans", fill=INK, anchor="middle", weight="bold"):
    return (f'<text x="{x}" y="{y}" font-size="{size}" font-family="{font}" font-weight="{weight}" fill="{fill}" '
            f'text-anchor="{anchor}">{words}</text>')


def sheet(fill):
    return f'<rect width="100%" height="100%" fill="{fill}"/>'


def animal(number):
    """100 square: a round card in the shade of its rim."""
    return ('<radialGradient id="shade" cx=".53" cy=".56" r=".56"><stop offset=".7" stop-color="#432" stop-opacity=".06"/>'
            '<stop offset="1" stop-color="#321" stop-opacity=".6"/></radialGradient>'
            '<circle cx="50" cy="50" r="49" fill="#ead9b0"/>'
            f'<g transform="translate(50 50)" fill="{INK}" stroke="{INK}" stroke-width="2.6" stroke-linejoin="round" '
            f'stroke-linecap="round">{ANIMALS[number - 1]}</g><circle cx="50" cy="50" r="49" fill="url(#shade)"/>')


def scale():
    """220 by 100."""
    tints = ["#3f76b8", "#7fb0c8", "#b9c27a", "#e8a23c", "#cf4530"]
    bands = "".join(f'<rect x="{15 + 38 * i}" y="34" width="38" height="22" fill="{tint}" stroke="{INK}" stroke-width="2"/>'
                    for i, tint in enumerate(tints))
    return bands + text(110, 24, 21, "WHO IS AT HOME?", "EB Garamond") + text(34, 88, 22, "11°") + text(188, 88, 22, "29°")


def pointer(number):
    """Lies over the scale."""
    return f'<path d="M{34 + 38 * (number - 1)} 40l-10 27h20Z" fill="#1c120a" stroke="#ead9b0" stroke-width="2"/>'


# The landmarks of Dad's game, by the way that the stick is pushed to reach them.
LANDMARKS = {
    "north": "...#.#... ....#.... ......... ...###... ...#.#... ..##.##.. .###.###. .#######. #########",
    "east": "#.#...#.# ###...### ###.#.### ######### ######### ####.#### ###...### ###...### ###...###",
    "south": "....#.... ....##... ....###.. ....####. ....#.... ######### .#######. ..#####.. .........",
    "west": "...###... .#######. ######### ######### .#######. ....#.... ....#.... ....#.... ..#####..",
    "stick": "...###... ...###... ...###... ....#.... ....#.... ....#.... ..#####.. ######### #########",
}
ROUTE = ["west", "east", "south", "east", "west", "north", "east", "west", "south"]


def sprite(name, x, y, dot, fill=PHOSPHOR):
    dots = "".join(f"M{column} {row}h1v1h-1z" for row, line in enumerate(LANDMARKS[name].split())
                   for column, mark in enumerate(line) if mark == "#")
    return f'<path transform="translate({x} {y}) scale({dot}) translate(-4.5 -4.5)" d="{dots}" fill="{fill}"/>'


def glowing(x, y, size, words, fill=PHOSPHOR):
    return text(x, y, size, words, "Liberation Mono", fill)


def screen(title, body):
    """400 by 300."""
    lines = "".join(f"M0 {y}H400" for y in range(0, 300, 3))
    return (f'<radialGradient id="tube" r=".75"><stop stop-color="#0d3a1c"/><stop offset="1" stop-color="{TUBE}"/></radialGradient>'
            + sheet("url(#tube)") + f'<rect x="14" y="12" width="372" height="26" fill="{PHOSPHOR}"/>'
            + glowing(200, 32, 19, title, TUBE) + body + f'<path d="{lines}" stroke="#000" stroke-opacity=".18"/>')


def login():
    return screen("HEARTH-OS 2.1", glowing(200, 78, 22, "USER: DAD") + glowing(200, 116, 16, "CLICK THE BOX, TYPE THE PASSWORD")
                  + f'<rect x="90" y="222" width="220" height="40" fill="none" stroke="{PHOSPHOR}" stroke-dasharray="5 4" stroke-width="2"/>'
                  + glowing(200, 248, 18, "FORGOTTEN AGAIN?"))


def reminder():
    """340 by 70, over the login screen's question."""
    return (sheet("#74d68a") + glowing(170, 29, 20, "THE DAY I WAS BORN", TUBE)
            + glowing(170, 55, 18, "IN FIGURES: DD/MM/YY", TUBE))


def treasure_map():
    places = {"north": (200, 68), "east": (290, 126), "south": (200, 186), "west": (110, 126), "stick": (200, 126)}
    chart = "".join(sprite(name, x, y, 4, "#d8ffe0" if name == "stick" else PHOSPHOR) for name, (x, y) in places.items())
    paths = f'<path d="M200 90v14M200 150v14M136 126h40M226 126h40" stroke="{PHOSPHOR}" stroke-width="3" stroke-dasharray="4 3"/>'
    route = "".join(sprite(way, 36 + 41 * i, 246, 3.3) + glowing(36 + 41 * i, 284, 17, i + 1) for i, way in enumerate(ROUTE))
    return screen("BRANNOC'S TREASURE HUNT", chart + paths + route + glowing(70, 208, 16, "GO TO:")
                  + f'<path d="M14 218H386" stroke="{PHOSPHOR}" stroke-width="2"/>')


def treasure():
    """100 square: the hatch's emblem."""
    return sprite("stick", 50, 32, 6, "#ffe9b0") + text(50, 86, 17, "TREASURE", "Liberation Mono", "#ffe9b0")


def prescription():
    """328 by 200."""
    typed = ["HEART TABLETS 50 mg", "One, twice a day. Rest.", "Patient born 18 NOV 1961", "Dispensed    02 MAY 1995"]
    rows = "".join(text(16, 78 + 33 * i, 20.5, line.replace(" ", "\u00a0"), "Liberation Mono", "#1c1c26", "start")
                   for i, line in enumerate(typed))
    return (sheet("#f4f2ea") + '<rect width="328" height="44" fill="#2c7a58"/><path d="M28 9v26M15 22h26" stroke="#fff" stroke-width="9"/>'
            + text(186, 30, 21, "QUAY STREET CHEMIST", fill="#fff") + rows + '<path d="M14 121H314" stroke="#2c7a58"/>')


def note():
    """100 square."""
    return sheet("#f5e26b") + "".join(text(50, 30 + 26 * i, 23, line, "Dancing Script", "#1d2a5a")
                                      for i, line in enumerate(["Leave it", "on 21!", "Dad"]))


def heights():
    """80 by 400: pencilled beside the door."""
    return "".join(f'<path d="M20 {y}H80" stroke="#444" stroke-width="3"/>' + text(40, y - 5, 26, age, "Comic Neue", "#444")
                   for age, y in ((4, 350), (6, 250), (8, 150), (10, 50)))


def calendar():
    """140 by 200."""
    days = "".join(text(16 + 18 * (day % 7), 122 + 17 * (day // 7), 11, day + 1) for day in range(31))
    return (sheet("#f6f1e2") + '<path d="M6 6h128v76H6z" fill="#8fc0e0"/><path d="M6 82V56Q40 30 76 58T134 48V82Z" fill="#5c8f45"/>'
            + text(70, 103, 18, "MAY 1995", fill="#b02a20") + days
            + '<circle cx="16" cy="152" r="10" fill="none" stroke="#d02a20" stroke-width="2.5"/>')


def figure(x, y, height, tint):
    return (f'<g transform="translate({x} {y}) scale({height / 100})"><path d="M-9-40V0M9-40V0" stroke="#34405c" stroke-width="14"/>'
            f'<rect x="-20" y="-76" width="40" height="42" rx="10" fill="{tint}"/><circle cy="-88" r="13" fill="#e8b890"/>'
            '<path d="M-13-89A13 13 0 0 1 13-89Z" fill="#5a3820"/></g>')


def family():
    """160 by 120."""
    return (sheet("#a9cfe4") + '<path d="M0 58H160V90H0z" fill="#4f8fae"/><path d="M0 84Q80 72 160 86V120H0z" fill="#e6cf9a"/>'
            + figure(62, 110, 88, "#b8452f") + figure(98, 110, 56, "#e8c040"))


def crayon():
    """160 by 120."""
    return (sheet("#fbf8ee") + '<g stroke-width="5" stroke-linecap="round" stroke-linejoin="round"><path d="M14 108L52 46H72L108 108Z" '
            'fill="#a9784a" stroke="#6b4422"/><path d="M62 42V12M54 42L36 18M70 42L90 16" stroke="#3fbf3a"/></g>'
            + figure(122, 110, 56, "#b8452f") + figure(144, 110, 36, "#e8c040"))


def jam():
    """70 by 45."""
    return text(35, 32, 27, "JAM", "EB Garamond", "#a01824")
