"""The restaurant's signs, papers and marks. Each is (width, height, SVG)."""

import math
import random

from office.drawings import at, block, disc, line, text

CHALK, SLATE, GOLD, CREAM, INK = "#f2eee2", "#22272a", "#dcbb6c", "#efe5c9", "#23284a"
SHAPES = "triangle", "circle", "star", "hexagon", "square", "cross"
LETTERS = "AUNTXL"
BOOKINGS = (("Ashby", "9.00", True), ("Lomax", "6.30", False), ("Nesbit", "8.15", True), ("Tolley", "7.00", True),
            ("Underhay", "7.30", True), ("Xavier", "8.30", False))


def serif(x, y, size, words, fill=INK, anchor="middle"):
    return text(x, y, size, words, fill, "EB Garamond", anchor)


def hand(x, y, size, words, fill=INK, anchor="start"):
    return text(x, y, size, words, fill, "Dancing Script", anchor)


def corners(shape, radius):
    def ring(radii, turn=0):
        return [(r * math.sin(turn + i * math.tau / len(radii)), -r * math.cos(turn + i * math.tau / len(radii))) for i, r in enumerate(radii)]

    arm = [(-0.32, -1), (0.32, -1), (0.32, -0.32)]
    cross = [(x * c - y * s, x * s + y * c) for c, s in ((1, 0), (0, 1), (-1, 0), (0, -1)) for x, y in arm]
    unit = {"triangle": ring([1] * 3), "circle": ring([1] * 48), "star": ring([1, 0.42] * 5), "hexagon": ring([1] * 6, math.pi / 6),
            "square": ring([1] * 4, math.pi / 4), "cross": cross}[shape]
    return [(round(x * radius, 1), round(y * radius, 1)) for x, y in unit]


def outline(shape, radius, colour, width):
    return line("M" + "L".join(f"{x} {y}" for x, y in corners(shape, radius)) + "Z", colour, width)


def hat(colour):
    """The chef's hat: the emblem of the day's special."""
    return line("M-8 12V2C-20 0-15-13-6-9C-4-18 4-18 6-9C15-13 20 0 8 2V12ZM-8 7H8", colour, 2)


POT = "M-20 0L-15-62Q-15-84 0-84Q15-84 15-62L20 0Z"
FLASK = "M-28 0V-84Q-28-104-9-116V-165H9V-116Q28-104 28-84V0Z"


def pot(letter, fill, ink):
    return f'<path d="{POT}" fill="{fill}" stroke="{GOLD}" stroke-width="4"/>' + text(0, -18, 36, letter, ink)


def box_front():
    body = block(0, 0, 620, 340, "#1f3a30") + block(8, 8, 604, 324, "none", 4, f'stroke="{GOLD}" stroke-width="2"')
    for middle, word, emblem in ((115, "Salt", pot("S", CHALK, SLATE)), (505, "Pepper", pot("P", "#15110e", CHALK))):
        body += at(middle - 56, 72, emblem, 0.6) + serif(middle - 34, 62, 34, word, GOLD, "start")
    return 620, 340, body


def shape_button(shape, is_lit):
    ground, ink = ("#ffd977", "#3a1c05") if is_lit else ("#2a2119", GOLD)
    return 64, 64, disc(32, 32, 32, ground) + at(32, 32 + 3 * (shape == "triangle"), outline(shape, 18 if shape in ("circle", "cross") else 22, ink, 3.6))


def grains(colour, many, spread, seed):
    chance = random.Random(seed)
    points = [(round(chance.gauss(0, spread), 1), round(chance.gauss(0, spread * 0.8), 1)) for _ in range(many)]
    return "".join(disc(x, y, round(chance.uniform(0.4, 1), 1), colour) for x, y in points if math.hypot(x, y * 1.2) < 126)


def spill(colour):
    return 260, 220, at(130, 110, grains(colour, 5000, 48, 2))


def stuck(colour, marks):
    """What stays behind when a heap is wiped away."""
    rough = ('<filter id="g" filterUnits="userSpaceOnUse" x="-130" y="-110" width="260" height="220"><feTurbulence baseFrequency=".7" seed="3"/>'
             '<feDisplacementMap in="SourceGraphic" scale="4"/></filter>')
    return 260, 220, at(130, 110, f'{rough}<g filter="url(#g)">{marks}</g>' + grains(colour, 130, 55, 1))


def salt_mark():
    return stuck("#fff", at(-52, 0, outline("circle", 47, "#fff", 5) + outline("triangle", 35, "#fff", 5))
                 + at(54, 0, outline("square", 62, "#fff", 5) + outline("cross", 31, "#fff", 5)))


def pepper_mark():
    return stuck("#1d140c", outline("hexagon", 88, "#1d140c", 5) + outline("square", 66, "#1d140c", 5) + outline("cross", 33, "#1d140c", 5))


def smear():
    return 260, 220, at(130, 110, line("M-60-30Q-10-70 50-44M-66 14Q0-20 70 6M-40 54Q10 34 52 48", "#d9c88f", 15).replace("/>", ' opacity=".3"/>'))


def cruet_back():
    def place(x, path, word):
        return at(x, 194, f'<path d="{path}" fill="#2a160b" fill-opacity=".8" stroke="{GOLD}" stroke-width="3" stroke-dasharray="7 4"/>'
                  + text(0, -24, 26, word, GOLD))

    return 380, 200, place(70, POT, "S") + place(190, FLASK, "OIL") + place(310, POT, "P")


def menu_board():
    body = block(0, 0, 1000, 640, SLATE) + at(90, 100, hat(CHALK), 2.6) + hand(150, 122, 78, "Today's special", CHALK)
    body += "".join(block(52 + slot * 110, 190, 96, 116, "none", 8, f'stroke="{CHALK}" stroke-opacity=".55" stroke-width="3" stroke-dasharray="10 8"')
                    for slot in range(6))
    return 1000, 640, body + hand(375, 362, 38, "Chef has forgotten. Suggestions welcome.", "#c9c5b8", "middle") + hand(860, 520, 40, "salt to taste", CHALK, "middle")


def tile(letter):
    return 92, 112, (block(2, 4, 90, 108, "#000", 8, 'opacity=".5"') + block(0, 0, 88, 108, "#a9854e", 8) + block(3, 3, 82, 100, "#e6cf9f", 6)
                     + text(44, 82, 82, letter, "#3b1c10", "Liberation Serif"))


def bookings():
    body = block(0, 0, 250, 320, CREAM) + at(34, 36, hat(INK), 1.1) + serif(58, 44, 23, "Guests, 17 Nov", anchor="start")
    for row, (name, time, came) in enumerate(BOOKINGS):
        y = 92 + row * 39
        body += line(f"M14 {y + 8}H236", "#b9ab8a", 1) + serif(20, y, 26, name, anchor="start") + serif(230, y, 24, time + " pm", anchor="end")
        body += "" if came else line(f"M14 {y - 6}L236 {y - 9}", "#8c1d18", 2.4)
    return 250, 320, body


def waiters_notes():
    words = "Crossed out means", "cancelled.", "", "The anniversary table:", "she has been waiting", "since eight.", "Do not mention it."
    return 250, 320, (block(0, 0, 250, 320, CREAM) + serif(125, 44, 23, "Notes")
                      + "".join(hand(20, 88 + row * 33, 25, each) for row, each in enumerate(words)))


def suggestion():
    words = "Spell the special from", "tonight's guests, one initial each.", "First come, first served!"
    return 300, 190, (block(0, 0, 300, 190, "#f4eedb") + at(30, 34, hat(INK), 1.1) + serif(54, 42, 22, "A suggestion", anchor="start")
                      + line("M16 56H284", "#8c1d18", 1.2) + "".join(hand(18, 90 + row * 34, 22, each) for row, each in enumerate(words)))


def harbour():
    boats = "".join(at(x, y, '<path d="M-22 0H22L15 9H-16Z" fill="#3a2418"/><path d="M0-2V-44L20-2ZM-3-2V-34L-18-2Z" fill="#ead9b5"/>', size)
                    for x, y, size in ((80, 150, 1.3), (190, 128, 0.7), (240, 140, 0.9)))
    return 300, 200, ('<linearGradient id="s" x2="0" y2="1"><stop stop-color="#4a5a80"/><stop offset=".58" stop-color="#f0a65a"/>'
                      '<stop offset=".6" stop-color="#3f6072"/><stop offset="1" stop-color="#1b3040"/></linearGradient>'
                      + block(0, 0, 300, 200, "url(#s)") + disc(150, 100, 16, "#ffe2a0") + '<path d="M0 120V84L40 96L96 120Z" fill="#39323c"/>' + boats)
