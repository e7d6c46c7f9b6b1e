"""The cell's lettered drawings, as (width, height, SVG body)."""

import math

NAVY, CREAM, INK, PINK, SKY = "#1c2c55", "#efead6", "#15181c", "#f59ab4", "#2f7fe0"
HAND = "Comic Neue"

EMBLEMS = "★⚓♛☂✈"
ORDERS = [2, 4, 1, 5, 3]  # the sugars over each dial; desk.inc gives each mug its sugars and its emblem
PIPS = [[4], [0, 8], [0, 4, 8], [0, 2, 6, 8], [0, 2, 4, 6, 8]]

QUARTERS = {"ne": (1, -1), "nw": (-1, -1), "se": (1, 1), "sw": (-1, 1)}
RING_PITCH, RING_RADIUS, RING_HOLE = 96, 44, 13  # millimetres of the chest's lock


def text(words, x, y, size, fill=INK, font="Liberation Sans"):
    """Centred on its place both ways."""
    return (f'<text x="{x}" y="{y + size * 0.35}" font-size="{size}" fill="{fill}" font-family="{font}" '
            f'font-weight="bold" text-anchor="middle">{words}</text>')


def plate(width, height, fill, body, corner=6):
    return width, height, f'<rect width="{width}" height="{height}" rx="{corner}" fill="{fill}"/>{body}'


def emblem(number):
    return 60, 60, text(EMBLEMS[number - 1] + "&#xFE0E;", 30, 29, 56, INK, "DejaVu Sans")


def drum(number):
    shade = ('<linearGradient id="g" x2="0" y2="1"><stop stop-color="#555b60"/><stop offset=".25" stop-color="#dfe3e2"/>'
             '<stop offset=".7" stop-color="#cfd4d4"/><stop offset="1" stop-color="#4a5055"/></linearGradient>')
    return 60, 75, f'{shade}<rect width="60" height="75" fill="url(#g)"/><g transform="translate(4 11) scale(.87)">{emblem(number)[2]}</g>'


def orders():
    body = ""
    for dial, sugars in enumerate(ORDERS):
        cubes = "".join(f'<rect x="{-19 + pip % 3 * 11.5}" y="{-13 + pip // 3 * 12}" width="9" height="9" rx="1" fill="#fff"/>'
                        for pip in PIPS[sugars - 1])
        body += (f'<g transform="translate({35 + dial * 70} 44)"><g fill="none" stroke="#b9cdea" stroke-width="2.5">'
                 '<path d="M-25-20H19V22Q19 28 13 28H-19Q-25 28-25 22ZM19-11Q31-12 30 3T19 17"/>'
                 f'<path stroke-width="1.5" d="M-10-25q4-4 0-8t0-8M4-25q4-4 0-8t0-8"/></g>{cubes}</g>')
    return 350, 75, body


def quarter(name, fill, more=""):
    """Round the origin, in millimetres."""
    across, down = QUARTERS[name]
    gap = 1.6
    outer, inner = math.sqrt(RING_RADIUS**2 - gap**2), math.sqrt(RING_HOLE**2 - gap**2)
    return (f'<g transform="scale({across} {down})"><path fill="{fill}" d="M{inner} {gap}H{outer}A{RING_RADIUS} {RING_RADIUS} '
            f'0 0 1 {gap} {outer}V{inner}A{RING_HOLE} {RING_HOLE} 0 0 0 {inner} {gap}Z"/>{more}</g>')


def lit_quarter(name):
    across, down = QUARTERS[name]
    sprinkles = "".join(f'<path transform="rotate({14 + i * 12.5}) translate({23 + i * 7 % 15}) rotate({i * 70})" d="M-2 0H2" '
                        f'stroke="{("#fff", "#7a3b52")[i % 2]}" stroke-width="1.6" stroke-linecap="round"/>' for i in range(6))
    corner = f"{RING_RADIUS * (across < 0)} {RING_RADIUS * (down < 0)}"
    return RING_RADIUS, RING_RADIUS, f'<g transform="translate({corner})">{quarter(name, "#ffb3c8", sprinkles)}</g>'


def bakery_name(x, y, size):
    return text("The Hole Truth", x, y, size, "#8c2347", "Dancing Script")


def chest_lock():
    ring = "".join(quarter(name, "#44363e") for name in QUARTERS)
    rings = "".join(f'<g transform="translate({150 + (n % 3 - 1) * RING_PITCH} {192.5 + (n // 3 - 1) * RING_PITCH})">{ring}</g>'
                    for n in range(9))
    return plate(300, 345, "#15161a", f'<rect x="8" y="6" width="284" height="34" rx="4" fill="{PINK}"/>{bakery_name(150, 22, 28)}{rings}')


def bakery():
    return plate(330, 100, PINK, bakery_name(165, 38, 48) + text("and nothing but. Nine ring doughnuts.", 165, 80, 15, "#8c2347"))


def liner():
    rings = "".join(f'<circle cx="{57 + n % 3 * 108}" cy="{57 + n // 3 * 108}" r="47" fill="#57402f" stroke="#7a6048" '
                    'stroke-dasharray="4 3"/>' for n in range(9))
    return plate(330, 330, "#3b2a20", rings)


def line():
    speaker = (f'<g transform="translate(34 38)"><circle r="25" fill="{SKY}"/><path d="M-15-6h8l10-9v30l-10-9h-8Z" fill="#fff"/>'
               '<path d="M8-7q5 7 0 14M13-12q9 12 0 24" fill="none" stroke="#fff" stroke-width="2.5"/></g>')
    return plate(185, 115, CREAM, speaker + text("UNDERPASS", 122, 27, 18, NAVY) + text("HELP POINT 4", 122, 50, 16, NAVY) +
                 text("Hold button to speak", 76, 92, 13) + text("MIC", 162, 74, 11) +
                 f'<circle cx="162" cy="95" r="10" fill="{INK}" stroke="#999" stroke-width="4"/>')


def circuit():
    wires = "M90 160V185H30V20H150V0M210 160V40H160V0M150 70V210H230V255"
    return 500, 320, (f'<rect x="18" y="14" width="270" height="292" rx="8" fill="#20262e"/><path d="{wires}" fill="none" '
                      f'stroke="#d8b84a" stroke-width="3"/>' + text("PULL AND HOLD", 150, 293, 15, CREAM) +
                      text("KEY RELEASE", 385, 62, 23, "#10141a"))


def cover():
    return plate(340, 180, "#e8c630", f'<rect x="8" y="8" width="324" height="164" fill="none" stroke="{INK}" stroke-width="5"/>' +
                 text("KEY RELEASE", 170, 50, 40) + text("SECOND OFFICER", 170, 98, 28) + text("Do not unscrew", 170, 140, 22))


def cookies():
    holes = "".join(f'<circle cx="{51 + n % 7 * 8}" cy="{80 + n // 7 * 8}" r="2.2" fill="{INK}"/>' for n in range(21))
    return 150, 110, text("COOKIES", 75, 28, 29, NAVY) + text("SGT ONLY", 75, 57, 17, "#a02020") + holes


def sheet(width, height, title, lines, top=60):
    body = "".join(text(words, width / 2, top + n * 22, 15, NAVY, HAND) for n, words in enumerate(lines))
    return plate(width, height, CREAM, text(title, width / 2, 26, 17) + body, 0)


def tally():
    gates = "".join(f'<path transform="translate({20 + n % 4 * 52} {20 + n // 4 * 56}) rotate({n * 5 % 9 - 4})" '
                    'd="M0 0v38M10 1v38M20 0v37M30 2v37M-6 30L37 8"/>' for n in range(7))
    return 350, 200, (f'<g stroke="#2c3236" stroke-width="2.5" opacity=".8">{gates}</g>' +
                      text("GOOD DOUGHNUTS, 4/5", 180, 165, 24, "#2c3236", HAND))


def heights():
    return 180, 220, "".join(f'<path d="M0 {20 + n * 20}H{150 if n % 2 else 130}" stroke="{INK}" stroke-width="1.5"/>' +
                             text(220 - n * 10, 155, 20 + n * 20, 13) * (n % 2 == 0) for n in range(10))


def wanted():
    return plate(150, 210, CREAM, text("WANTED", 75, 26, 30) + '<rect x="25" y="50" width="100" height="100" fill="#b5b8b0"/>'
                 f'<circle cx="75" cy="100" r="26" fill="none" stroke="#d9708f" stroke-width="26"/>' +
                 text("Last seen in", 75, 170, 16) + text("this office", 75, 190, 16), 0)


DECALS = {
    "orders": orders(), "chest-lock": chest_lock(), "bakery": bakery(), "liner": liner(), "line": line(),
    "circuit": circuit(), "cover": cover(), "cookies": cookies(), "tally": tally(), "heights": heights(), "wanted": wanted(),
    "hold-both": plate(300, 40, "#e8c630", text("HOLD BOTH HOOKS TOGETHER", 150, 20, 18)),
    "tea-rota": plate(300, 110, CREAM, text("KNOW YOUR MUG!", 150, 32, 30, NAVY, HAND) +
                      text("Same sugars every time.", 150, 76, 23, NAVY, HAND), 0),
    "stencil": (170, 170, text("PRISONERS'", 85, 55, 27, "#dfe3dc") + text("PROPERTY", 85, 92, 30, "#dfe3dc")),
    "property-tag": sheet(130, 170, "CONTENTS", ["1 belt", "2 laces", "1 wallet (empty)", "1 small key"]),
    "record": sheet(150, 200, "CUSTODY", ["Brannoc", "No fixed abode", "Unpaid hotel bill", "No trouble.", "Give him a", "doughnut."]),
    "rights": sheet(150, 210, "YOUR RIGHTS", ["A solicitor", "A telephone call", "A blanket", "Tea, if the", "sergeant likes you"], 70),
    **{f"emblem{number}": emblem(number) for number in range(1, 6)},
}
