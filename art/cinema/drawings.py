"""The cinema's flat pictures, as the bodies of SVG drawings."""

import math

GOLD, CREAM = "#f2c65a", "#fff3d6"

# Each fits a square of 40 about the origin.
EMBLEMS = {
    "rocket": '<g transform="rotate(35)"><path d="M-4 12L0 23L4 12Z" fill="#ffb030"/><path d="M-6 2L-13 15L0 10L13 15L6 2Z" '
              'fill="#ff6a55"/><path d="M0-21Q12-6 6 12H-6Q-12-6 0-21Z" fill="#fff"/><circle cy="-5" r="3.6" fill="#1d3a6b"/></g>',
    "fish": '<path d="M-10 0L-20-10V10ZM-4-8L2-16L8-8Z" fill="#ffe08a"/><ellipse cx="4" rx="16" ry="10" fill="#ffc14d"/>'
            '<path d="M7-8Q2 0 7 8" fill="none" stroke="#b5651a" stroke-width="1.4"/><circle cx="13" cy="-2" r="2" fill="#222"/>',
    "ghost": '<path d="M-14 18V-4A14 15 0 0 1 14-4V18L9 12L4.5 18L0 12L-4.5 18L-9 12Z" fill="#f4f4ff"/>'
             '<path d="M-5-8v4M5-8v4M0 2v3" stroke="#223" stroke-width="4.5" stroke-linecap="round"/>',
    "balloon": '<path d="M-5 8L-3 15M5 8L3 15" stroke="#fff"/><rect x="-4" y="14" width="8" height="6" fill="#e0b070"/>'
               '<path d="M-5 9C-26-10-8-20 0-20S26-10 5 9Z" fill="#ff8f7a"/><path d="M-2 9C-10-10-4-20 0-20S10-10 2 9Z" fill="#fff"/>',
}

# By screen: the film's emblem, its title, its sky, and where the emblems are in its trailer. Their number is the clue.
FILMS = {
    1: ("rocket", "LAUNCH BREAK", "#141c4a", [(28, 58), (62, 28), (98, 60), (132, 28)]),
    3: ("fish", "A PLAICE FOR US", "#0b4a66", [(30, 26), (82, 22), (130, 34), (48, 64), (104, 66)]),
    4: ("ghost", "SHEET DREAMS", "#33204a", [(50, 40), (112, 50)]),
    5: ("balloon", "HOT AIR", "#2f5f96", [(34, 50), (82, 30), (126, 54)]),
}

# Their initials open the hatch in the floor.
BLURB = ["One night.", "Perfect ring.", "Every word rehearsed.", "Nervous fingers.", "Mind the gap.", "Ever after?"]


def words(x, y, size, text, fill=CREAM, font="Liberation Sans", anchor="middle", more='font-weight="bold"'):
    return (f'<text x="{x}" y="{y}" font-size="{size}" font-family="{font}" text-anchor="{anchor}" fill="{fill}" {more}>'
            f"{text}</text>")


def emblem(name, x, y, scale=1):
    return f'<g transform="translate({x} {y}) scale({scale})">{EMBLEMS[name]}</g>'


def numbered_star(x, y, radius, number):
    corners = " ".join(f"{x + math.sin(i * math.pi / 5) * reach:.1f},{y - math.cos(i * math.pi / 5) * reach:.1f}"
                       for i, reach in enumerate([radius, radius * 0.55] * 5))
    return f'<polygon points="{corners}" fill="{GOLD}"/>' + words(x, y + radius * 0.33, radius * 0.95, number, "#3a0d14")


def poster():
    """400 by 300."""
    rays = "".join(f'<path d="M100 215L{100 + 520 * math.cos(a):.0f} {215 + 520 * math.sin(a):.0f}'
                   f'L{100 + 520 * math.cos(a + 0.13):.0f} {215 + 520 * math.sin(a + 0.13):.0f}Z" fill="#fff" opacity=".05"/>'
                   for a in (i * math.pi / 12 for i in range(24)))
    blurb = "".join(numbered_star(196, 106 + 29 * i, 13.5, i + 1) + words(215, 113 + 29 * i, 17, line, font="Liberation Serif", anchor="start")
                    for i, line in enumerate(BLURB))
    return (f'<radialGradient id="dusk" cx=".25" cy=".7" r=".9"><stop stop-color="#a83248"/><stop offset="1" stop-color="#1c1030"/>'
            f'</radialGradient><rect width="400" height="300" fill="url(#dusk)"/>{rays}'
            '<circle cx="94" cy="178" r="72" fill="#ffdf9e"/>'
            '<g fill="#1c1030"><path d="M0 300V262Q95 236 190 274L400 278V300Z"/>'
            '<circle cx="64" cy="172" r="10"/><path d="M55 184H71L75 196L95 190L97 196L73 205L72 222H90V254H82V231H68L64 256H36V249H54Z"/>'
            '<circle cx="124" cy="144" r="10"/><path d="M126 134Q142 140 138 168L128 158ZM117 156H131L133 186L148 236H132V258H127L125 236'
            'H121V256H116V236H104L117 186L115 176L104 182L101 177Z"/></g>'
            '<circle cx="100" cy="214" r="4" fill="none" stroke="#8a4a10" stroke-width="1.8"/>'
            + words(200, 52, 38, f'FIRST <tspan font-family="Dancing Script" fill="#ff9fb0">love</tspan> LETTERS', GOLD, "Liberation Serif")
            + words(200, 76, 13, "A ROMANCE IN SIX LINES", more='letter-spacing="4"') + blurb
            + words(200, 293, 9, "OPENS 14 FEBRUARY  ·  ONLY AT THE HALCYON", GOLD, more='letter-spacing="2"'))


def trailer(screen, moment):
    """160 by 110. `moment` runs from 0 to 1, and loops."""
    name, title, sky, places = FILMS[screen]
    specks = "".join(f'<circle cx="{i * 67 % 160}" cy="{i * 41 % 88}" r=".7" fill="#fff" opacity=".4"/>' for i in range(22))
    turn = moment * 2 * math.pi
    cast = "".join(emblem(name, x + 4 * math.cos(turn + i * 2), y + 4 * math.sin(turn + i * 2), 0.85) for i, (x, y) in enumerate(places))
    return (f'<rect width="160" height="110" fill="{sky}"/>{specks}{cast}<rect y="90" width="160" height="20" opacity=".6"/>'
            + words(80, 104, 11, title, GOLD))


def televisions(moment):
    """330 by 230: the four screens, in another order than their doors."""
    return "".join(f'<g transform="translate({i % 2 * 170} {i // 2 * 120})">{trailer(screen, moment)}</g>'
                   for i, screen in enumerate((4, 1, 5, 3)))


def now_showing(screen):
    """140 by 95: the card over a door's keypad."""
    name, title, sky, _ = FILMS[screen]
    return (f'<rect width="140" height="95" fill="{sky}"/>' + words(70, 17, 14, f"SCREEN {screen}") + emblem(name, 45, 48, 1.1)
            + words(98, 59, 28, "× ?") + words(70, 88, 12.5, title, GOLD))


def menu():
    """200 by 110."""
    rows = [("Popcorn", "3.20"), ("Choc ice", "1.80"), ("Fizzy pop", "2.10"), ("Regrets", "free")]
    return ('<rect width="200" height="110" fill="#1d1216"/>' + words(100, 23, 17, "REFRESHMENTS", GOLD)
            + "".join(words(18, 45 + 18 * i, 14, name, anchor="start") + words(182, 45 + 18 * i, 14, price, anchor="end")
                      for i, (name, price) in enumerate(rows)))


def chevron(degrees, fill):
    """20 by 20: a key's arrow, which points up before it is turned."""
    return f'<path d="M10 4L16 14H4Z" transform="rotate({degrees} 10 10)" fill="{fill}"/>'


def lit_key(degrees):
    return '<rect width="20" height="20" rx="3" fill="#ffd873"/>' + chevron(degrees, "#a3200f")
