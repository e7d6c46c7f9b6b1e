"""What is flat in the bar. Each function returns the width, height and body of a drawing."""

import math

from alley.drawings import grime, stroke, text

HAND = 'font-family="Comic Neue" font-weight="bold"'
SCRIPT = 'font-family="Dancing Script" font-weight="bold"'
SERIF = 'font-family="EB Garamond" font-weight="bold"'
CHALK = "#eeeadc"


def _polar(radius, degrees):
    return 100 + radius * math.sin(math.radians(degrees)), 100 - radius * math.cos(math.radians(degrees))


def _wedge(radius, sector, fill):
    (x1, y1), (x2, y2) = _polar(radius, sector * 45 - 22.5), _polar(radius, sector * 45 + 22.5)
    return f'<path d="M100 100L{x1} {y1}A{radius} {radius} 0 0 1 {x2} {y2}Z" fill="{fill}" stroke="#aaa" stroke-width=".6"/>'


def dartboard(scores=()):
    """Eight beds, numbered clockwise from the top."""
    body = '<circle cx="100" cy="100" r="100" fill="#17171a"/>'
    for sector in range(8):
        bed, ring = (("#1d1d20", "#b8241e"), ("#e2d3a8", "#1f7a45"))[sector % 2]
        body += "".join(_wedge(radius, sector, fill) for radius, fill in ((74, ring), (68, bed), (45, ring), (39, bed)))
    for sector, score in enumerate(scores):
        x, y = _polar(87, sector * 45)
        body += text(x, y + 7, 19, score, "#f4f0e2")
    return 200, 200, body + '<circle cx="100" cy="100" r="11" fill="#1f7a45"/><circle cx="100" cy="100" r="5" fill="#b8241e"/>'


def slate(throws):
    body = '<rect width="150" height="240" fill="#27302c"/>' + grime(150, 240, 0.3)
    body += text(75, 26, 19, "WINNER PICKS", CHALK, HAND) + text(75, 47, 19, "THE SONG", CHALK, HAND)
    body += stroke("M12 57L138 55", CHALK, 1.5)
    for row, (ordinal, score) in enumerate(zip(("1st", "2nd", "3rd", "4th", "5th", "6th"), throws)):
        body += text(48, 84 + row * 28, 15, f"{ordinal} dart", "#b9c4b8", HAND) + text(112, 86 + row * 28, 27, score, CHALK, HAND)
    return 150, 240, body


def _stave(left, right, bottom, gap, notes, ink):
    """Notes are (x, key); key 3 sits on the bottom line."""
    body = stroke("".join(f"M{left} {bottom - line * gap}H{right}" for line in range(5)), ink, gap / 11)
    for x, key in notes:
        y = bottom - (key - 3) * gap / 2
        ledgers = [1] if key == 1 else range(13, key + 1, 2)
        body += stroke("".join(f"M{x - gap} {bottom - (each - 3) * gap / 2}h{2 * gap}" for each in ledgers), ink, gap / 11)
        body += f'<ellipse cx="{x}" cy="{y}" rx="{gap * 0.62}" ry="{gap * 0.45}" fill="{ink}"/>'
        body += stroke(f"M{x + gap * 0.56} {y}v{-2.5 * gap}" if key < 7 else f"M{x - gap * 0.56} {y}v{2.5 * gap}", ink, gap / 8)
    return body


def mirror_writing(tune):
    body = text(165, 46, 38, "Our song", CHALK, SCRIPT)
    body += _stave(20, 310, 156, 20, [(62 + 52 * beat, key) for beat, key in enumerate(tune)], CHALK)
    return 330, 200, body + stroke("M130 182H200M191 176L200 182L191 188", CHALK, 2.5)


def learners_card(keys):
    """Stands behind the keyboard, with each key's note above it."""
    ink = "#231a12"
    body = '<rect width="450" height="110" fill="#e4d8b4"/>' + grime(450, 110, 0.2)
    body += _stave(4, 446, 74, 11, [(30 * key - 15, key) for key in keys], ink)
    body += "".join(text(30 * key - 15, 106, 13, "CDEFGAB"[(key - 1) % 7], "#8a2018") for key in keys)
    return 450, 110, body + text(110, 19, 14, "Anyone Can Play! Book One", "#8a2018", SERIF)


def glow(tint, inner=0.45):
    return 60, 60, (f'<radialGradient id="g"><stop stop-color="#fff"/><stop offset="{inner}" stop-color="{tint}"/>'
                    f'<stop offset="1" stop-color="{tint}" stop-opacity="0"/></radialGradient><circle cx="30" cy="30" r="30" fill="url(#g)"/>')


def pressed_key():
    return 30, 40, ('<linearGradient id="g" x2="0" y2="1"><stop stop-color="#e8952a" stop-opacity="0"/>'
                    '<stop offset="1" stop-color="#e8952a" stop-opacity=".85"/></linearGradient><rect x="1" width="28" height="40" fill="url(#g)"/>')


def halo():
    return 72, 72, ('<radialGradient id="g"><stop offset=".55" stop-color="#ffe9a0" stop-opacity="0"/><stop offset=".7" stop-color="#fff6d0"/>'
                    '<stop offset="1" stop-color="#ffc94a" stop-opacity="0"/></radialGradient><circle cx="36" cy="36" r="36" fill="url(#g)"/>')


def maze_back():
    body = '<rect width="290" height="293" fill="#d6c08e"/>'
    body += "".join(f'<path d="M145 150L{145 + 300 * math.cos(a * math.pi / 12)} {150 + 300 * math.sin(a * math.pi / 12)}L'
                    f'{145 + 300 * math.cos((a + 1) * math.pi / 12)} {150 + 300 * math.sin((a + 1) * math.pi / 12)}Z" fill="#c9ab70"/>'
                    for a in range(0, 24, 2))
    body += text(222, 52, 21, "THERE ARE", "#8a2018", SERIF) + text(222, 76, 22, "NO SHORT", "#8a2018", SERIF)
    body += text(222, 100, 24, "CUTS", "#8a2018", SERIF)
    return 290, 293, body + grime(290, 293, 0.3)


def song_list():
    titles = ("Working Late Again", "Table For One", "Ring On The Linen", "One For The Road")
    body = '<rect width="240" height="44" fill="#2a1810"/>'
    for number, title in enumerate(titles):
        x, y = number % 2 * 120, number // 2 * 22
        body += f'<rect x="{x + 2}" y="{y + 2}" width="116" height="18" rx="2" fill="#f0e2bc"/>' + text(x + 60, y + 15, 11, title, "#8a2018")
    return 240, 44, body


def advert(paper, ink, name, slogan):
    glass = "M32 44H68L63 106H37Z"
    body = f'<rect width="100" height="140" fill="{paper}"/><path d="{glass}" fill="#2a160a"/>' + stroke(glass, ink, 2)
    body += '<rect x="30" y="38" width="40" height="13" rx="6" fill="#f4ecd4"/>'
    return 100, 140, body + text(50, 26, 18, name, ink, SERIF) + text(50, 127, 11, slogan, ink, SERIF) + grime(100, 140, 0.3)
