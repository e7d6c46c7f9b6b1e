"""Rectangles on the screen, in units from its centre with y downwards."""

import math
from dataclasses import dataclass

from .project import FRAME


def tidy(number):
    """The number as a person would write it in a definition."""
    number = round(float(number), 1)
    return int(number) if number.is_integer() else number


@dataclass(frozen=True)
class Rect:
    left: float
    top: float
    right: float
    bottom: float

    @staticmethod
    def centred(x, y, width, height):
        return Rect(x - width / 2, y - height / 2, x + width / 2, y + height / 2)

    @staticmethod
    def around(points):
        xs, ys = zip(*points)
        return Rect(min(xs), min(ys), max(xs), max(ys))

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    @property
    def centre(self):
        return (self.left + self.right) / 2, (self.top + self.bottom) / 2

    @property
    def corners(self):
        """Clockwise from the top left."""
        return [(self.left, self.top), (self.right, self.top), (self.right, self.bottom), (self.left, self.bottom)]

    def __or__(self, other):
        return Rect.around(self.corners + other.corners)

    def __and__(self, other):
        return Rect(max(self.left, other.left), max(self.top, other.top),
                    min(self.right, other.right), min(self.bottom, other.bottom))

    def is_empty(self):
        return self.width <= 0 or self.height <= 0

    def grown(self, margin):
        return Rect(self.left - margin, self.top - margin, self.right + margin, self.bottom + margin)

    def at_least(self, size):
        return Rect.centred(*self.centre, max(self.width, size), max(self.height, size))

    def snapped(self):
        """Grown to whole units, so that it falls on pixel boundaries at every density."""
        return Rect(math.floor(self.left), math.floor(self.top), math.ceil(self.right), math.ceil(self.bottom))

    def size_in_pixels(self, density):
        return round(self.width * density), round(self.height * density)

    def slices(self, density, within=None):
        """The rows and columns that it takes up in a picture of `within` (by default the whole frame)."""
        within = within or WHOLE
        return (slice(round((self.top - within.top) * density), round((self.bottom - within.top) * density)),
                slice(round((self.left - within.left) * density), round((self.right - within.left) * density)))

    def placement(self):
        x, y = self.centre
        return {"x": tidy(x), "y": tidy(y), "width": tidy(self.width), "height": tidy(self.height)}


WHOLE = Rect.centred(0, 0, *FRAME)
