"""The arcade's signs and screens, each as (width, height, SVG body)."""

import math
import random

from lettering import put, sheet, words

PINK, CYAN, LEMON, VIOLET, LIME = "#ff4da6", "#3fdcff", "#ffdc3c", "#a884ff", "#62ff7e"
NIGHT, PINE, INK = "#120c2a", "#07401f", "#17151c"
MONO = "Liberation Mono"

STAR = '<path d="M' + " ".join(f"{r * math.sin(i * math.pi / 5):.1f} {-r * math.cos(i * math.pi / 5):.1f}"
                               for i, r in enumerate([20, 8.5] * 5)) + 'z"/>'
CUP = ('<path fill-rule="evenodd" d="M-12-18h24v3h8q0 15-12 17-2 3-5 4v6h7v6h-20v-6h7v-6q-3-1-5-4-12-2-12-17h8z'
       'M-16-11q1 6 5 8l-1-8zM16-11q-1 6-5 8l1-8z"/>')
# Each of the four machines has a badge, which also heads its column of Pendrow's board.
BADGES = [(STAR, PINK), ('<circle r="16"/>', CYAN), ('<path d="M0-17 18 15h-36z"/>', LEMON), ('<path d="M0-19 16 0 0 19-16 0z"/>', VIOLET)]
SCORES = [("BRANNOC", "0940"), ("DEV", "7175"), ("MAREN", "7715"), ("TOLLY", "5771")]

SCREEN = (270, 260)
CELL, PITCH = 38, 42


def cell_centre(index):
    """On Pendrow's screen. The squares count from 1, along the rows."""
    row, column = divmod(index - 1, 4)
    return 86 + column * PITCH, 64 + row * PITCH


def _tile(x, y, side):
    return (f'<g transform="translate({x} {y}) scale({side / 40})"><rect x="-20" y="-20" width="40" height="40" rx="5" fill="{LIME}"/>'
            '<rect x="-14" y="-14" width="28" height="28" rx="3" fill="#e9ffe9"/></g>')


def _screen(fill, *parts):
    lines = "".join(f"M0 {y}h270" for y in range(1, 260, 4))
    return sheet(*SCREEN, fill, *parts, f'<path d="{lines}" stroke="#000" opacity=".14"/>')


def _board(rows=()):
    """Pendrow's board, with the squares lit that the rows mark X."""
    lit = [_tile(*cell_centre(4 * r + c + 1), CELL) for r, row in enumerate(rows) for c, mark in enumerate(row) if mark == "X"]
    cells = [f'<rect x="{x - CELL / 2}" y="{y - CELL / 2}" width="{CELL}" height="{CELL}" rx="5" fill="#0c2418" stroke="#2f9a55" stroke-width="1.5"/>'
             for x, y in map(cell_centre, range(1, 21))]
    heads = [put(badge, cell_centre(n)[0], 24, .72, tint) for n, (badge, tint) in enumerate(BADGES, 1)]
    rows = [words(42, cell_centre(4 * n)[1] + 8, 24, n, LIME, font=MONO) for n in range(1, 6)]
    return _screen(NIGHT, *cells, *lit, *heads, *rows)


def _scores():
    rows = [words(26, 108 + 29 * i, 25, name, "#d8ffe0", "start", MONO) + words(294, 108 + 29 * i, 27, score, "#fff", "end", MONO)
            for i, (name, score) in enumerate(SCORES)]
    return sheet(320, 252, "#0b6b32", put(CUP, 35, 42, 1.1, LEMON), put(CUP, 285, 42, 1.1, LEMON), words(160, 52, 25, "HALL OF FAME", "#fff"),
                 f'<path d="M20 74h280" stroke="{LIME}" stroke-width="2"/><rect y="206" width="320" height="46" fill="{PINE}"/>', *rows,
                 words(160, 225, 16, "Beat the best by just ONE point", LEMON), words(160, 244, 16, "and the till pays out!", LEMON))


def _carpet():
    chance = random.Random(4)
    shapes = [STAR, '<path d="M-18 0a18 18 0 1 0 36 0 18 18 0 1 0-36 0h5a13 13 0 1 1 26 0 13 13 0 1 1-26 0z"/>',
              '<path d="M-24 4l12-14 12 10 12-10 12 10v6L12-3 0 7-12-3-24 10z"/>', BADGES[2][0]]
    tints = ["#c23a86", "#2b9fc0", "#c9a733", "#7a58d0"]
    return sheet(300, 300, "#231a4a", *(
        put(f'<g transform="rotate({chance.randrange(360)})">{chance.choice(shapes)}</g>', 30 + 60 * (i % 5) + chance.uniform(-9, 9),
            30 + 60 * (i // 5) + chance.uniform(-9, 9), chance.uniform(.45, .8), chance.choice(tints)) for i in range(25)))


def _marquee(badge, tint):
    return sheet(310, 95, NIGHT, *(f'<path d="M0 {y}h105M205 {y}h105" stroke="{tint}" stroke-width="{w}"/>' for y, w in [(28, 3), (47, 9), (66, 3)]),
                 put(badge, 155, 49, 2.1, tint))


def _bill(title, line, tint, badge):
    return sheet(200, 280, NIGHT, f'<circle cx="100" cy="110" r="80" fill="{tint}"/>', put(badge, 100, 112, 3, NIGHT),
                 words(100, 230, 28, title, tint), words(100, 258, 16, line))


def _digit(value):
    bars = ["M5 3h14", "M21 5v14", "M21 23v14", "M5 39h14", "M3 23v14", "M3 5v14", "M5 21h14"]
    lit = ["012345", "12", "01346", "01236", "1256", "02356", "023456", "012", "0123456", "012356"][value]
    return f'<path transform="translate({value * 30 + 3} 2)" d="{"".join(bars[int(bar)] for bar in lit)}" stroke="{LIME}" stroke-width="3.6"/>'


DIGIT_SIZE = (30, 46)
DIGITS = (300, 46, "".join(map(_digit, range(10))))
BOARD = _board()
LIT_SQUARE = (CELL, CELL, _tile(CELL / 2, CELL / 2, CELL))
FLASH = _screen("#1c7a3c", _tile(135, 130, 200))
INSERT_COIN = sheet(140, 26, "#e0261c", words(70, 20, 19, "INSERT COIN", "#fff6c8"))

DECALS = {
    "carpet": _carpet(),
    "scores": _scores(),
    **{f"marquee{n}": _marquee(*badge) for n, badge in enumerate(BADGES, 1)},
    "standby": _screen("#1a1440", '<rect x="40" y="35" width="190" height="190" rx="24" fill="none" stroke="#35407c" stroke-width="7"/>',
                       words(135, 144, 40, "DEMO", "#4c58a0", font=MONO)),
    # Beaten: the rows that the machines on the left flash, top first.
    "won": _board(["X--X", "-X-X", "X-X-", "XXXX", "-XX-"]),
    "attract": _screen(NIGHT, words(135, 58, 44, "PENDROW", LIME), *(put(badge, 66 + 46 * n, 100, .9, tint) for n, (badge, tint) in enumerate(BADGES)),
                       words(135, 160, 19, "Copy the demo,", font=MONO), words(135, 184, 19, "row by row.", font=MONO),
                       words(135, 232, 22, "WIN A KEY!", LEMON, font=MONO)),
    "pendrow": sheet(310, 95, PINE, words(155, 66, 52, "PENDROW", LIME), f'<path d="M12 14h286M12 82h286" stroke="{LEMON}" stroke-width="4" stroke-dasharray="8 6"/>'),
    "demo": sheet(976, 100, PINE, words(24, 68, 50, "PENDROW", LIME, "start"), words(640, 42, 35, "Wait for the long dark. Then:"),
                  words(640, 85, 35, "five flashes, five rows, top first", LEMON)),
    "deck": (200, 100, '<path d="M0 90 60 30h140M0 70 52 18h148" fill="none" stroke="#fff" stroke-width="4" opacity=".5"/>'),
    "prize": (100, 100, put(STAR, 50, 40, 1.7, "#c2186b") + words(50, 92, 22, "PRIZE", INK)),
    "winner": sheet(130, 150, NIGHT, put(CUP, 65, 56, 2, LEMON), words(65, 128, 26, "WINNER", PINK)),
    "tickets": sheet(35, 150, "#ffb04a", *(put(STAR, 17.5, y + 15, .5, "#b0301c") + f'<path d="M0 {y}h35" stroke="#703010" stroke-dasharray="2 2"/>'
                                           for y in range(0, 150, 30))),
    "change": sheet(250, 75, LEMON, words(125, 56, 50, "CHANGE", "#b01414")),
    "notesOnly": sheet(280, 100, "#f4f1e6", '<rect x="22" y="14" width="84" height="44" rx="3" fill="#8fcfc0" stroke="#17594d" stroke-width="2"/>',
                       words(64, 48, 32, "5", "#17594d"), '<path d="M120 32h26v-9l16 13-16 13v-9h-26z"/>',
                       *(f'<circle cx="{182 + 20 * i + 10 * row}" cy="{25 + 22 * row}" r="10" fill="#d4d4cc" stroke="#555" stroke-width="2"/>'
                         for row, count in enumerate((5, 4)) for i in range(count)),
                       words(140, 86, 18, "Change comes from within", INK)),
    "claw": sheet(296, 80, "#ffe3f2", words(148, 55, 40, "GRIN &amp; BEAR", "#c2186b")),
    "payout": sheet(150, 170, "#0b6b32", put(CUP, 75, 48, 1.8, LEMON), words(75, 108, 21, "Ring up the"), words(75, 132, 21, "winning"), words(75, 156, 21, "score")),
    "receipt": sheet(80, 85, "#f7f5ee", words(40, 20, 13, "ASTRAL", INK, font=MONO), words(40, 42, 11, "NO SALE", INK, font=MONO), words(40, 60, 11, "THANK YOU", INK, font=MONO)),
    "fiver": sheet(300, 156, "#a9dccd", '<g fill="none" stroke="#17594d"><rect x="8" y="8" width="284" height="140" stroke-width="4"/>',
                   *(f'<ellipse cx="215" cy="78" rx="56" ry="24" transform="rotate({a} 215 78)"/>' for a in range(0, 180, 15)), "</g>",
                   put(STAR, 215, 78, 1, "#17594d"), words(80, 100, 92, "5", "#17594d", font="Liberation Serif"),
                   words(80, 134, 26, "FIVE", "#17594d", font="Liberation Serif")),
    "noExit": sheet(220, 150, "#f4f1e6", words(110, 58, 40, "WINNERS", "#c2186b"), words(110, 100, 40, "ONLY", "#c2186b"), words(110, 132, 17, "past this point", INK)),
    "rink": sheet(320, 170, "#b9d4f5", '<g fill="none" stroke-width="4"><path d="M160 0v170M0 45a40 40 0 0 1 0 80M320 45a40 40 0 0 0 0 80" stroke="#d8306a"/>'
                  '<circle cx="160" cy="85" r="30" stroke="#2a56c0"/><path d="M100 0v170M220 0v170" stroke="#2a56c0"/></g>'),
    "bill1": _bill("MOON MOLE", "Dig the dark side", CYAN, BADGES[3][0]),
    "bill2": _bill("STAR BARGE", "Slow and deadly", PINK, STAR),
    "ledger": sheet(200, 150, "#e8eef0", '<path stroke="#789" d="' + "".join(f"M0 {y}h200" for y in range(10, 150, 12)) + 'M40 0v150M100 0v150M150 0v150"/>'),
}
