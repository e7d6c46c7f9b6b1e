"""The office's screens, charts and signs. Each is (width, height, SVG)."""

import math

INK, PAPER, NAVY, AMBER, PHOSPHOR, VIOLET = "#20242c", "#f1efe4", "#17336b", "#ffb840", "#8dfaa4", "#e3c8ff"
SCREEN = 360, 270

# The lights stand in nine columns, and are numbered down each in turn.
COLUMNS = 1, 2, 3, 4, 5, 4, 3, 2, 1
LATTICE = [(column - 4, row - (count - 1) / 2) for column, count in enumerate(COLUMNS) for row in range(count)]
CAREER = 1, 2, 5, 9, 14, 13, 17, 21, 23, 25

PIES = {"JAN": 4, "FEB": 3, "MAR": 2, "APR": 1, "MAY": 2, "JUN": 4, "JUL": 3}
HOURS = {"JAN": 12, "MAR": 6, "APR": 3, "JUL": 9}
BUDGET = 400  # pounds a month: a whole pie of the bar's chart
STAFF = "janet", "mark", "julie", "april"
DRINKS = {"cola": ("COLA", "full sugar", "#b8231d"), "1up": ("1up", "lemon &amp; lime", "#1f8a3c"),
          "orange": ("ZEST", "orange", "#dd7411"), "water": ("DAMP", "still water", "#2779b8"),
          "lager": ("LAGER", "5% alcohol", "#94701a"), "dietCola": ("DIET", "cola, no sugar", "#666a75")}
MENUS = {"options": {"delete": "Delete everything", "print": "Print", "printSettings": "Print settings", "exit": "Log off"},
         "printSettings": {"colour": "Colour ink", "uv": "UV ink", "options": "Back"}}


def text(x, y, size, words, fill=INK, font="Liberation Sans", anchor="middle"):
    return (f'<text x="{x}" y="{y}" font-size="{size}" font-family="{font}" font-weight="bold" text-anchor="{anchor}" '
            f'fill="{fill}">{words}</text>')


def block(x, y, width, height, fill, radius=0, more=""):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{fill}" {more}/>'


def disc(x, y, radius, fill, more=""):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}" {more}/>'


def line(path, colour, width):
    return f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


def at(x, y, body, scale=1, turn=0):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{body}</g>'


def bearing(hours, radius):
    return round(radius * math.sin(hours * math.pi / 6), 2), round(-radius * math.cos(hours * math.pi / 6), 2)


def moon(fill):
    """The emblem of overtime."""
    return f'<path d="M3-10A10.4 10.4 0 1 0 10 4A8.6 8.6 0 0 1 3-10" fill="{fill}"/>'


def star(fill):
    points = " ".join("{},{}".format(*bearing(i * 1.2, 4.4 if i % 2 else 10)) for i in range(10))
    return f'<polygon points="{points}" fill="{fill}"/>'


def mug(fill):
    return block(-7, -6, 11, 13, fill, 2) + line("M4-3h2a3 3 0 0 1 0 6h-2", fill, 1.8)


def pie(hours, radius, fill, rest):
    x, y = bearing(min(hours, 11.99), radius)
    return disc(0, 0, radius, rest) + f'<path d="M0 0V{-radius}A{radius} {radius} 0 {int(hours > 6)} 1 {x} {y}Z" fill="{fill}"/>'


def ticks(inner, outer, colour, width):
    return "".join(line("M{} {}L{} {}".format(*bearing(i, inner), *bearing(i, outer)), colour, width) for i in range(12))


def brand(fill):
    """The vending machine's mark."""
    return line("M-44-9l3 20h11l3-20zM-35-9l3-9h6", fill, 2.4) + text(12, 9, 25, "GULP", fill)


# The clocks

def clock_face(month):
    numerals = "".join(text(bearing(i, 69)[0], bearing(i, 69)[1] + 7, 19, i) for i in range(1, 13))
    return 200, 200, at(100, 100, disc(0, 0, 100, PAPER) + ticks(85, 93, INK, 3) + numerals
                        + text(0, 36, 17, month.upper(), NAVY) + at(0, -32, pie(4, 11, NAVY, "#b9c6de")))


def clock_hand(dial):
    return dial, dial, at(dial / 2, dial / 2, f'<path d="M-4 14L-5-40L-11-38L0-62L11-38L5-40L4 14Z" fill="#a31d18" stroke="{INK}"/>'
                        + disc(0, 0, 8, INK) + disc(0, 0, 3, "#c9b37a"), dial / 200)


# The career path

def places(across, down):
    return [(x * across, y * down) for x, y in LATTICE]


def lattice(across, down, colour, width):
    points = places(across, down)
    return "".join(line(f"M{a[0]} {a[1]}L{b[0]} {b[1]}", colour, width)
                   for a in points for b in points if a < b and math.dist(a, b) < max(down, across) * 1.2)


def box_lid():
    gold = "#d9bc72"
    return 400, 260, block(0, 0, 400, 260, "#1d2738", 6) + block(6, 6, 388, 248, "none", 4, f'stroke="{gold}" stroke-width="1.5"') + at(
        200, 130, lattice(40, 46, "#8d8159", 1.6) + text(-130, -90, 21, "CAREER", gold, "EB Garamond")
        + text(130, -90, 21, "PATH", gold, "EB Garamond") + at(-160, -30, mug(gold), 1.2) + at(160, -30, star(gold), 1.2)
        + text(-160, 31, 10, "START", gold))


def light():
    return 60, 60, ('<radialGradient id="g"><stop offset=".42" stop-color="#fffdf0"/><stop offset=".58" stop-color="#ffd85e"/>'
                    '<stop offset=".66" stop-color="#ffb020" stop-opacity=".7"/><stop offset="1" stop-color="#ffb020" '
                    'stop-opacity="0"/></radialGradient>' + disc(30, 30, 30, "url(#g)"))


def scrap(third):
    """A third of the torn plan, from the left."""
    points = places(40, 37)
    route = "M" + "L".join("{} {}".format(*points[index - 1]) for index in CAREER)
    plan = (block(-190, -120, 380, 220, PAPER) + text(0, -90, 34, "MY CAREER PATH", NAVY, "EB Garamond")
            + lattice(40, 37, "#a5a49d", 1) + line(route, "#a31d18", 5)
            + "".join(disc(x, y, 7, "#a31d18" if index in CAREER else PAPER, f'stroke="{INK}" stroke-width="1.8"')
                      for index, (x, y) in enumerate(points, 1))
            + at(-160, -24, mug(INK), 1.4) + at(160, -24, star(INK), 1.4))

    def edge(number):
        tear = number in (1, 2)
        x = (-190, -60, 60, 190)[number]
        return [(x + tear * round(5 * math.sin(y * number * 0.11) + 3 * math.sin(y * 1.7), 1), y) for y in range(-120, 101, 10)]

    outline = " ".join(f"{x},{y}" for x, y in edge(third) + edge(third + 1)[::-1])
    return 150, 220, at(75 - (third - 1) * 122, 120, f'<clipPath id="c"><polygon points="{outline}"/></clipPath>'
                                                     f'<g clip-path="url(#c)">{plan}</g>')


# The computers

def screen(ground, body):
    shade = ('<pattern id="s" width="3" height="3" patternUnits="userSpaceOnUse"><rect width="3" height="1" opacity=".07"/></pattern>'
             '<radialGradient id="v" r=".75"><stop offset=".55" stop-opacity="0"/><stop offset="1" stop-opacity=".45"/></radialGradient>')
    return *SCREEN, block(0, 0, *SCREEN, ground) + body + shade + block(0, 0, *SCREEN, "url(#s)") + block(0, 0, *SCREEN, "url(#v)")


def floppy():
    return block(-30, -30, 60, 60, "#dfe6f5", 4) + block(-16, -30, 32, 20, "#7f8fb3") + block(6, -27, 6, 14, NAVY) + block(-21, 0, 42, 27, NAVY, 2)


def insert_disk():
    return screen("#1c3f8f", at(180, 108, floppy(), 1.3) + text(180, 195, 26, "INSERT DISK", "#fff", "Liberation Mono"))


def chart(title, emblem, body, other):
    return screen("#e4e8e6", block(0, 0, 360, 38, NAVY) + at(28, 20, emblem) + text(48, 27, 18, title, "#fff", anchor="start") + body
                  + block(240, 226, 106, 26, "#c3cad2", 3, f'stroke="{NAVY}" stroke-width="1.5"') + text(293, 244, 14, other + " ▸", NAVY))


def bar_chart():
    body = "".join(line(f"M44 {196 - n * 34}H340", "#aab2b8", 1) + text(32, 201 - n * 34, 14, n) for n in range(5))
    for column, (month, count) in enumerate(PIES.items()):
        x = 68 + column * 42
        body += text(x, 214, 14, month) + "".join(block(x - 15, 164 - n * 34, 30, 30, "#e39a1c", 3, f'stroke="{INK}"') for n in range(count))
    return chart("Pies eaten on overtime", moon(AMBER), body, "Pie chart")


def pie_chart():
    body = ""
    for column, (month, hours) in enumerate(HOURS.items()):
        body += at(51 + column * 86, 116, pie(hours, 33, NAVY, "#b9c6de") + ticks(36, 40, INK, 1.6)
                   + line("M0 0L{} {}".format(*bearing(hours, 32)), "#fff", 6) + line("M0 0L{} {}".format(*bearing(hours, 32)), "#a31d18", 3)
                   + text(0, 64, 17, month) + text(0, 83, 15, f"£{hours * BUDGET // 12}", "#555"))
    body += text(16, 244, 13, f"Whole pie: £{BUDGET}", "#555", anchor="start")
    return chart("Spent at the bar each month", pie(4, 11, "#fff", "#7f96c4"), body, "Bar chart")


def menu_row(row):
    return 104 + row * 38


def terminal(heading, body=""):
    return screen("#07180f", text(180, 38, 21, heading, PHOSPHOR, "Liberation Mono") + line("M24 72H336", PHOSPHOR, 1.5)
                  + text(180, 60, 13, "DRINKS.DOC (secret: print to read)", "#5fbf77", "Liberation Mono") + body)


def message(*lines):
    return "".join(text(180, 150 + row * 28, 19, words, PHOSPHOR, "Liberation Mono") for row, words in enumerate(lines))


def terminal_screens():
    def menu(name):
        return "".join(text(84, menu_row(row) + 7, 20, words, PHOSPHOR, "Liberation Mono", "start") for row, words in enumerate(MENUS[name].values()))

    return {"options": terminal("OPTIONS", menu("options")), "printSettings": terminal("PRINT SETTINGS", menu("printSettings")),
            "noDelete": terminal("ACCESS DENIED", message("Some things cannot", "be deleted.")),
            "printing": terminal("PLEASE WAIT", message("Sending to printer...")),
            "printingComplete": terminal("JOB SENT", message("Check the printer", "for paper."))}


def printed_screen():
    """The job sent, as it reads once a sheet has gone through."""
    return terminal("JOB SENT", message("Your sheet is in", "the printer's tray."))


def arrow():
    return 20, 20, f'<path d="M2 2L18 10L2 18Z" fill="{PHOSPHOR}"/>'


def button_area():
    return 250, 32, block(0, 0, 250, 32, PHOSPHOR, 3, 'opacity=".09"')


# The printer and what it prints

def ink_levels():
    gauges = "".join(text(14, y + 13, 15, name, "#1c2a18", "Liberation Mono", "start") + block(78, y, 128, 16, "none", 0, 'stroke="#1c2a18" stroke-width="2"')
                     + "".join(block(81 + n * 12.4, y + 3, 10, 10, "#1c2a18") for n in range(level))
                     for y, name, level in ((14, "COLOUR", 1), (40, "UV", 10)))
    return 220, 100, block(0, 0, 220, 100, "#9fbf86") + gauges


def load_paper():
    return 192, 24, block(0, 0, 192, 24, "#1c2a18") + text(96, 18, 17, "LOAD PAPER", "#b9d6a0", "Liberation Mono")


def drinks_sheet():
    week = {"Mon": "Needed alcohol.", "Tue": "Never mind the sugar.", "Wed": "Two fruits: very healthy.", "Thu": "Same again.",
            "Fri": "As Tuesday, without the guilt."}
    body = at(62, 30, brand("#d8fff4")) + text(200, 38, 19, "My week in cans", "#d8fff4", "Comic Neue") + line("M18 52H279", "#d8fff4", 1.2)
    for row, (day, words) in enumerate(week.items()):
        body += text(20, 80 + row * 27, 16, day, "#fff", anchor="start") + text(64, 80 + row * 27, 16, words, "#d8fff4", "Comic Neue", "start")
    return 297, 210, (block(0, 0, 297, 210, "#43308c") + '<filter id="b"><feGaussianBlur stdDeviation="2.2"/></filter>'
                      f'<g filter="url(#b)" opacity=".6">{body}</g>' + body)


def sheet_icon(is_printed):
    traces = "".join(line(f"M14 {24 + row * 11}h{40 - row * 13 % 17}", VIOLET, 3) for row in range(6))
    return 70, 96, ('<path d="M2 2H52L68 18V94H2Z" fill="#fafaf6" stroke="#b5b5ae"/><path d="M52 2V18H68Z" fill="#d6d6cf"/>'
                    + traces * is_printed)


# The overtime board and the vending machine

def overtime_board():
    body = block(0, 0, 860, 560, "#22303f", 10) + at(190, 58, moon(AMBER), 2.6) + text(430, 80, 62, "OVERTIME", AMBER)
    for column, person in enumerate(STAFF):
        x, name = 100 + column * 140, person.upper()
        body += "".join(block(x - 48, 285 - n * 58, 96, 50, "#0d131a", 6, 'stroke="#55677a" stroke-width="2"') for n in range(4))
        body += block(x - 62, 350, 124, 46, PAPER, 4) + text(x, 384, 31, f'{name[:3]}<tspan fill="#777" font-size="25">{person[3:]}</tspan>')
    return 860, 560, body + text(730, 420, 24, "BONUS", "#c8d2dc") + text(730, 450, 19, "for honest figures", "#8fa0b1")


def overtime_bar():
    return 96, 50, block(0, 0, 96, 50, "#ffa81e", 6) + block(6, 6, 84, 38, "#ffd27a", 4)


def drink_tile(drink):
    name, small_print, colour = DRINKS[drink]
    return 210, 250, (block(0, 0, 210, 250, "#f3f1e6", 10) + block(58, 14, 94, 176, "#aab0b6", 12) + block(52, 26, 106, 152, colour, 8)
                      + line("M56 150Q90 122 108 146T154 136", "#fff", 6) + block(62, 26, 12, 152, "#fff", 0, 'opacity=".22"')
                      + text(105, 100, 29 if len(name) > 3 else 46, name, "#fff") + text(105, 229, 28, small_print))


def tile_off():
    return 210, 250, block(0, 0, 210, 250, "#000", 10, 'opacity=".55"')


def tile_down():
    return 210, 250, block(5, 5, 200, 240, "none", 8, f'stroke="{AMBER}" stroke-width="10"')


def credit(words):
    return 150, 70, block(0, 0, 150, 70, "#160807") + text(75, 49, 42, words, "#ff6a4a", "Liberation Mono")


def vending_sign():
    return 300, 60, block(0, 0, 300, 60, "#c3281f") + line("M0 50Q75 30 150 52T300 44", "#e8705f", 5) + at(150, 30, brand("#fff"), 1.6)


def vending_skirt():
    bubbles = "".join(disc(20 + i * 47 % 270, 15 + i * 71 % 170, 4 + i * 5 % 13, "none", 'stroke="#e8705f" stroke-width="2.5"') for i in range(22))
    return 300, 200, block(0, 0, 300, 200, "#a11f19") + bubbles + text(150, 112, 30, "Swallow it.", "#fff", "Comic Neue")


def tariff():
    return 150, 150, block(0, 0, 150, 150, PAPER, 6) + text(75, 52, 44, "£1") + text(75, 92, 27, "for five") + text(75, 130, 27, "50p only", "#a31d18")


# The rest of the room

def poster(heading, slogan, sky):
    return 200, 280, (block(0, 0, 200, 280, "#111") + block(14, 14, 172, 180, sky) + disc(140, 62, 20, "#ffe9b0")
                      + '<path d="M14 194V150L62 84L96 132L122 106L186 170V194Z" fill="#2b3a4e"/><path d="M62 84L77 106L63 101L49 103Z" fill="#fff"/>'
                      + text(100, 232, 28, heading, "#fff", "EB Garamond") + text(100, 258, 13, slogan, "#ccc", "EB Garamond"))


def city():
    body = ('<linearGradient id="n" x2="0" y2="1"><stop stop-color="#101a3c"/><stop offset="1" stop-color="#5a4a78"/></linearGradient>'
            + block(0, 0, 400, 220, "url(#n)"))
    for tower in range(11):
        x, top = tower * 38, 60 + tower * 53 % 90
        body += block(x, top, 34, 220, "#0b1022") + "".join(
            block(x + 4 + n % 3 * 10, top + 6 + n // 3 * 12, 6, 6, "#ffd88a") for n in range(42) if (n * n + tower * 7) % 5 < 2)
    return 400, 220, body


def sales():
    return 300, 200, (block(0, 0, 300, 200, "#f4f6f6") + line("M30 40V170H280", INK, 2.5) + line("M36 70L80 56L120 96L160 84L210 140L266 162", "#b8231d", 4)
                      + text(170, 32, 22, "Morale, Q4", NAVY, "Comic Neue"))


def daubs():
    """A wall that is half painted."""
    strokes = "".join(line(f"M{14 + i * 21} 246L{20 + i * 21} {24 + i * 37 % 46 + i * i}", "#5f7f9a", 26) for i in range(8))
    return 400, 250, (strokes + line("M280 150C215 105 245 55 280 92C315 55 345 105 280 150", "#5f7f9a", 9)
                      + text(280, 186, 30, "B + M", "#5f7f9a", "Comic Neue"))
