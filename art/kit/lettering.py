"""Scraps of SVG for signs that a manifest draws."""


def words(x, y, size, text, fill="#f6f7f4", anchor="middle", font="Liberation Sans"):
    return (f'<text x="{x}" y="{y}" font-size="{size}" fill="{fill}" text-anchor="{anchor}" font-family="{font}" '
            f'font-weight="bold" xml:space="preserve">{text}</text>')


def caption(text, x, y, size, fill, font="Liberation Sans", anchor="middle"):
    """Words that are centred on y, not standing on it."""
    return words(x, y + size * 0.35, size, text, fill, anchor, font)


def put(shape, x, y, scale, fill):
    return f'<g transform="translate({x} {y}) scale({scale})" fill="{fill}">{shape}</g>'


def emblem(shape, x, y, scale, colour):
    """Like put(), for a shape with lines in it: those that have a stroke-width take the colour too."""
    return put(f'<g stroke="{colour}" stroke-width="0">{shape}</g>', x, y, scale, colour)


def sheet(width, height, fill, *parts):
    """The arguments of drawing(), for these parts on a plain ground."""
    return width, height, f'<rect width="{width}" height="{height}" fill="{fill}"/>' + "".join(parts)
