"""The underpass's lettered and painted drawings, as (width, height, SVG body)."""

from lettering import caption, emblem

SERIF = "EB Garamond"
MARKER = "Comic Neue"
WHITE, PLUM, BLUE, INK, LIT = "#f4f1e6", "#4b1d52", "#173f8f", "#17151a", "#ffe98a"

# The board's words in reading order. Each is another backwards, and neither its place nor its look tells which.
WORDS = ["star", "deer", "ten", "pots", "reward", "ampersand", "rats", "drawer", "net", "stop", "reed", "dna"]
MIRRORED = ["REED", "AND", "STAR", "DRAWER", "STOP", "TEN"]
BOARD, TILE = (700, 450), (118, 72)

HAND_MIRROR = ('<g transform="rotate(25)" fill="none" stroke-width="2.6" stroke-linecap="round"><ellipse cy="-5" rx="8" ry="10"/>'
               '<path d="M0 5V16" stroke-width="4"/><path d="M-3-4L2-10M0-1L4-6" stroke-width="1.4"/></g>')
SPEAKER = ('<path d="M-13-5H-7L1-12V12L-7 5H-13Z"/>'
           '<path d="M5-5Q9 0 5 5M9-10Q17 0 9 10" fill="none" stroke-width="2.4" stroke-linecap="round"/>')


def roughened(body, amount, grain=0.04):
    return (f'<filter id="r" x="-20%" y="-20%" width="140%" height="140%"><feTurbulence baseFrequency="{grain}" numOctaves="4" '
            f'type="fractalNoise"/><feDisplacementMap in="SourceGraphic" scale="{amount}"/></filter><g filter="url(#r)">{body}</g>')


def tile_centre(number):
    return 84 + number % 4 * 128, 176 + number // 4 * 82


def tile(word, is_lit):
    width, height = TILE
    fill, ink = (LIT, INK) if is_lit else ("#2a1230", "#d9c4de")
    face = f'<rect x="2" y="2" width="{width - 4}" height="{height - 4}" rx="9" fill="{fill}" stroke="#e0b9e6" stroke-width="3"/>'
    label, size = ("&amp;", 42) if word == "ampersand" else (word.upper(), 23 if len(word) > 4 else 31)
    return width, height, face + caption(label, width / 2, height / 2, size, ink)


def advert():
    body = (f'<linearGradient id="g" x2="1" y2="1"><stop stop-color="#7a3485"/><stop offset="1" stop-color="{PLUM}"/></linearGradient>'
            '<rect width="700" height="450" fill="url(#g)"/><path d="M420 0h90L190 450h-90zM530 0h25L235 450h-25z" fill="#fff" opacity=".06"/>')
    body += emblem(HAND_MIRROR, 70, 68, 3, LIT) + caption("HINDSIGHT MIRRORS", 385, 52, 50, WHITE, SERIF)
    body += caption("On reflection, six of these are right.", 385, 102, 29, LIT, SERIF)
    for number, word in enumerate(WORDS):
        x, y = tile_centre(number)
        body += f'<g transform="translate({x - TILE[0] / 2} {y - TILE[1] / 2})">{tile(word, False)[2]}</g>'
    return *BOARD, body + caption("WIN A KEY!", 612, 160, 23, LIT) + caption("See where you went wrong", 276, 412, 24, "#d9c4de", SERIF)


def lost_sign():
    """One word is shown with its reflection; the glass beside the other six has gone."""
    body = f'<rect width="420" height="290" fill="{PLUM}"/>' + emblem(HAND_MIRROR, 32, 27, 1.4, LIT)
    body += caption("LIGHT UP WHAT THE MIRROR SEES", 230, 26, 19, WHITE)
    body += '<rect x="214" y="50" width="190" height="228" fill="#1b151d"/>'
    body += '<path d="M214 50H404V104L372 92L330 99L286 90L240 100L226 150L214 168ZM404 278H350L392 250L404 196Z" fill="#a9c4cf"/>'
    body += '<path d="M210 50V278" stroke="#f4f1e6" stroke-width="3"/>'
    body += caption("WOLF", 112, 70, 25, "#c9aed0") + f'<rect x="256" y="54" width="106" height="32" rx="6" fill="{LIT}"/>'
    body += caption("FLOW", 309, 70, 25, INK) + '<path d="M22 91H198" stroke="#c9aed0" stroke-dasharray="5 4"/>'
    for row, word in enumerate(MIRRORED):
        body += caption(word, 112, 111 + row * 30, 25, WHITE) + caption("?", 309, 115 + row * 29, 22, "#8d7f92")
    silt = '<path d="M0 0V290H420V281H40Q10 270 12 150Z" fill="#4a3d20" opacity=".7"/>'
    return 420, 290, body + roughened(silt, 18)


def help_point():
    body = f'<rect width="440" height="90" rx="8" fill="{WHITE}"/>' + emblem(SPEAKER, 46, 45, 2.3, BLUE)
    return 440, 90, body + caption("HELP POINT 4", 258, 30, 42, BLUE) + caption("Open line from the police cells", 258, 69, 22, INK)


def prompt(lines, colour):
    return 220, 70, '<rect width="220" height="70" fill="#070b0a"/>' + "".join(
        caption(line, 110, 21 + row * 28, 21, colour) for row, line in enumerate(lines))


def tag(words, colour, outline):
    letters = (f'<g font-style="italic" stroke="{outline}" stroke-width="9" paint-order="stroke">'
               f'{caption(words, 200, 70, 640 / max(len(words), 7), colour, MARKER)}</g>')
    drips = "".join(f'<path d="M{70 + drip * 53} 92v{14 + drip * 37 % 34}" stroke="{colour}" stroke-width="2.5"/>' for drip in range(6))
    return 400, 150, roughened(f'<g opacity=".85">{drips}{letters}</g>', 7)


def stain(colour, opacity):
    drops = "".join(f'<circle cx="{30 + drop * 47 % 150}" cy="{25 + drop * 83 % 160}" r="{2 + drop % 3}"/>' for drop in range(12))
    pools = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{radius}" ry="{radius * 0.8}"/>'
                    for x, y, radius in ((100, 100, 52), (94, 96, 40), (90, 98, 24), (134, 126, 28), (140, 130, 14)))
    return 200, 200, roughened(f'<g fill="{colour}" fill-opacity="{opacity}">{pools}{drops}</g>', 26)


def streaks():
    runs = "".join(f'<rect x="{run * 37 % 290}" width="{4 + run * 7 % 17}" height="{60 + run * 53 % 140}" fill="url(#s)"/>' for run in range(22))
    return 300, 200, ('<linearGradient id="s" x2="0" y2="1"><stop stop-color="#1c160c" stop-opacity=".5"/>'
                      '<stop offset="1" stop-color="#1c160c" stop-opacity="0"/></linearGradient>' + roughened(runs, 6))


def police_tape():
    return 900, 36, f'<rect width="900" height="36" fill="{WHITE}"/>' + "".join(
        f'<rect x="{x}" width="150" height="36" fill="{BLUE}"/>' + caption("POLICE", x + 75, 18, 27, WHITE) +
        caption("KEEP OUT", x + 225, 18, 24, BLUE) for x in (0, 300, 600))


DECALS = {
    "advert": advert(), "lost-sign": lost_sign(), "help-point": help_point(), "police-tape": police_tape(), "streaks": streaks(),
    "prompt": prompt(["PRESS WHILE THE", "STATION SPEAKS"], "#6fe3a0"),
    "tag1": tag("WAKE UP", "#e9eef2", "#20306a"), "tag2": tag("COME HOME", "#e2477a", "#1a1016"), "tag3": tag("ZONK", "#58c0a8", "#10201c"),
    "blood": stain("#3c0507", 0.62), "damp": stain("#0d0b08", 0.22), "albumen": stain("#d8d2a8", 0.3),
    "plea": (200, 120, '<rect width="200" height="120" fill="#a9855a"/>' + '<g font-style="italic">' +
             caption("ANY CHANGE", 100, 40, 30, INK, MARKER) + caption("WOULD BE GOOD", 100, 80, 24, INK, MARKER) + "</g>"),
}
