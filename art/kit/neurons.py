"""The mind at work: branching threads of light with pulses running along them, as a loop of frames."""

import math
import random

import numpy as np
from PIL import Image, ImageDraw
from scipy import ndimage

_OVERSAMPLING = 2
_THREAD = np.array([0.35, 0.68, 1.0])
_PULSE = np.array([1.0, 0.9, 0.7])


def _grow(size, cells, seed):
    """The threads' brightness, and how far along its thread each pixel lies."""
    chance = random.Random(seed)
    large = [side * _OVERSAMPLING for side in size]
    threads, distance = Image.new("L", large), Image.new("F", large)
    pen, ruler = ImageDraw.Draw(threads), ImageDraw.Draw(distance)

    def branch(x, y, heading, width, travelled, light):
        while width > 0.9:
            heading += chance.gauss(0, 0.22)
            step = (x, y, x + 9 * math.cos(heading), y + 9 * math.sin(heading))
            pen.line(step, int(light * min(1, 0.4 + width / 5)), round(width))
            ruler.line(step, travelled, round(width) + 4)
            x, y, width, travelled = *step[2:], width * 0.945, travelled + 0.02
            if chance.random() < 0.1:
                branch(x, y, heading + chance.choice((-0.8, 0.8)), width * 0.7, travelled, light)

    for index in range(cells):
        x, y = (index * 0.618 + 0.3) % 1 * large[0], (index + 0.5) / cells * large[1]
        light, start = chance.uniform(110, 255), chance.random()
        for arm in range(6):
            branch(x, y, arm + chance.random(), chance.uniform(4, 9), start, light)
        pen.ellipse((x - 10, y - 10, x + 10, y + 10), int(light))
        ruler.ellipse((x - 13, y - 13, x + 13, y + 13), start)
    return np.asarray(threads.reduce(_OVERSAMPLING), np.float32) / 255, np.asarray(distance.resize(size, Image.NEAREST))


def frames(size, count, ground=(0.02, 0.07, 0.16), seed=1):
    threads, distance = _grow(size, max(7, size[0] * size[1] // 20000), seed)
    haze = ndimage.gaussian_filter(threads, 14)
    resting = np.array(ground) + (0.6 * threads + 1.6 * haze)[..., None] * _THREAD
    images = []
    for frame in range(count):
        pulse = threads * (0.5 + 0.5 * np.cos(2 * np.pi * (distance - frame / count))) ** 10
        light = resting + (1.5 * pulse + 5 * ndimage.gaussian_filter(pulse, 5))[..., None] * _PULSE
        images.append(Image.fromarray((255 * (1 - np.exp(-1.5 * light))).astype(np.uint8)))
    return images
