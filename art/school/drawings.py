"""The bodies of the school's drawings."""

from house.drawings import sheet, text
from school.atlas import NAMES, flag, star

BIRO = "#1d2a6a"
CREAM = "#f4ecd0"
STARLIGHT = "#fff3b0"


def tile(country):
    """78 by 70."""
    return (f'<g transform="translate(3 2) scale(1.2)">{flag(country)}</g>' + text(39, 66, 13, NAMES[country], fill="#111"))


def itinerary():
    """440 by 55."""
    globe = ('<g fill="none" stroke="#f4ecd0" stroke-width="2.5"><circle r="21"/><ellipse rx="9" ry="21"/>'
             '<path d="M-21 0H21M-17-12H17M-17 12H17"/></g>')
    return "".join(f'<g transform="translate({x} 27)">{globe}</g>' for x in (26, 414)) + text(220, 39, 31, "ROUND THE WORLD", fill=CREAM)


def mark(path):
    return f'<path d="{path}" fill="none" stroke="{CREAM}" stroke-width="4" stroke-linecap="round"/>'


def tally(x, y, count, stroke=BIRO):
    strokes = ""
    for i in range(count):
        left = x + 34 * (i // 5)
        strokes += f"M{left - 4} {y + 6}l26-13" if i % 5 == 4 else f"M{left + 6 * (i % 5)} {y - 10}l{i % 3 * 0.5 - 0.5} 20"
    return f'<path d="{strokes}" stroke="{stroke}" stroke-width="1.8" stroke-linecap="round"/>'


def tuck():
    """500 by 75."""
    gates = "".join(f'<g transform="translate({x} 38) scale(2)">{tally(0, 0, 5, CREAM)}</g>' for x in (30, 434))
    return gates + text(250, 56, 52, "TUCK SHOP", fill=CREAM)


STOCK = [("Lemons", 9), ("Apples", 15), ("Raisins", 13), ("Figs", 6), ("Pears", 12), ("Dates", 4), ("Melons", 10), ("Hazelnuts", 8)]


def stock():
    """438 by 255: both pages."""
    ruling = "".join(f"M0 {y}H438" for y in range(62, 250, 44))
    rows = ""
    for i, (name, count) in enumerate(STOCK):
        x, y = 219 * (i // 4) + 12, 88 + 44 * (i % 4)
        initial = f'<tspan font-size="26" fill="#a5151c">{name[0]}</tspan>{name[1:]}'
        rows += text(x, y + 7, 19, initial, "Comic Neue", BIRO, "start") + tally(x + 104, y, count)
    return ('<linearGradient id="gutter"><stop offset=".44" stop-color="#f6f2e4"/><stop offset=".5" stop-color="#b8b098"/>'
            '<stop offset=".54" stop-color="#f6f2e4"/></linearGradient>' + sheet("url(#gutter)")
            + f'<path d="{ruling}" stroke="#a9c4dc"/>' + text(110, 44, 28, "TUCK SHOP", fill="#a5151c")
            + text(328, 44, 25, "What we have left", "Dancing Script", BIRO) + rows)


# Each within 45 of the origin, in the order of the drum's discs.
EMBLEMS = [
    '<circle r="22" fill="#ffc978"/><path transform="rotate(-20)" d="M-20-9C-58 4-36 14 0 11C36 8 58-6 20-10" fill="none" '
    'stroke="#fff" stroke-width="5"/>',
    '<path d="M12-31A32 32 0 1 0 26 19A27 27 0 0 1 12-31Z" fill="#f2f2e6"/>',
    '<path d="M-26 10L18-34L2-8L34-30L10 2L36-12L-8 28Z" fill="#8fd4ff"/><circle cx="-17" cy="18" r="14" fill="#fff"/>',
]

# By emblem, from the left of the slide; each in a column 64 wide, joined in order.
CONSTELLATIONS = {
    3: [(10, 14), (22, 48), (33, 28), (44, 66), (56, 34)],
    1: [(10, 6), (27, 14), (34, 32), (33, 50), (14, 60), (26, 78), (52, 68)],
    2: [(30, 4), (10, 20), (24, 40), (10, 62), (28, 78), (53, 68), (43, 44), (54, 18)],
}


def night_sky():
    """192 by 124."""
    body = sheet("#141c48") + '<path d="M64 6V118M128 6V118" stroke="#4a5690"/>'
    for column, (emblem, stars) in enumerate(CONSTELLATIONS.items()):
        joins = " ".join(f"{x},{y}" for x, y in stars)
        body += (f'<g transform="translate({64 * column} 7)"><polyline points="{joins}" fill="none" stroke="#6a7cc0" stroke-width=".8"/>'
                 + "".join(star(x, y, 6, STARLIGHT) for x, y in stars)
                 + f'<g transform="translate(32 101) scale(.36)">{EMBLEMS[emblem - 1]}</g></g>')
    return body


def lost_sky():
    """The same on the blackboard, where it is only a smear of light."""
    return ('<filter id="blur"><feGaussianBlur stdDeviation="3"/></filter><filter id="smear"><feGaussianBlur stdDeviation="9"/></filter>'
            '<rect x="7" y="14" width="178" height="100" fill="#aab8ff" opacity=".3" filter="url(#blur)"/><g filter="url(#smear)" opacity=".6">'
            + "".join(f'<ellipse cx="{x}" cy="{y}" rx="11" ry="22" fill="{STARLIGHT}"/>' for x, y in ((38, 58), (94, 66), (154, 56))) + "</g>")


def lit_star():
    """40 square."""
    return ('<radialGradient id="halo"><stop stop-color="#ffd860" stop-opacity=".9"/><stop offset="1" stop-color="#ffd860" stop-opacity="0"/>'
            '</radialGradient><circle cx="20" cy="20" r="20" fill="url(#halo)"/>' + star(20, 20, 13, "#fffbe0"))


def slide():
    """100 square."""
    return ('<rect x="14" y="14" width="72" height="52" rx="3" fill="#141c48"/>' + f'<g transform="translate(50 40) scale(.5)">{EMBLEMS[0]}</g>'
            + text(50, 87, 16, "Night sky", "Comic Neue", BIRO))


def insert():
    """170 by 70."""
    return '<path d="M85 4l14 22H71Z" fill="#222"/>' + text(85, 56, 24, "INSERT SLIDE", fill="#222")


def chalk():
    """460 by 220."""
    return (text(230, 62, 48, "Science Fair", "Dancing Script", "#f2f2e8") + text(400, 24, 15, "15 May 1995", "Comic Neue", "#e0e0d8")
            + text(300, 122, 23, "First prize:", "Comic Neue", "#f4e690") + text(300, 154, 23, "a trip to the castle!", "Comic Neue", "#f4e690")
            + '<g fill="none" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"><path d="M110 74Q230 84 350 72" stroke="#f2f2e8"/>'
            '<path d="M36 196L82 126Q94 134 106 126L152 196Z" stroke="#e8c8a8"/><path d="M94 118V92M82 116L66 98M106 116L122 96" stroke="#a8f098"/></g>')


def planets():
    """160 by 100."""
    bodies = [(40, 3, "#bbb"), (52, 5, "#e8c080"), (67, 5.5, "#5a9ae0"), (81, 4, "#d06040"), (103, 13, "#e0b080"), (130, 9, "#e8d8a0"), (150, 6, "#90d0e0")]
    return (sheet("#182050") + '<circle cy="58" r="30" fill="#ffc830"/>' + text(88, 20, 13, "OUR NEIGHBOURS", fill="#fff")
            + "".join(f'<circle cx="{x}" cy="58" r="{r}" fill="{tint}"/>' for x, r, tint in bodies))


def painting():
    """130 by 100."""
    arcs = "".join(f'<path d="M{14 + 9 * i} 84A{51 - 9 * i} {58 - 9 * i} 0 0 1 {116 - 9 * i} 84" fill="none" stroke="{tint}" stroke-width="9"/>'
                   for i, tint in enumerate(["#e04030", "#f0c030", "#40a850", "#3868c8"]))
    return sheet("#fbf8ee") + arcs


def castle():
    """90 by 120."""
    return (sheet("#a8d4f0") + '<path d="M0 96Q45 78 90 96V120H0Z" fill="#5c9a48"/><path d="M14 94V38h6v6h6v-6h6v22h26V38h6v6h6v-6h6V94Z" fill="#7c7870"/>'
            '<path d="M38 94V80a7 7 0 0 1 14 0V94Z" fill="#2a2018"/>' + text(45, 24, 15, "WIN A TRIP", fill="#a5151c"))


def prize():
    """200 by 150."""
    return (sheet("#fbf6e4") + '<rect x="6" y="6" width="188" height="138" fill="none" stroke="#c8a030" stroke-width="3"/>'
            '<path d="M36 80L24 136L40 126L50 138L52 80M52 80L60 136L68 124L80 130L64 78" fill="#a5151c"/>' + star(50, 60, 38, "#c8202a", 16)
            + '<circle cx="50" cy="60" r="23" fill="#f4d860"/>' + text(50, 68, 23, "1st") + text(140, 56, 25, "Brannoc", "Dancing Script", BIRO)
            + text(140, 86, 21, "(and Dad)", "Dancing Script", BIRO) + text(140, 122, 15, "SCIENCE FAIR"))


def boarding_pass():
    """400 by 170."""
    bars = "".join(f'<rect x="{316 + 4.6 * i}" y="112" width="{1 + i * 7 % 3}" height="42"/>' for i in range(16))
    fields = [(16, 66, "PASSENGERS", "BRANNOC AND MAREN"), (16, 118, "DATE", "05 JUN 2010"), (176, 118, "SEATS", "14A 14B"), (316, 66, "GATE", "2")]
    return (sheet("#f4f6f8") + '<rect width="400" height="42" fill="#17707e"/>' + text(16, 29, 21, "PETREL AIR", fill="#fff", anchor="start")
            + text(290, 28, 14, "BOARDING PASS", fill="#fff", anchor="end") + '<path d="M304 0V170" stroke="#789" stroke-dasharray="4 4"/>' + bars
            + "".join(text(x, y, 11, label, fill="#678", anchor="start") + text(x, y + 24, 21, value, "Liberation Mono", "#111", "start")
                      for x, y, label, value in fields))
