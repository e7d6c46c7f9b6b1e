"""The airport's signs, screens and symbols, each as (width, height, SVG body)."""

from lettering import put, sheet, words

NAVY, AMBER, WHITE, INK = "#1a3361", "#ffc21f", "#f6f7f4", "#1b1d22"

# The faces of a dial of the case lock, in order; each is about 40 across, round the origin.
PLANE = ('<path d="M0-20q3 0 3 7v7l17 10v4l-17-5v9l5 5v3l-8-2-8 2v-3l5-5v-9l-17 5v-4l17-10v-7q0-7 3-7z" '
         'transform="rotate(45)"/>')
HEART = '<path d="M0 17C-30-3-12-26 0-9 12-26 30-3 0 17z"/>'
SUN = '<circle r="9"/>' + "".join(f'<path d="M-3-12 0-20 3-12z" transform="rotate({a})"/>' for a in range(0, 360, 45))
MOON = '<path d="M4-17A17 17 0 1 0 16 8 14 14 0 0 1 4-17z"/>'
DIAL_FACES = [PLANE, HEART, SUN, MOON]


def lamps(x, y, pitch, lit):
    """The five lamps that tie the televisions to the lockers."""
    return "".join(f'<circle cx="{x + (i - 2) * pitch}" cy="{y}" r="{pitch * .32}" stroke="{WHITE}" '
                   f'stroke-width="{pitch * .07}" fill="{AMBER if i < lit else "none"}"/>' for i in range(5))


def programme(number, lead, figure):
    return sheet(268, 156, "#123a7a", words(134, 26, 18, lead), words(134, 106, 84, figure, AMBER), lamps(134, 134, 28, number))


def countdown(number):
    return sheet(280, 180, "#123a7a", words(140, 34, 26, "ENDS IN"), words(140, 160, 145, number, AMBER))


def dial(face):
    return 38, 52, ('<linearGradient id="drum" x2="0" y2="1"><stop stop-color="#55503f"/><stop offset=".22" stop-color="#e9e2cc"/>'
                    '<stop offset=".45" stop-color="#fffaea"/><stop offset=".8" stop-color="#cfc6ab"/><stop offset="1" stop-color="#403b2e"/>'
                    '</linearGradient><rect width="38" height="52" rx="3" fill="url(#drum)"/>'
                    '<path d="M0 4h38M0 7h38M0 45h38M0 48h38" stroke="#0005" stroke-width=".6"/>' + put(face, 19, 26, .76, INK))


def progress(share):
    return 150, 16, (f'<rect width="150" height="16" rx="8" fill="{NAVY}"/>'
                     f'<path d="M10 8h130" stroke="{WHITE}" stroke-dasharray="2 4"/>'
                     f'<g transform="translate({10 + 130 * share} 8) rotate(45) scale(.36)" fill="{AMBER}">{PLANE}</g>')


def monogram(x, y, scale):
    return (f'<g transform="translate({x} {y}) scale({scale})"><circle r="48" fill="{WHITE}" stroke="#c22" stroke-width="4"/>'
            + words(0, 11, 32, "M+B", "#c22") + "</g>")


def _note():
    lines = ["Our case, in case you forget.", "It's our honeymoon, left to right:", "first love, then a flight, a night,",
             "two days, and one last night."]
    return sheet(300, 200, "#f6efd9", *(words(150, 32 + 27 * i, 20, line, "#22306b", font="Dancing Script") for i, line in enumerate(lines)),
                 '<g fill="none" stroke="#22306b" stroke-width="1.6"><rect x="40" y="138" width="180" height="46" rx="7"/>'
                 '<path d="M112 138v-8h36v8"/>', *(f'<rect x="{84 + 21 * i}" y="151" width="16" height="20"/>' for i in range(6)), "</g>",
                 monogram(62, 161, .32), words(258, 176, 24, "M x", "#22306b", font="Dancing Script"))


def _departures():
    flights = [("21:40", "ISLE OF ANSA", "DELAYED"), ("22:15", "PORT VELLIN", "DELAYED"), ("23:05", "KORRAVIK", "DELAYED"),
               ("06:30", "SAN ORRO", "ASK LATER")]
    rows = [words(12, 66 + 27 * i, 20, f"{time} {place}", AMBER, "start", "Liberation Mono")
            + words(388, 66 + 27 * i, 20, state, "#ff8a70", "end", "Liberation Mono") for i, (time, place, state) in enumerate(flights)]
    return sheet(400, 165, "#0d1118", put(PLANE, 24, 22, .7, WHITE), words(48, 31, 24, "Departures", anchor="start"), *rows)


def _apron():
    clouds = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r / 6}" fill="#fff" opacity=".8" filter="url(#haze)"/>'
                     for x, y, r in [(150, 120, 90), (330, 70, 70), (520, 140, 110), (700, 60, 80), (860, 125, 90)])
    airliner = ('<g transform="translate(455 138) rotate(-11) scale(.85)"><path d="M-62-4-72-30h10l20 24H48q20 2 24 9-6 5-24 5H-40z" fill="#fff"/>'
                f'<path d="M-62-4-72-30h10l20 24z" fill="{NAVY}"/><path d="M14 3-26 24h-10L-10 3z" fill="#9aa9ba"/>'
                '<rect x="-6" y="10" width="16" height="7" rx="3" fill="#dfe5ec"/>'
                f'<path d="M-36-1h86" stroke="{NAVY}" stroke-width="2" stroke-dasharray="2 2.5"/></g>')
    tower = ('<g fill="#7f96b0"><path d="M262 200l4-68h14l4 68zM252 132l-6-22h54l-6 22zM250 110l23-8 23 8zM272 84h2v20h-2z"/>'
             '<path d="M253 126l-3-12h46l-3 12z" fill="#35506f"/><path d="M0 200v-16h180v-8q30-10 60 0v24zM560 200v-18q50-14 100 0v4h340v14z"/></g>')
    return sheet(1000, 200, "url(#sky)", '<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#3f83d6"/><stop offset=".7" stop-color="#9cc8f0"/>'
                 '<stop offset="1" stop-color="#ffe9cf"/></linearGradient><filter id="haze" y="-1" height="3"><feGaussianBlur stdDeviation="5"/></filter>',
                 clouds, tower, airliner)


_PAGODA = "".join(f'<path d="M{100 - w} {y}q{w * .6}-4 {w}-26 {w * .4} 22 {w} 26zM{100 - w / 2} {y}h{w}v20h{-w}z"/>'
                  for w, y in [(36, 110), (52, 146), (68, 182)])

LIT_LAMP = (40, 40, '<radialGradient id="glow"><stop stop-color="#fff"/><stop offset=".3" stop-color="#ffe27a"/>'
            f'<stop offset=".42" stop-color="{AMBER}"/><stop offset=".5" stop-color="{AMBER}" stop-opacity=".45"/>'
            f'<stop offset="1" stop-color="{AMBER}" stop-opacity="0"/></radialGradient><circle cx="20" cy="20" r="20" fill="url(#glow)"/>')
NOW_SHOWING = sheet(280, 180, "#123a7a", words(140, 42, 30, "LEFT LUGGAGE"), lamps(140, 78, 36, 5), words(140, 128, 24, "Now showing along"),
                    words(140, 160, 24, "← the walkway", AMBER))

DECALS = {
    "apron": _apron(),
    "departures": _departures(),
    "note": _note(),
    "monogram": (100, 100, monogram(50, 50, 1)),
    "gate": sheet(240, 60, AMBER, put(PLANE, 36, 30, 1.1, INK), words(144, 45, 42, "Gate 2", INK)),
    "toGates": sheet(360, 60, AMBER, words(180, 43, 36, "↑ Moving walkway", INK)),
    "delayed": sheet(140, 90, WHITE, words(70, 40, 26, "DELAYED", "#c22"), words(70, 60, 12, "Please check in", INK),
                     words(70, 76, 12, "your baggage", INK)),
    "leftLuggage": sheet(700, 60, NAVY, words(24, 43, 36, "LEFT LUGGAGE", anchor="start"), lamps(410, 30, 36, 5),
                         words(680, 39, 23, "As seen on TV", AMBER, "end")),
    "instructions": sheet(312, 128, WHITE, words(156, 32, 24, "Forgotten your lockers?", NAVY), words(20, 70, 21, "1  Press the button →", INK, "start"),
                          words(20, 104, 21, "2  Hurry onto the walkway", INK, "start")),
    "allowance": sheet(290, 180, WHITE, f'<rect width="290" height="42" fill="{NAVY}"/>', words(145, 31, 26, "Baggage allowance"),
                       words(12, 78, 24, "Standard", INK, "start"), words(278, 78, 26, "30 lbs", INK, "end"),
                       words(12, 114, 23, "Newlyweds", INK, "start"), words(278, 114, 26, "+ 3.4 lbs", INK, "end"),
                       f'<rect y="134" width="290" height="46" fill="{AMBER}"/>', words(145, 166, 24, "Use it all, exactly →", INK)),
    "visit1": sheet(200, 280, "#f2a63b", '<circle cx="100" cy="110" r="72" fill="#ffe08a"/>', f'<g fill="#7a2418">{_PAGODA}'
                    '<path d="M0 200h200v80H0z"/></g>', words(100, 240, 36, "ANSA"), words(100, 264, 15, "Worth the wait")),
    "visit2": sheet(200, 280, "#7cc4e8", '<circle cx="146" cy="66" r="30" fill="#fff3b8"/><path d="M0 170h200v110H0z" fill="#17608f"/>'
                    '<path d="M88 60v100H34zM96 80l44 80H96z" fill="#fff"/><path d="M30 166h116l-18 20H46z" fill="#b8362a"/>',
                    words(100, 238, 30, "SAN ORRO"), words(100, 264, 15, "Get away from it all")),
    "programme1": programme(1, "Light locker number", "151"),
    **{f"programme{n}": programme(n, "From the last one, count on", f"+{step}") for n, step in enumerate([4, 1, 2, 5], 2)},
}
