"""What is flat in the alley. Each function returns the width, height and body of a drawing."""

import math
import random

# Single strokes in a square of 100, so that they serve for enamel and for neon alike.
TRADES = {
    "fish": "M10 50Q40 16 72 50Q40 84 10 50ZM72 50L90 33V67ZM29 46v1",
    "noose": "M50 6V24M42 26H58M42 35H58M42 44H58M45 48C22 66 30 92 50 92S78 66 55 48",
    "clock": "M50 12A38 38 0 0 0 50 88A38 38 0 0 0 50 12M50 26V50L68 60",
    "pen": "M50 92L28 52L38 28H62L72 52ZM50 90V54M38 28V10H62V28",
    "apple": "M50 32C28 18 10 40 20 66S42 90 50 84C58 90 70 92 80 66S72 18 50 32V14M50 22Q60 6 72 12",
    "bird": "M8 36L22 30C26 14 46 16 48 36L92 46L74 58C66 78 26 78 22 42ZM44 72V90M56 72V90M34 31v1",
    "hand": "M34 90L14 58Q16 48 24 54L32 62V22Q38 12 43 22V48V14Q49 4 55 14V48V18Q61 8 66 18V50V30Q72 22 77 30V66L68 90Z",
    "tree": "M50 8L30 36H39L22 58H34L14 80H86L66 58H78L61 36H70ZM50 80V94",
}
STONES = {
    "Rhomboid": "M32 22H98L68 78H2Z",
    "Pyramid": "M50 14L90 82H10Z",
    "Cube": "M25 25H75V75H25Z",
    "Rectangle": "M2 29H98V71H2Z",
}
OPEN_GREEN, CLOSED_RED = "#4dff9a", "#ff4d5e"
DEAD_GLASS = "#59606e"


def text(x, y, size, words, fill, more='font-family="Liberation Sans" font-weight="bold"'):
    return f'<text x="{x}" y="{y}" font-size="{size}" text-anchor="middle" fill="{fill}" {more}>{words}</text>'


def stroke(path, colour, width, more=""):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" '
            f'stroke-linejoin="round" {more}/>')


def placed(body, x, y, size):
    return f'<g transform="translate({x - size / 2} {y - size / 2}) scale({size / 100})">{body}</g>'


def grime(width, height, strength, grain=0.03):
    return (f'<filter id="grime" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" '
            f'baseFrequency="{grain} {grain / 3}" numOctaves="5"/><feColorMatrix values="0 0 0 0 .02 0 0 0 0 .015 '
            f'0 0 0 0 .01 2.4 0 0 0 -1"/></filter><rect width="{width}" height="{height}" filter="url(#grime)" '
            f'opacity="{strength}"/>')


def glowing(halo, core):
    return (f'<filter id="halo" filterUnits="userSpaceOnUse" x="-50" y="-50" width="300" height="300">'
            f'<feGaussianBlur stdDeviation="6"/></filter><g filter="url(#halo)">{halo}{halo}</g>{halo}{core}')


def brickwork():
    """A tile of 5 by 12 bricks, whose dark joints also serve as its relief."""
    dice = random.Random(3)
    body = '<rect width="1150" height="936" fill="#2e2c2b"/>'
    for row in range(12):
        for column in range(5):
            tone, red = dice.uniform(0.68, 1.15), dice.uniform(0.85, 1.1)
            fill = f"rgb({126 * tone * red:.0f},{98 * tone:.0f},{90 * tone:.0f})"
            x, y = column * 230 + row % 2 * 115 + dice.uniform(3, 8), row * 78 + dice.uniform(4, 7)
            body += "".join(f'<rect x="{x - wrap:.0f}" y="{y:.0f}" width="219" height="67" rx="7" fill="{fill}"/>'
                            for wrap in (0, 1150))
    return 1150, 936, body + grime(1150, 936, 0.45, 0.09)


def trade_sign(trade):
    return 66, 66, ('<rect x="3" y="4" width="62" height="62" rx="7" opacity=".45"/>'
                    '<rect x="1" y="1" width="62" height="62" rx="6" fill="#1d2b45"/>'
                    '<rect x="3.5" y="3.5" width="57" height="57" rx="4" fill="#ddd6bf"/>'
                    '<path d="M3.5 30V7Q4 4 7 3.500H44Z" fill="#fff" opacity=".25"/>'
                    '<path d="M55 60.500l2-5l3.5-2v4l-3 3zM3.5 14l3 3l-3 4z" fill="#3b2a20"/>'
                    '<circle cx="32" cy="6.5" r="1.5" fill="#222"/>' + placed(stroke(TRADES[trade], "#1d2b45", 7), 32, 34, 46))


def tube_place(number):
    return 48 + number % 4 * 72, 56 + number // 4 * 78


def switch_place(number):
    return 39 + number * 46, 212


def notice(word, colour):
    return text(50, 46, 19, "NOW", colour) + text(50, 67, 19, word, colour)


def neon_board(trades):
    body = '<rect width="400" height="250" fill="#1b1f2b"/><rect y="178" width="400" height="72" fill="#6f757c"/>'
    body += stroke("M304 14V166", "#343a48", 2) + grime(400, 250, 0.5)
    for number, trade in enumerate(trades):
        body += placed(stroke(TRADES[trade], "#07080c", 6, 'transform="translate(2 3)"') + stroke(TRADES[trade], DEAD_GLASS, 5),
                       *tube_place(number), 62)
        x, y = switch_place(number)
        body += text(x, y + 32, 15, number + 1, "#f5f2e6")
    body += placed(notice("OPEN", DEAD_GLASS), 351, 54, 100) + placed(notice("CLOSED", DEAD_GLASS), 351, 128, 100)
    return 400, 250, body + text(200, 191, 10, "TRADERS OF TALLOW YARD · PRESS TO ENQUIRE", "#f5f2e6")


def lit_tube(trade, colour):
    return 100, 100, placed(glowing(stroke(TRADES[trade], colour, 7), stroke(TRADES[trade], "#fff", 2.5)), 50, 50, 62)


def lit_notice(word, colour):
    return 100, 100, glowing(notice(word, colour), f'<g opacity=".6">{notice(word, "#fff")}</g>')


def lit_button(colour):
    return 44, 44, (f'<radialGradient id="g"><stop stop-color="#fff"/><stop offset=".3" stop-color="#fff"/>'
                    f'<stop offset=".55" stop-color="{colour}"/><stop offset="1" stop-color="{colour}" stop-opacity="0"/>'
                    '</radialGradient><circle cx="22" cy="22" r="22" fill="url(#g)"/>')


def cabinet_back():
    body = '<rect width="400" height="280" fill="#39485c"/>' + grime(400, 280, 0.5)
    body += '<rect x="20" y="10" width="360" height="58" rx="5" fill="#161a24"/>'
    body += text(200, 38, 26, "NOW OPEN", OPEN_GREEN) + text(200, 59, 14, "in the order of their buttons", "#e8e4d4")
    for slot, ordinal in enumerate(("1st", "2nd", "3rd", "4th")):
        x = 57.5 + slot * 95
        body += f'<rect x="{x - 41}" y="79" width="82" height="82" rx="6" fill="#222b39" stroke="#b9a66b" stroke-width="2"/>'
        body += text(x, 180, 16, ordinal, "#e8e4d4")
    return 400, 280, body


def fascia(is_broken):
    serif = 'font-family="EB Garamond" font-weight="bold"'
    body = '<rect width="460" height="76" fill="#e9d9a8"/><rect x="5" y="5" width="450" height="66" fill="none" stroke="#24463c" stroke-width="2"/>'
    body += text(230, 42, 38, "OUNCE &amp; DAUGHTER", "#24463c", serif) + text(230, 64, 17, "WEIGHTS · MEASURES · SUNDRIES", "#7a2a20", serif)
    if is_broken:
        body += '<path d="M352 8l18 14l24-12l-4 20l32 8l-28 10l8 22l-28-14l-20 16l0-22l-30-6l24-14z" fill="#0c0c10"/>'
        body += stroke("M324 44l-40 10l-26 22M352 8l-14-8M422 38l38-8M402 70l12 6M348 30l-52-16l-20-14", "#222", 1)
    return 460, 76, body + grime(460, 76, 0.5)


def gauge(heights):
    """A post between two shutters, marked where each of their five steps ends."""
    body = '<rect width="18" height="150" fill="#dcd6c2"/>'
    for step, height in enumerate(heights, 1):
        body += text(9, 155 - height, 15, step, "#15151a") + stroke(f"M0 {150 - height}h2.500M15.5 {150 - height}h3", "#b02018", 2.5)
    return 18, 150, body


def stencil(stone):
    return 100, 100, f'<path d="{STONES[stone]}" fill="#f4efdc" stroke="#15151a" stroke-width="5" stroke-linejoin="round"/>'


def dial():
    body = '<circle cx="100" cy="100" r="100" fill="#e6dfc8"/>'
    for weight in range(6):
        angle = math.radians(weight * 50 - 125)
        body += text(100 + 66 * math.sin(angle), 111 - 66 * math.cos(angle), 32, weight, "#15151a")
        body += stroke("M100 5v11", "#b02018", 5, f'transform="rotate({weight * 50 - 125} 100 100)"')
    return 200, 200, body + text(100, 164, 14, "OUNCE &amp;", "#24463c") + text(100, 180, 14, "DAUGHTER", "#24463c")


def makers_plate():
    """Says in pictures that a stone's weight is its shutter's height."""
    ink = "#231a0c"
    body = '<rect width="200" height="200" rx="6" fill="#cdb273"/>' + text(100, 28, 17, "OUNCE &amp; DAUGHTER", ink)
    body += stroke("M22 74H78M50 74V84M50 84A26 26 0 0 0 50 136A26 26 0 0 0 50 84M50 110V92M26 142H74", ink, 3)
    body += f'<path d="M34 72Q32 50 50 48T68 72Z" fill="{ink}"/>' + text(50, 130, 17, 3, ink)
    body += stroke("M88 100H112M104 92L112 100L104 108", ink, 4)
    body += stroke("M124 46H164V142H124ZM124 56H164M124 66H164M124 76H164M124 86H164", ink, 2.5) + stroke("M124 96H170", ink, 6)
    body += text(182, 103, 19, 3, ink) + text(100, 168, 16, "AS THE STONE WEIGHS,", ink) + text(100, 187, 16, "SO THE SHUTTER RISES", ink)
    return 200, 200, body + grime(200, 200, 0.25)


def gutter_wall(shift, side, offset):
    """Points along a pipe piece that carries the ball `shift` sideways, `offset` to one side of its middle."""
    points = []
    for step in range(15):
        t = step / 14
        x = shift * (3 * t * t - 2 * t ** 3)
        y = -35 * (1 - t) ** 3 - 12 * t * (1 - t) ** 2 + 12 * t * t * (1 - t) + 35 * t ** 3
        dx, dy = 6 * shift * t * (1 - t), 93 * (1 - t) ** 2 + 48 * t * (1 - t) + 93 * t * t
        reach = side * offset / math.hypot(dx, dy)
        points.append((round(x + dy * reach, 2), round(y - dx * reach, 2)))
    return points


def _band(one_edge, other_edge, paint):
    points = " ".join(f"{x + 72},{y + 38}" for x, y in one_edge + other_edge[::-1])
    return 144, 76, f'<polygon points="{points}" {paint}/>'


def gutter_body(shift, side):
    return _band(gutter_wall(shift, side, 14), gutter_wall(shift, side, 18.5), "")


def gutter_ghost(shift):
    return _band(gutter_wall(shift, -1, 17), gutter_wall(shift, 1, 17),
                 'fill="#fff" fill-opacity=".25" stroke="#fff" stroke-width="1.5" stroke-dasharray="5 3"')


def run_board(slots, rings):
    body = '<rect x="-135" y="-150" width="270" height="275" fill="#47596b"/>'
    body += "".join(f'<rect x="{x - 22}" y="{y - 32}" width="44" height="64" rx="5" fill="#354453" stroke="#8fa0ad" '
                    'stroke-dasharray="4 3"/>' for x, y in slots)
    body += "".join(f'<circle cx="{x}" cy="{y}" r="21" fill="#1c242d" stroke="#f2c53d" stroke-width="5"/>' for x, y in rings)
    body += text(0, 0, 24, "DRAIN No. 3", "#8fa0ad", 'font-family="Liberation Sans" font-weight="bold" transform="translate(100 -20) rotate(90)"')
    return 270, 275, f'<g transform="translate(135 150)">{body}</g>' + grime(270, 275, 0.45)


def run_notice():
    body = '<rect width="70" height="62" rx="3" fill="#ddd6bf"/><circle cx="35" cy="15" r="8" fill="#1c242d" stroke="#d9a514" stroke-width="3"/>'
    return 70, 62, body + "".join(text(35, 36 + 11 * row, 10.5, words, "#1d2b45") for row, words in enumerate(("THROUGH", "ALL THREE", "RINGS")))


def lit_lamp(colour):
    tint, mark = (OPEN_GREEN, "M17 22l4 5l7-10") if colour == "green" else (CLOSED_RED, "M18 18l8 8M26 18l-8 8")
    width, height, body = lit_button(tint)
    return width, height, body + stroke(mark, "#111", 2.5)


def bill(paper, ink, lines):
    body = f'<path d="M0 0H100V118L84 124L78 140H0Z" fill="{paper}"/>'
    body += "".join(text(50, 30 + 30 * row, min(26, 125 / len(line)), line, ink) for row, line in enumerate(lines))
    return 100, 140, body + grime(78, 140, 0.4)


def graffiti():
    return 200, 70, text(100, 50, 50, "go home", "#cfd6de", 'font-family="Dancing Script" font-weight="bold" opacity=".8"')
