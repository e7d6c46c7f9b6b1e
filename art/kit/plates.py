"""The faces of the sixteen memory plates: an emblem in ivory on an enamel of its own."""

from art.manifest import drawing

IVORY = "#fbf1d8"


def _line(path, width=4):
    return f'<path d="{path}" fill="none" stroke="currentColor" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


def _solid(path):
    return f'<path d="{path}" fill="currentColor" fill-rule="evenodd"/>'


def _disc(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


# Location: enamel, and emblem on a square of 100. Each area's four are listed in an order that gives nothing away.
PLATES = {
    "castle": ("#8f2b26", _solid("M20 80V26h6v6h5v-6h6v6h3v12h5v-5h10v5h5V32h3v-6h6v6h5v-6h6v54H59V66a9 9 0 0 0-18 0v14Z"
                                 "M27 42h5v11h-5ZM68 42h5v11h-5Z") + _line("M50 39V17", 2) + _solid("m50 16 12 5-12 5Z")),
    "hospital": ("#257a66", _solid("M39 19h22v20h20v22H61v20H39V61H19V39h20Z")),
    "house": ("#b8661c", _solid("M50 18 63 30v-8h9v16l13 12h-9v30H56V61H44v19H24V50h-9ZM29 54h10v11H29ZM61 54h10v11H61Z" + _disc(50, 40, 5))),
    "school": ("#27569a", _solid("M50 23 88 40 50 57 12 40ZM28 53l22 10 22-10v15c-8 11-36 11-44 0ZM78 66h7l2 13H76Z") + _line("M81.5 42v24", 2.5)),
    "airport": ("#2c85ad", '<g transform="rotate(45 50 50)">'
                + _solid("M50 10c4 2 5 8 5 14v15l31 19v8L55 57l-1 17 10 8v6l-14-4-14 4v-6l10-8-1-17-31 9v-8l31-19V24c0-6 1-12 5-14Z") + "</g>"),
    "arcade": ("#7a2d93", _solid(_disc(44, 30, 13) + "M41 44h6v16h-6ZM24 61h52l7 12v8H17v-8ZM61 54h12v5H61Z")),
    "cinema": ("#a01f48", _solid(_disc(48, 48, 31) + _disc(48, 48, 3) + _disc(48, 30, 7.5) + _disc(65, 42.5, 7.5) + _disc(58.5, 62.5, 7.5)
                                 + _disc(37.5, 62.5, 7.5) + _disc(31, 42.5, 7.5)) + _line("M48 78h24q8 0 11-6", 3)),
    "temple": ("#9c7a14", _solid("M49 12h2v8q5 9 17 10l-3 4H35l-3-4q12-1 17-10ZM41 36h18v4q6 7 17 7l-3 5H27l-3-5q11 0 17-7Z"
                                 "M36 54h28v4q8 7 21 7l-4 5H19l-4-5q13 0 21-7ZM30 72h40v12H55v-9H45v9H30Z")),
    "alley": ("#22336e", _line("M38 82V32a13 13 0 0 1 26 0", 5) + _solid("M57 32h14l6 9H51ZM55 43h18l-3 14H58ZM32 68h12l3 16H29Z")
              + _line("M64 63v7M54 62l-3 6M74 62l3 6", 2.5)),
    "bar": ("#7c4416", _line("M22 26h56L50 57ZM50 57v22M36 80h28") + _solid("M33 34h34L50 53Z") + _line("M57 34 70 15", 2.5)),
    "office": ("#4d6470", _solid("M17 34h66v19H56v-5H44v5H17ZM17 56h27v5h12v-5h27v22H17Z") + _line("M39 33v-9h22v9")),
    "restaurant": ("#5c1c3c", _line("M28 20v17q0 9 9 9t9-9V20M37 20v25") + _line("M37 46v34", 6) + _solid("M70 17v63a3.5 3.5 0 0 1-7 0V56h-6q-2-29 13-39Z")),
    "cell": ("#3b4148", _line("M22 22h56v56H22Z", 5) + _line("M36 22v56M50 22v56M64 22v56M22 50h56")),
    "court": ("#4f6326", _line("M50 19v59M36 80h28M25 30h50") + _line("M25 30 15 56M25 30l10 26M75 30 65 56M75 30l10 26", 2)
              + _solid("M13 56h24a12 10 0 0 1-24 0ZM63 56h24a12 10 0 0 1-24 0Z")),
    "hotel": ("#14606e", _solid("M21 66a29 29 0 0 1 58 0ZM15 69h70v8H15ZM47 29h6v7h-6ZM40 23h20v5H40Z")),
    "underpass": ("#b5431a", _solid("M14 24h72v8H14ZM17 35h66v45H72V64a22 22 0 0 0-44 0v16H17ZM48 54h4l.5 6h-5ZM47.3 63h5.4l.6 7h-6.6ZM46.5 73h7l.8 8h-8.6Z")),
}


def emblem(location, colour=IVORY):
    return f'<g color="{colour}">{PLATES[location][1]}</g>'


def face(location):
    """SVG for the whole face, on a square of 100."""
    rays = "".join(f'<path d="M50 50 46-30h8Z" transform="rotate({angle} 50 50)"/>' for angle in range(0, 360, 12))
    return (f'<radialGradient id="depth" r=".75"><stop stop-color="#fff" stop-opacity=".16"/><stop offset="1" stop-opacity=".42"/></radialGradient>'
            f'<svg width="100" height="100"><rect width="100" height="100" fill="{PLATES[location][0]}"/><g opacity=".1">{rays}</g></svg>'
            '<rect width="100" height="100" fill="url(#depth)"/>'
            '<path d="M11 5h78a6 6 0 0 0 6 6v78a6 6 0 0 0-6 6H11a6 6 0 0 0-6-6V11a6 6 0 0 0 6-6Z" fill="none" stroke="#e8c878"/>'
            f'<g transform="translate(1 1.4)" opacity=".4">{emblem(location, "#000")}</g>{emblem(location)}')


def add_decals(decal, locations=PLATES):
    """Gives a scene what MemoryPlate needs for these locations."""
    for location in locations:
        decal(f"plate-{location}", drawing(100, 100, face(location)))
