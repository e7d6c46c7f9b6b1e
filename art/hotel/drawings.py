"""The hotel's lettered drawings, as (width, height, SVG body). The clues are worked out from the answers."""

from lettering import caption, emblem

SERIF = "EB Garamond"
HAND = "Dancing Script"
INK, CREAM, GREEN, RED, AMBER, NAVY = "#1c1a18", "#efe6cc", "#14703f", "#b3261c", "#ffb437", "#22305e"

# The lights of the cart's lock, in three rows of five, and the room that each stands for. No hotel has a room 13.
LIGHTS = [light for light in range(1, 16) if light != 6]
ROOMS = dict(zip(LIGHTS, [room for room in range(1, 16) if room != 13]))
START, DRILL, ESCAPE = 8, [3, 8, 9, 10, 5, 4], [5, 10, 9, 14, 13, 8, 7]
TELEGRAM = "Maren, you would hate this. I do. Sorry. Love, B".split()

FLAME = '<path d="M1-13C3-6 10-4 9 4A9 9 0 0 1-9 4C-9-1-6-3-5-7C-4-4-3-3-2-3C-3-7-2-10 1-13Z"/>'
RUNNER = ('<circle cx="4" cy="-11" r="3.2" stroke="none"/><path d="M2-6L-2 3L4 7L3 14M-2 3L-5 9L-12 9M-9-1L-5-6L2-6L6-1L11-1" '
          'fill="none" stroke-width="3.4" stroke-linejoin="round" stroke-linecap="round"/>')
PARCEL = ('<path d="M-13-8H13V11H-13ZM0-8V11M-13 1.5H13M0-8C-10-18-11-7 0-8C11-7 10-18 0-8" fill="none" stroke-width="2.2" '
          'stroke-linejoin="round"/>')
LIFT = '<path d="M-7-3L0-13L7-3ZM-7 3L0 13L7 3Z"/>'


def plaque(shape, words, width, colour):
    return width, 40, (f'<rect width="{width}" height="40" rx="5" fill="{colour}"/>' + emblem(shape, 24, 20, 1.1, CREAM) +
                       caption(words, width / 2 + 19, 20, 21, CREAM))


def pips(count, lit, x, y, pitch, radius, colour):
    return "".join(f'<circle cx="{x + pip * pitch}" cy="{y}" r="{radius}" fill="{colour if pip < lit else "#3a1610"}"/>'
                   for pip in range(count))


def floor_display(stop):
    """The nth room of the escape, over n of seven red lights; past the seventh, the pause before it begins again."""
    resting = stop > len(ESCAPE)
    body = '<rect width="180" height="90" fill="#120805"/>' + emblem(RUNNER, 33, 33, 1.7, "#46d684")
    body += caption("- -" if resting else ROOMS[ESCAPE[stop - 1]], 112, 33, 66, AMBER)
    return 180, 90, body + pips(7, 0 if resting else stop, 18, 76, 24, 8.5, "#ff4a36")


def evacuation():
    def place(light):
        return 52 + (light - 1) % 5 * 58, 108 + (light - 1) // 5 * 62

    body = f'<rect width="540" height="300" fill="{CREAM}"/><rect width="540" height="52" fill="{GREEN}"/>'
    body += emblem(RUNNER, 42, 26, 1.5, CREAM) + f'<g letter-spacing="3">{caption("EVACUATION ROUTE", 280, 26, 31, CREAM)}</g>'
    for light in range(1, 16):
        x, y = place(light)
        fill = "#f6cf55" if light == START else "#fbf7e8" if light in ROOMS else "#4b463e"
        body += f'<rect x="{x - 27}" y="{y - 29}" width="54" height="58" fill="{fill}" stroke="{INK}" stroke-width="2"/>'
        body += caption(ROOMS[light], x, y - 8 * (light == START), 27, INK) if light in ROOMS else emblem(LIFT, x, y, 1.4, CREAM)
    body += caption("START", place(START)[0], place(START)[1] + 17, 13, INK)
    body += caption("For your peace of mind, there is no room 13.", 168, 280, 15, INK, SERIF)

    def step(number, title, y, lines):
        heading = f'<circle cx="336" cy="{y}" r="12" fill="{GREEN}"/>' + caption(number, 336, y, 17, CREAM)
        heading += caption(title, 355, y, 18, GREEN, anchor="start")
        return heading + "".join(caption(line, 324, y + 25 + row * 19, 15, INK, anchor="start") for row, line in enumerate(lines))

    drill = " › ".join(str(ROOMS[light]) for light in DRILL)
    body += step(1, "THE DRILL", 80, [f"Go to {drill}.", "It is a dead end. Stay there", "while the alarm flashes."])
    body += step(2, "THE REAL THING", 180, ["From where the drill ended,", "go to the seven rooms that", "the lift's display calls."])
    return 540, 300, body + pips(7, 7, 332, 270, 20, 6.5, RED)


def telegram():
    body = f'<rect width="440" height="270" fill="#f1e2b4"/><rect x="6" y="6" width="428" height="258" fill="none" stroke="{NAVY}"/>'
    body += f'<rect x="6" y="6" width="428" height="42" fill="{NAVY}"/>' + emblem(PARCEL, 36, 28, 1.15, CREAM)
    body += caption("MESSAGES &amp; PARCELS", 232, 27, 22, CREAM) + caption("Ten words, charged by the letter.", 220, 63, 17, NAVY, SERIF)
    for number, word in enumerate(TELEGRAM):
        x, y = 18 + number % 5 * 81, 80 + number // 5 * 74
        body += f'<path d="M{x} {y}h80v42h-80zM{x + 52} {y + 42}v22h28v-22" fill="none" stroke="{NAVY}"/>'
        body += caption(word, x + 40, y + 20, 26, INK, HAND) + caption("letters", x + 27, y + 53, 12, NAVY)
    body += caption(len(TELEGRAM[0].strip(",")), 84, 133, 21, RED, HAND)
    return 440, 270, body + caption("Keep this form: the ten figures open your parcel box.", 220, 243, 17, NAVY, SERIF)


def bill():
    rows = "".join(f'<path d="M14 {y}h{50 + y * 7 % 30}M108 {y}h18" stroke="#6b655a" stroke-width="3"/>' for y in range(52, 150, 12))
    return 140, 200, (f'<rect width="140" height="200" fill="#f2efe4"/>{caption("GRAND ORMERY", 70, 22, 15, INK, SERIF)}{rows}'
                      f'<g transform="rotate(-14 70 160)">{caption("OVERDUE", 70, 165, 25, RED)}</g>')


def seaside():
    return 300, 200, ('<linearGradient id="s" x2="0" y2="1"><stop stop-color="#6f8f98"/><stop offset=".6" stop-color="#e3c48c"/></linearGradient>'
                      '<rect width="300" height="200" fill="url(#s)"/><circle cx="210" cy="104" r="20" fill="#f6e3b0"/>'
                      '<rect y="120" width="300" height="80" fill="#47696c"/><path d="M0 200V150Q90 150 190 200Z" fill="#b89a62"/>'
                      '<path d="M0 108H170v6H0zM120 108V94q18-20 36 0v14z" fill="#3b3028"/>' +
                      "".join(f'<path d="M{x} 112v24" stroke="#3b3028" stroke-width="3"/>' for x in range(10, 170, 15)))


def stencil():
    ink = "#241a12"
    return 300, 120, caption("PUBLIC ADDRESS", 150, 22, 32, ink) + caption("FRAGILE", 150, 64, 42, "#7e1d14") + caption("THIS WAY UP ↑", 150, 103, 24, ink)


def damp():
    return 200, 200, ('<filter id="f"><feTurbulence baseFrequency=".03" numOctaves="4" type="fractalNoise"/>'
                      '<feDisplacementMap in="SourceGraphic" scale="60"/></filter><g filter="url(#f)" fill="#3a2812" stroke="#2c1c0a" '
                      'stroke-width="3" opacity=".3"><ellipse cx="100" cy="95" rx="66" ry="70" fill-opacity=".6"/>'
                      '<ellipse cx="95" cy="85" rx="38" ry="44" fill-opacity=".5"/></g>')


def lamp(core, halo):
    """A lit lamp with its glow, 60 across."""
    return 60, 60, (f'<radialGradient id="g"><stop stop-color="#fffbe6"/><stop offset=".42" stop-color="{core}"/>'
                    f'<stop offset=".52" stop-color="{halo}" stop-opacity=".55"/><stop offset="1" stop-color="{halo}" stop-opacity="0"/>'
                    '</radialGradient><circle cx="30" cy="30" r="30" fill="url(#g)"/>')


DECALS = {
    "fire-code": plaque(FLAME, "FIRE CODE", 170, RED),
    "route-title": plaque(RUNNER, "EVACUATION ROUTE", 280, GREEN),
    "parcel-title": plaque(PARCEL, "MESSAGES &amp; PARCELS", 300, NAVY),
    "lift-mark": (30, 30, emblem(LIFT, 15, 15, 1, CREAM)),
    "evacuation": evacuation(), "telegram": telegram(), "bill": bill(), "seaside": seaside(), "stencil": stencil(), "damp": damp(),
    **{f"stop{stop}": floor_display(stop) for stop in range(1, len(ESCAPE) + 2)},
}
