"""The hospital's lettered and plotted drawings, as (width, height, SVG body). The clues are worked out from the answers."""

import math

SANS = 'font-family="Liberation Sans" font-weight="bold" text-anchor="middle"'
NAVY, GREEN, CREAM = "#1f2e5c", "#5cf08a", "#efead6"

ROTA = ["SAM", "SIA", "PAM", "TAY", "TOM", "TIA"]
ROTA_STOPS = [0, 58, 116, 180, 241, 299]
WINDOW_LEAD = 80  # degrees from the plate's pointer to its window
DECOYS = [("TIM", "PAT"), ("SAL", "TOM"), ("TIA", "SAM"), ("PAT", "SIA"), ("PAM", "SAL"), ("TAY", "TIM")]

PULSE = [2, 5, 1, 3, 2, 4]  # the line that each beat reaches, from the top
SAFE_LETTERS = "NKHUTAYO"
DEPARTMENTS = ["OPERATING THEATRES", "STAFF CANTEEN", "ADULT KIDNEY CLINIC", "BLOOD DONOR UNIT"]

MOON = '<path d="M4-11A11 11 0 1 0 11 4A9 9 0 0 1 4-11Z" fill="#f3d66b"/>'
HEART = '<path d="M0 10C-17-2-7-15 0-6C7-15 17-2 0 10Z"/>'


def text(words, x, y, size, fill, more=""):
    """Centred on its place both ways."""
    return f'<text x="{x}" y="{y + size * 0.35}" font-size="{size}" fill="{fill}" {SANS} {more}>{words}</text>'


def moon():
    return 30, 30, f'<g transform="translate(15 15)">{MOON}</g>'


def rota_title():
    moons = "".join(f'<g transform="translate({x} 30) scale(1.7)">{MOON}</g>' for x in (45, 475))
    return 520, 60, f'<rect width="520" height="60" rx="8" fill="{NAVY}"/>{moons}' + text("NIGHT ROTA", 260, 30, 38, CREAM)


def rota_wheel():
    def spoke(name, degrees):
        upright = 90 if degrees % 360 > 180 else -90
        return f'<g transform="rotate({degrees}) translate(0 -108) rotate({upright})">{text(name, 0, 0, 26, "#1a1d22")}</g>'

    body = f'<circle r="200" fill="{NAVY}"/><circle r="162" fill="{CREAM}"/><circle r="52" fill="{NAVY}"/>'
    body += text("NIGHT", 0, -24, 19, CREAM) + text("ROTA", 0, 25, 19, CREAM)
    for number, (stop, name, (before, after)) in enumerate(zip(ROTA_STOPS, ROTA, DECOYS), 1):
        angle = math.radians(stop)
        body += text(number, 184 * math.sin(angle), -184 * math.cos(angle), 29, CREAM)
        body += f'<g transform="rotate({stop + 30}) translate(0 -181) scale(.8)">{MOON}</g>'
        window = stop + WINDOW_LEAD
        body += spoke(before, window - 20) + spoke(name, window) + spoke(after, window + 20)
    return 400, 400, f'<g transform="translate(200 200)">{body}</g>'


def pulse_title():
    return 300, 40, (f'<rect width="300" height="40" rx="6" fill="#12382b"/><g transform="translate(28 21) scale(1.3)" '
                     f'fill="{GREEN}">{HEART}</g>' + text("PULSE", 105, 20, 27, CREAM) +
                     f'<path d="M160 26h34l7-18 8 26 6-8h24l7-14 8 22 6-8h26" fill="none" stroke="{GREEN}" stroke-width="3"/>')


def _graticule(colour):
    lines = "".join(f'<path d="M8 {line * 30}H262" stroke="{colour}" stroke-width="1.6"/>' for line in range(1, 6))
    return f'<rect width="270" height="200" fill="#04120c"/>{lines}'


def standby():
    return 270, 200, _graticule("#0d3020") + text("INSERT STAFF ID", 135, 105, 20, "#3fbf6c")


def trace():
    path, beats = "M4 178", ""
    for beat, line in enumerate(PULSE):
        x, y = 32 + beat * 42, line * 30
        path += f"H{x - 12}l3 4L{x} {y}L{x + 7} 187l3-9"
        beats += f'<rect x="{x - 10}" y="{y - 7}" width="20" height="14" rx="3" fill="#e6ffe9"/>'
    stroke = f'<path d="{path}H266" fill="none" stroke="{GREEN}" stroke-linejoin="round"'
    return 270, 200, f'{_graticule("#2b8a52")}{stroke} stroke-width="7" opacity=".2"/>{stroke} stroke-width="2.4"/>{beats}'


def directions():
    """Each letter has a cell of its own, 44 by 90, to match the grille's windows."""
    body = f'<rect width="980" height="460" fill="{CREAM}"/><rect width="980" height="68" fill="#1f6b5a"/>'
    body += text("ALL DEPARTMENTS", 490, 35, 40, CREAM, 'letter-spacing="6"')
    for line, name in enumerate(DEPARTMENTS):
        y = 118 + line * 90
        body += "".join(text(letter, 72 + column * 44, y, 50, "#16211f") for column, letter in enumerate(name))
        body += f'<path transform="translate(932 {y}) rotate({line % 2 * 180})" d="M-22-7H0V-20L24 0L0 20V7H-22Z" fill="#1f6b5a"/>'
        body += f'<path d="M30 {y + 45}H950" stroke="#1f6b5a" stroke-width="2"/>' * (line < 3)
    return 980, 460, body


def readout_letters():
    """The sheet of the keypad's display: frame n is the letter of key n."""
    return 288, 48, "".join(text(letter, 18 + key * 36, 24, 38, GREEN) for key, letter in enumerate(SAFE_LETTERS))


def eye_chart():
    rows = ["I", "C U", "R O K", "G E T W", "E L L S O O N"]
    body = "".join(text(row, 85, y, size, "#15181a") for row, y, size in zip(rows, (48, 110, 160, 200, 232), (72, 48, 34, 24, 15)))
    return 170, 260, f'<rect width="170" height="260" fill="{CREAM}"/>{body}'


DECALS = {"moon": moon, "rota-title": rota_title, "rota-wheel": rota_wheel, "pulse-title": pulse_title,
          "standby": standby, "trace": trace, "directions": directions, "eye-chart": eye_chart}
