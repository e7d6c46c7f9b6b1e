"""The court's drawings, as (width, height, SVG body). The three clues each fill two boxes of the suitcase's code."""

import math
import random

INK, CREAM, NAVY, GOLD, XRAY = "#17181c", "#efead6", "#1f2e5c", "#e3c36a", "#bfe9ff"
HAND, SERIF = "Comic Neue", "Liberation Serif"

FINE, PAID = 120, 51
STRIP_STEP = 39  # units from digit to digit, as the lock's script moves them

TAGS = {
    "crown": "M-20 14L-24-12L-11 0L0-18L11 0L24-12L20 14Z",
    "bolt": "M6-24L-14 4H-2L-7 24L15-6H2Z",
    "heart": "M0 19C-34-4-14-30 0-12C14-30 34-4 0 19Z",
}
# Where each is sprayed, in millimetres from the top left: clear of the cleaning order and of the hole to come.
SPRAYED = {
    "crown": [(240, 300), (1130, 720), (1270, 300), (470, 980)],
    "bolt": [(440, 420), (1100, 450), (1300, 900)],
    "heart": [(200, 530), (1330, 570), (1050, 950), (1010, 290), (590, 320)],
}
PAINTS = ["#d8342c", "#1f69c9", "#e2a011", "#2b9a52", "#a53fb5"]

SEGMENTS = {"a": "M3 0H27", "b": "M30 3V25", "c": "M30 31V53", "d": "M3 56H27", "e": "M0 31V53", "f": "M0 3V25", "g": "M3 28H27"}
SEVEN_SEGMENT = {9: "abcdfg", 2: "abdeg"}


def text(words, x, y, size, fill=INK, font="Liberation Sans", anchor="middle"):
    return (f'<text x="{x}" y="{y + size * 0.35}" font-size="{size}" fill="{fill}" font-family="{font}" '
            f'font-weight="bold" text-anchor="{anchor}">{words}</text>')


def plate(width, height, fill, body):
    return width, height, f'<rect width="{width}" height="{height}" fill="{fill}"/>{body}'


def tag(name, colour, width=3.5):
    return f'<path d="{TAGS[name]}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linejoin="round"/>'


def at(x, y, body, scale=1, turn=0):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{body}</g>'


def trefoil(colour):
    blades = "".join(f'<path transform="rotate({turn})" d="M-3.5 6L-11 19A22 22 0 0 0 11 19L3.5 6Z"/>' for turn in (0, 120, 240))
    return f'<g fill="{colour}"><circle r="4"/>{blades}</g>'


def code(x, y, size, colour, marks):
    """A suitcase and its six boxes, centred. `marks` gives what is drawn in the two that this clue fills."""
    body = (f'<g fill="none" stroke="{colour}" stroke-width="2.5"><rect x="-112" y="-19" width="224" height="38" rx="7"/>'
            '<path d="M-18-19v-9h36v9"/></g>')
    for place in range(1, 7):
        mark = marks.get(place)
        body += at(place * 35 - 122.5, 0, f'<rect x="-15" y="-14" width="30" height="28" fill="none" stroke="{colour}" '
                   f'stroke-width="{2.5 if mark else 1}" opacity="{1 if mark else 0.5}"/>{mark or ""}')
    return at(x, y, body, size / 224)


def post_it():
    rows = "".join(text(words, 28, y, 29, NAVY, HAND, "start") + text(amount, 232, y, 29, NAVY, HAND, "end")
                   for words, amount, y in (("Fine", f"£{FINE}", 42), ("Paid", f"£{PAID}", 80), ("Still owing", "£??", 126)))
    asked = text("?", 0, 0, 23, NAVY, HAND)
    return plate(260, 260, "#f7e46a", f'{rows}<path d="M26 102L236 104" stroke="{NAVY}" stroke-width="2.5"/>' +
                 code(130, 200, 224, NAVY, {1: asked, 2: asked}))


def graffiti():
    body, count = at(750, 150, text("NOT GUILTY", 0, 0, 135, "#22252b", HAND), turn=-2), 0
    for words, x, y, turn in (("Baz woz ere", 560, 560, -14), ("I OBJECT", 1120, 610, 8), ("it wasn't me", 800, 1040, -3)):
        body += at(x, y, f'<g opacity=".22">{text(words, 0, 0, 105, NAVY, "Dancing Script")}</g>', turn=turn)
    for name, places in SPRAYED.items():
        for x, y in places:
            colour, count = PAINTS[count * 2 % 5], count + 1
            drip = f'<path d="M{count % 5 - 4} 15v{9 + count % 3 * 4}" stroke="{colour}" stroke-width="1.2" stroke-linecap="round"/>'
            body += at(x, y, f'<g opacity=".25">{tag(name, colour, 8)}</g>{tag(name, colour, 4.5)}{drip}', 2.7, count * 17 % 30 - 15)
    return 1500, 1100, body + cracks(750, 730)


def cracks(x, y):
    """Where the board has taken a knock: a shallow dent, its face flaked off in places, and uneven splits that run out
    from it, branching and thinning to nothing, each with a pale lip along one side, so that they read as damage."""
    chance = random.Random(11)
    splits, flakes = [], []

    def split(px, py, angle, length, width, depth=0):
        for _ in range(5):
            angle += math.radians(chance.uniform(-22, 22))
            step = length / 5 * chance.uniform(0.6, 1.4)
            qx, qy = px + step * math.cos(angle), py + step * math.sin(angle)
            splits.append((px, py, qx, qy, width))
            if depth < 1 and chance.random() < 0.3:
                split(qx, qy, angle + math.radians(chance.choice((-1, 1)) * chance.uniform(30, 55)), length * 0.45, width * 0.6, depth + 1)
            px, py, width = qx, qy, width * 0.7

    for heading, length in ((-150, 120), (-95, 60), (-40, 170), (25, 85), (70, 140), (150, 45), (190, 100)):
        angle = math.radians(heading + chance.uniform(-10, 10))
        radius = chance.uniform(28, 40)
        split(x + radius * math.cos(angle), y + radius * math.sin(angle), angle, length, 4.2)
    for heading in range(0, 360, 40):
        angle, radius = math.radians(heading + chance.uniform(-12, 12)), chance.uniform(26, 42)
        spread, reach = math.radians(chance.uniform(10, 22)), chance.uniform(6, 14)
        corners = [(x + (radius + dr) * math.cos(angle + da), y + (radius + dr) * math.sin(angle + da))
                   for da, dr in ((-spread, 0), (0, -reach), (spread, 0), (0, reach * 0.6))]
        flakes.append("M" + "L".join(f"{a:.1f} {b:.1f}" for a, b in corners) + "Z")

    def strokes(offset, scale, grow):
        return "".join(f'<path d="M{a + offset:.1f} {b + offset:.1f}L{c + offset:.1f} {d + offset:.1f}" stroke-width="{w * scale + grow:.1f}"/>'
                       for a, b, c, d, w in splits)

    dent = ('<radialGradient id="dent" fx=".35" fy=".35"><stop offset="0" stop-color="#2e2a25" stop-opacity=".6"/>'
            '<stop offset=".7" stop-color="#3a362f" stop-opacity=".25"/><stop offset="1" stop-color="#3a362f" stop-opacity="0"/></radialGradient>'
            f'<ellipse cx="{x}" cy="{y}" rx="58" ry="50" fill="url(#dent)"/>')
    return (f'{dent}<path d="{"".join(flakes)}" fill="#e6e1d6" stroke="#8a8378" stroke-width="1.2"/>'
            f'<g fill="none" stroke="#f7f2e6" stroke-linecap="round" opacity=".85">{strokes(2, 0.8, 1.2)}</g>'
            f'<g fill="none" stroke="#35312b" stroke-linecap="round">{strokes(0, 0.9, 0.3)}</g>')



def cleaning_order():
    return plate(220, 280, CREAM, text("CLEANING ORDER", 110, 30, 21) + f'<path d="M16 48H204" stroke="{INK}" stroke-width="2"/>' +
                 "".join(text(words, 110, 76 + n * 26, 20, NAVY, HAND)
                         for n, words in enumerate(["We are paid by the tag,", "so count each kind", "before you scrub."])) +
                 code(110, 205, 208, INK, {3: at(0, 1, tag("crown", INK, 5), 0.48), 4: at(0, 0, tag("bolt", INK, 5), 0.48)}))


def scan():
    """The sign went in upside down, where its 92 looks like 26."""
    digits = "".join(at(x, 0, f'<path d="{"".join(SEGMENTS[each] for each in SEVEN_SEGMENT[digit])}" stroke="#fff" '
                        'stroke-width="7" stroke-linecap="round"/>') for x, digit in ((5, 9), (55, 2)))
    sign = (f'<rect x="-150" y="-82" width="300" height="164" rx="6" fill="#1c5f8f" stroke="{XRAY}" stroke-width="2"/>' +
            text("YOUTH COURT", 0, -48, 34, "#7cc3ec", SERIF) + text("No.", -48, 32, 46, "#fff") + at(0, -6, digits) +
            "".join(f'<circle cx="{x}" cy="-90" r="8" fill="none" stroke="#fff" stroke-width="3"/>' for x in (-100, 100)))
    asked = text("?", 0, 0, 23, XRAY)
    return plate(480, 310, "#061826", at(240, 110, sign, turn=180) + at(44, 44, trefoil("#f0c93a")) +
                 code(240, 262, 250, XRAY, {5: asked, 6: asked}))


def lock_face():
    marks = [text("£", 0, 0, 42, GOLD), tag("crown", GOLD, 4), trefoil(GOLD)]
    body = "".join(at(38 + pair * 52, 16, mark, 0.36) + f'<path d="M{15 + pair * 52} 30v-3h46v3" fill="none" stroke="{GOLD}"/>'
                   for pair, mark in enumerate(marks))
    return plate(180, 96, "#2a1d12", body + text("HOLDFAST", 90, 78, 9, GOLD, SERIF))


def strip(width):
    return plate(width, STRIP_STEP * 11, "#e4dfcc", "".join(
        text(digit, width / 2, (digit + 0.5) * STRIP_STEP, 33) +
        f'<path d="M0 {digit * STRIP_STEP}h{width}m0 {STRIP_STEP}H0" stroke="#8d8672"/>' for digit in range(1, 10)))


def slot_shade():
    return 10, 70, ('<linearGradient id="g" x2="0" y2="1"><stop stop-opacity=".85"/><stop offset=".3" stop-opacity="0"/>'
                    '<stop offset=".72" stop-opacity="0"/><stop offset="1" stop-opacity=".75"/></linearGradient>'
                    '<rect width="10" height="70" fill="url(#g)"/>')


def warning():
    lines = ["Brannoc", "One shop sign", f"Fined £{FINE}"]
    stamp = f'<rect x="-72" y="-20" width="144" height="40" fill="none" stroke="#b3241c" stroke-width="4"/>{text("WARNING", 0, 0, 26, "#b3241c")}'
    return plate(180, 240, CREAM, text("MAGISTRATES' COURT", 90, 26, 14, INK, SERIF) +
                 "".join(text(words, 90, 68 + n * 28, 19, NAVY, HAND) for n, words in enumerate(lines)) + at(90, 185, stamp, turn=-10))


def worthy():
    return plate(100, 132, "#2d2a22", '<path d="M8 132Q12 80 50 80T92 132Z" fill="#7a1f1f"/><path d="M44 80h12l3 26H41Z" fill="#ddd"/>'
                 '<path d="M24 88Q20 20 50 20T76 88H64V50H36V88Z" fill="#cfcabb"/><ellipse cx="50" cy="56" rx="15" ry="20" fill="#c99a7c"/>'
                 '<path d="M40 51h7m6 0h7M44 67q6-4 12 0" fill="none" stroke="#4a3025" stroke-width="2"/>')


def digit_window(digit):
    """A strip of the lock as its window shows it, in millimetres."""
    return plate(21, 30, "#e4dfcc", text(digit, 10.5, 15, 16))


DECALS = {
    "post-it": post_it(), "graffiti": graffiti(), "cleaning-order": cleaning_order(), "scan": scan(), "lock-face": lock_face(),
    "warning": warning(), "worthy": worthy(),
    **{f"digit{digit}": digit_window(digit) for digit in (2, 3, 4, 6, 9)},
    "standby": plate(480, 310, "#061826", at(240, 110, trefoil("#f0c93a"), 2.6) + text("PLACE ITEM IN TRAY", 240, 230, 36, XRAY)),
    "x-ray": (280, 130, '<circle cx="52" cy="60" r="44" fill="#e8c630"/>' + at(52, 60, trefoil(INK), 1.7) +
              text("SECURITY", 190, 42, 32, NAVY) + text("X-RAY", 190, 82, 40, NAVY)),
    "youth-court": plate(410, 230, NAVY, f'<rect x="10" y="10" width="390" height="210" fill="none" stroke="{GOLD}" stroke-width="4"/>' +
                         text("YOUTH", 205, 78, 76, GOLD, SERIF) + text("COURT", 205, 156, 76, GOLD, SERIF)),
    "listings": plate(180, 130, CREAM, text("TODAY'S LIST", 90, 24, 17, INK, SERIF) + "".join(
        text(words, 14, 56 + n * 24, 13, NAVY, HAND, "start")
        for n, words in enumerate(["10.00  Bicycle, borrowed", "10.30  Shop sign, broken", "11.00  Tea"]))),
    "travel-label": plate(130, 90, "#d9a441", '<path d="M25 56L65 14L105 56Z" fill="#7a3a1a"/>' + text("JUST MARRIED", 65, 73, 15)),
    "hazard": plate(750, 40, "#e8c630", "".join(f'<path d="M{x} 40l30-40h25l-30 40Z" fill="{INK}"/>' for x in range(-30, 750, 50))),
}
