"""Scraps of SVG for signs that a manifest draws."""


def words(x, y, size, text, fill="#f6f7f4", anchor="middle", font="Liberation Sans"):
    return (f'<text x="{x}" y="{y}" font-size="{size}" fill="{fill}" text-anchor="{anchor}" font-family="{font}" '
            f'font-weight="bold" xml:space="preserve">{text}</text>')


def put(shape, x, y, scale, fill):
    return f'<g transform="translate({x} {y}) scale({scale})" fill="{fill}">{shape}</g>'


def sheet(width, height, fill, *parts):
    """The arguments of drawing(), for these parts on a plain ground."""
    return width, height, f'<rect width="{width}" height="{height}" fill="{fill}"/>' + "".join(parts)
