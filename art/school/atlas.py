"""The globe: its map, the flags along the route, and the frames in which it turns."""

import math

import numpy as np
from PIL import Image

from house.drawings import text

# Coasts as longitude and latitude, as simple as a school globe's.
LANDS = {
    "#e9c46a": ["-168 66 -156 71 -128 70 -96 68 -86 68 -94 59 -82 53 -78 62 -66 60 -56 52 -66 45 -75 38 -81 31 -80 25 -84 30 -96 29 -97 21 "
                "-91 18 -87 21 -88 16 -83 14 -80 8 -86 11 -105 19 -113 31 -110 23 -124 39 -124 49 -136 59 -150 60 -164 55 -160 60",
                "113 -22 122 -18 131 -12 137 -12 136 -15 140 -17 142 -11 146 -19 153 -26 150 -37 141 -38 132 -31 116 -35"],
    "#9cc47a": ["-78 8 -72 12 -61 10 -51 4 -49 -1 -35 -6 -41 -22 -48 -26 -57 -38 -65 -42 -68 -54 -75 -50 -70 -19 -76 -14 -81 -5",
                "-9 37 -9 43 -1 44 -4 48 8 54 9 57 12 54 22 55 24 60 21 61 24 66 18 62 16 56 11 59 5 59 15 69 27 71 41 66 68 69 104 77 "
                "140 72 180 68 179 63 163 60 157 51 156 61 138 55 141 50 128 39 128 35 124 40 118 38 122 30 116 23 106 20 109 12 105 9 "
                "100 13 104 1 98 8 97 17 91 23 80 15 78 8 72 21 66 25 57 26 49 30 52 24 56 25 59 22 44 12 34 29 36 36 27 37 23 40 22 37 "
                "13 45 18 40 16 38 9 44 3 43 -2 37", "-5 50 1 51 -3 59 -6 57 -3 54", "-10 52 -6 52 -6 55 -10 54",
                "130 32 140 35 143 44 140 41 137 37", "95 5 104 -2 114 -8 105 -6", "109 1 117 7 118 0 115 -4 110 -3",
                "131 -1 143 -3 150 -10 139 -8", "173 -35 178 -38 168 -47 167 -45 174 -41"],
    "#e8a06a": ["-6 36 10 37 11 33 19 30 22 33 32 31 43 12 51 11 39 -5 40 -15 35 -24 27 -34 19 -35 12 -17 13 -9 9 4 -8 4 -17 14 -16 22",
                "49 -12 50 -16 47 -25 44 -24 44 -17"],
    "#f4f4ee": ["-70 78 -30 83 -19 76 -23 70 -44 60 -53 67 -57 75", "-180 -74 -80 -72 -60 -64 -55 -76 0 -70 120 -66 180 -72 180 -90 -180 -90"],
}

# In the order of the journey.
STOPS = {"usa": (-100, 39), "brazil": (-52, -10), "britain": (-3, 50), "africa": (23, -25), "australia": (134, -23),
         "china": (112, 35), "india": (72, 15)}
NAMES = {"usa": "USA", "brazil": "BRAZIL", "britain": "BRITAIN", "africa": "S. AFRICA", "australia": "AUSTRALIA",
         "china": "CHINA", "india": "INDIA"}
FRAMES = 24
FIRST_LONGITUDE, LAST_LONGITUDE = -120, 150


def star(x, y, radius, fill, points=5):
    corners = [(radius * (0.42 if i % 2 else 1), math.pi * i / points) for i in range(2 * points)]
    return '<polygon points="' + " ".join(f"{x + r * math.sin(a):.2f},{y - r * math.cos(a):.2f}" for r, a in corners) + f'" fill="{fill}"/>'


def _field(fill):
    return f'<rect width="60" height="40" fill="{fill}"/>'


def _line(path, stroke, width):
    return f'<path d="{path}" fill="none" stroke="{stroke}" stroke-width="{width}"/>'


_UNION = (_field("#1b2f7a") + _line("M0 0L60 40M60 0L0 40", "#fff", 8) + _line("M0 0L60 40M60 0L0 40", "#cf2030", 3)
          + _line("M30 0V40M0 20H60", "#fff", 13) + _line("M30 0V40M0 20H60", "#cf2030", 7))
_PALL = "M0 0L26 20H60M0 40L26 20"
_FLAGS = {
    "usa": _field("#fff") + _line("".join(f"M0 {1.5 + 6.16 * i}H60" for i in range(7)), "#c02434", 3.1)
    + '<rect width="26" height="21.5" fill="#263472"/>' + "".join(star(3.5 + 4.8 * (i % 5), 3.5 + 4.8 * (i // 5), 1.7, "#fff") for i in range(20)),
    "brazil": _field("#169b42") + '<path d="M5 20L30 4L55 20L30 36Z" fill="#fedf20"/><circle cx="30" cy="20" r="9.5" fill="#14307c"/>'
    + _line("M21 17Q31 16 39 23", "#fff", 2),
    "britain": _UNION,
    "africa": _field("#1d2c94") + '<rect width="60" height="20" fill="#de3831"/>' + _line(_PALL, "#fff", 13)
    + '<path d="M0 0L26 20L0 40Z" fill="#ffb612"/><path d="M0 8L16 20L0 32Z"/>' + _line(_PALL, "#08794c", 8),
    "australia": _field("#1b2f7a") + f'<svg width="30" height="20" viewBox="0 0 60 40">{_UNION}</svg>' + star(15, 30, 6, "#fff", 7)
    + "".join(star(x, y, 3.2, "#fff", 7) for x, y in ((45, 7), (37, 18), (53, 15), (45, 33))),
    "china": _field("#de2910") + star(11, 12, 7.5, "#ffde00") + "".join(star(x, y, 2.6, "#ffde00") for x, y in ((22, 4), (26, 9), (26, 16), (22, 21))),
    "india": _field("#fff") + _line("M0 6.6H60", "#ff9933", 13.3) + _line("M0 33.4H60", "#138808", 13.3)
    + '<circle cx="30" cy="20" r="5.2" fill="none" stroke="#14207c"/>' + star(30, 20, 5, "#14207c", 12),
}


def flag(country):
    """60 by 40."""
    return f'<svg width="60" height="40">{_FLAGS[country]}</svg><rect width="60" height="40" fill="none" stroke="#222"/>'


def _leg(start, end):
    (x, y), (u, v) = start, end
    heading = math.degrees(math.atan2(y - v, u - x))
    arrows = "".join(f'<path transform="translate({x + (u - x) * share} {-y - (v - y) * share}) rotate({heading})" '
                     'd="M4 0L-3.5-3.6L-2 0L-3.5 3.6Z" fill="#a50f15" stroke="#fff" stroke-width=".5"/>'
                     for share in ((0.5,) if math.dist(start, end) < 65 else (0.3, 0.5, 0.7)))
    return _line(f"M{x} {-y}L{u} {-v}", "#a50f15", 1.3) + arrows


def _pin(country, x, y):
    """Stretched against the way in which the globe squeezes high latitudes."""
    stretch = 0.4 / math.cos(math.radians(y))
    label = {"usa": "START: USA"}.get(country, NAMES[country])
    return (f'<g transform="translate({x} {-y}) scale({stretch}) translate(-30 -24)">{flag(country)}'
            f'<rect x="{30 - 4 * len(label) - 3}" y="41" width="{8 * len(label) + 6}" height="14" rx="3" fill="#fff"/>'
            + text(30, 52.5, 12, label, fill="#111") + "</g>")


def world():
    """360 by 180."""
    lands = "".join(f'<polygon points="{coast}" fill="{tint}"/>' for tint, coasts in LANDS.items() for coast in coasts)
    grid = "".join(f"M{x}-90V90" for x in range(-180, 180, 30)) + "".join(f"M-180 {y}H180" for y in range(-60, 90, 30))
    places = list(STOPS.values())
    return ('<rect width="360" height="180" fill="#79b7dc"/><g transform="translate(180 90)">' + _line(grid, "#5d9cc4", 0.35)
            + f'<g transform="scale(1 -1)" stroke="#4a5a48" stroke-width=".4" stroke-linejoin="round">{lands}</g>'
            + "".join(map(_leg, places, places[1:])) + "".join(_pin(country, *place) for country, place in STOPS.items()) + "</g>")


def turning(chart, ground, margin):
    """The chart wrapped round a ball that fills the picture `ground` but for a margin, turning a step each frame."""
    width, height = 2 * ground.width, 2 * ground.height
    x, y = np.meshgrid(np.arange(width) - (width - 1) / 2, (height - 1) / 2 - np.arange(height))
    x, y = (each / (width / 2 - 2 * margin) for each in (x, y))
    z = np.sqrt(np.clip(1 - x * x - y * y, 0, 1))
    towards_light = np.clip(0.45 * x + 0.45 * y + 0.77 * z, 0, 1)
    light, gleam = (0.42 + 0.58 * towards_light)[..., None], 45 * (towards_light ** 120)[..., None]
    outline = Image.fromarray(np.uint8(255 * (z > 0))).reduce(2)

    texels = np.asarray(chart.convert("RGB"))
    rows = np.int32((0.5 - np.arcsin(np.clip(y, -1, 1)) / np.pi) * (chart.height - 1))
    for longitude in np.linspace(FIRST_LONGITUDE, LAST_LONGITUDE, FRAMES):
        columns = np.int32((np.degrees(np.arctan2(x, z)) + longitude + 180) / 360 * chart.width) % chart.width
        ball = Image.fromarray(np.uint8(np.clip(texels[rows, columns] * light + gleam, 0, 255))).reduce(2)
        yield Image.composite(ball, ground.convert("RGB"), outline)
