"""The temple's flat pictures, as the bodies of SVG drawings."""

import math

import lettering

INK = "#24140c"

# The coins' marks in the machine's order. Each fits a square of 40 about the origin.
MARKS = [
    '<path d="M6-16A17 17 0 1 0 15 8A13 13 0 0 1 6-16Z"/>',
    '<path d="M0-18L4.6-6L17-5.6L7.4 2.4L10.6 14.6L0 7.8L-10.6 14.6L-7.4 2.4L-17-5.6L-4.6-6Z"/>',
    '<path d="M-17 10L-4-15L4 0L8-6L17 10Z"/>',
    '<circle r="8"/>' + "".join(f'<path d="M-3-11L0-19L3-11Z" transform="rotate({turn})"/>' for turn in range(0, 360, 45)),
    '<path d="M-11 9Q-16-13 15-14Q16 15-8 12L7-6ZM-11 9L-16 15L-14 17L-8 12L7-6Z" fill-rule="evenodd"/>'
    '<path d="M-15 16L-8 9" stroke="#24140c" stroke-width="2.5"/>',
    '<path d="M0-18C4-9 12-3 12 5A12 12 0 0 1-12 5C-12-3-4-9 0-18Z"/>',
]

# What the padlock counts, from left to right, each in a square of 40 about the origin.
COUNTED = {
    "lantern": '<ellipse rx="14" ry="11"/><path d="M-6-15H6V-9H-6ZM-6 9H6V14H-6ZM-1.5 14H1.5L3 22H-3ZM-.6-21H.6V-14H-.6Z"/>'
               '<path d="M-4-10Q-11 0-4 10M4-10Q11 0 4 10" fill="none" stroke="#ffd98a" stroke-width="1.2"/>',
    "bird": '<path d="M-20 5L-8 3Q-14-6-13-17Q-4-11 0-1Q1-9 8-15Q8-6 6 0Q11-3 15-1L21 2L14 3Q6 11-6 8L-18 11Z"/>',
    "boat": '<path d="M-20 7H20L13 15H-14ZM-1-20H1V7H-1ZM2-18Q17-11 15 4H2ZM-3-12Q-13-6-14 4H-3Z"/>',
}

# Where they are in the photograph. Their numbers open the padlock.
PHOTOGRAPHED = {
    "lantern": [(30 + 48.5 * i, 30 + 24 * math.sin(math.pi * (30 + 48.5 * i) / 400), 0.82) for i in range(8)],
    "bird": [(178, 104, 0.7), (226, 122, 0.62), (268, 96, 0.72), (326, 116, 0.6)],
    "boat": [(206, 206, 0.95), (282, 190, 0.75), (344, 222, 1.1)],
}

VERSE = ["Find the", "mallet's", "flower.", "", "Strike it", "once for", "each petal,", "and nothing", "between."]


def words(x, y, size, text, fill=INK, font="Liberation Serif"):
    return lettering.words(x, y, size, text, fill, font=font)


def shape(outline, x=20, y=20, scale=1, fill=INK):
    return lettering.put(outline, x, y, scale, fill)


def photograph():
    """400 by 280: the two of them by the lake, at sunset."""
    glitter = "".join(f'<ellipse cx="{244 + 14 * math.sin(i * 2.4):.0f}" cy="{180 + i * 6}" rx="{12 + i * 37 % 22}" ry=".9" '
                      f'fill="#fff3c4" opacity="{0.8 - i * 0.05:.2f}"/>' for i in range(14))
    counted = "".join(shape(COUNTED[name], *place, fill="#c8231a" if name == "lantern" else "#33191c")
                      for name, places in PHOTOGRAPHED.items() for place in places)
    roofs = "".join(f'<path d="M{-24 + i * 4} {-i * 15}q10-1 {14 - i * 2}-8h{20 - i * 4}q4 7 {14 - i * 2} 8l-{13 - i} 2v6h-{22 - i * 6}v-6Z"/>'
                    for i in range(3))
    return ('<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#e9a86a"/><stop offset=".4" stop-color="#ffd98c"/>'
            '<stop offset=".62" stop-color="#ffb25c"/><stop offset=".63" stop-color="#f0b672"/><stop offset="1" stop-color="#b8744e"/>'
            '</linearGradient><filter id="haze"><feGaussianBlur stdDeviation="1.2"/></filter>'
            '<rect width="400" height="280" fill="url(#sky)"/><g filter="url(#haze)"><circle cx="244" cy="158" r="20" fill="#fffbe0"/>'
            '<path d="M0 176V128Q22 92 44 126T92 132Q116 104 140 142T230 172T310 160Q336 128 360 146T400 132V176Z" fill="#cf8a5c"/>'
            '<path d="M0 178V156Q50 136 110 166T200 178ZM300 178Q350 156 400 162V178Z" fill="#9a5a44"/></g>'
            f'{shape(roofs, 34, 146, 1, "#7a4236")}{glitter}'
            f'<path d="M0 12Q200 62 400 12" fill="none" stroke="#33191c"/>{counted}'
            '<g fill="#33191c"><path d="M0 280V252H170V260H160V280H153V260H20V280Z"/>'
            '<circle cx="88" cy="158" r="9.5"/><path d="M76 172Q88 165 100 172L122 180L120 186L99 182V214L97 253H90L88 218L85 253H78L77 210'
            'L72 206Z"/><circle cx="107" cy="165" r="8.5"/><path d="M110 157Q123 164 120 184L110 176ZM102 176H117L117 198L128 234H116'
            'V253H111L110 234H107V253H102V234H96L103 198Z"/></g>'
            '<rect width="400" height="280" fill="none" stroke="#fbf5e6" stroke-width="12"/>'
            + words(300, 266, 15, "Us, 8 June 2010", "#fff6e0", "Dancing Script"))


def scroll():
    """90 by 230."""
    return ('<rect width="90" height="230" fill="#27443e"/><rect x="5" y="12" width="80" height="206" fill="#efe0b8"/>'
            + "".join(words(45, 36 + 19 * i, 14.5, line) for i, line in enumerate(VERSE))
            + '<rect x="38" y="198" width="14" height="14" fill="none" stroke="#b3261a" stroke-width="2"/>'
              '<circle cx="45" cy="205" r="3" fill="#b3261a"/>')


def machine_sign():
    """280 by 60."""
    return ('<rect width="280" height="60" fill="#1c3a36"/>' + words(140, 29, 27, "DRAGON COINS", "#f5cd68")
            + words(140, 50, 15, "A coin for a coin. Each points to the next.", "#fff0cc"))


def pointer(degrees):
    """64 by 64: a dragon's arrow, which points right before it is turned clockwise."""
    outline = "M31 0L13-11L15-4H-12L-18-9H-25L-20 0L-25 9H-18L-12 4H15L13 11Z"
    return ('<linearGradient id="gilt" x2="0" y2="1"><stop stop-color="#fff2b8"/><stop offset=".5" stop-color="#f0c050"/>'
            '<stop offset=".52" stop-color="#c08a28"/><stop offset="1" stop-color="#e8b850"/></linearGradient>'
            f'<path d="{outline}" transform="translate(33 34) rotate({degrees:.1f})" opacity=".5"/>'
            f'<path d="{outline}" transform="translate(32 32) rotate({degrees:.1f})" fill="url(#gilt)" stroke="#4a2a0c" stroke-width=".8"/>'
            '<circle cx="32" cy="32" r="3" fill="#a3200f" stroke="#4a2a0c" stroke-width=".8"/>')
