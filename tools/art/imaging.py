"""From linear light to finished pixels, and the cutting of layers."""

import numpy as np
from PIL import Image, ImageFilter
from scipy import ndimage

from .geometry import WHOLE, Rect
from .project import DENSITY, FRAME

BLOOM_REACH = 36  # units
_LEAST_GLOW = 150  # light above the threshold, summed over square units, whose bloom shows
_BLOOM_CELL = 4  # units
_BLOOM_THRESHOLD = 0.9
_BLOOM_HALOS = ((1, 0.16), (4, 0.14))  # radius in cells, strength
_VIGNETTE = 0.42
_CROSSTALK = 0.03  # lets very bright colours burn out to white, as they do on film

_NOTICEABLE = 5 / 255
_OBVIOUS = 22 / 255
_FADE_AT_BORDER = 6  # units


def _resized(pixels, size):
    planes = [Image.fromarray(np.ascontiguousarray(pixels[..., channel])).resize(size, Image.BICUBIC)
              for channel in range(pixels.shape[2])]
    return np.dstack([np.asarray(plane) for plane in planes]).clip(0)


def at_density(pixels, rect, density):
    size = rect.size_in_pixels(density)
    return pixels if pixels.shape[1::-1] == size else _resized(pixels, size)


def _excess(light):
    return light.clip(_BLOOM_THRESHOLD, 6) - _BLOOM_THRESHOLD


def _bloom(frame, rect, density):
    step = round(_BLOOM_CELL * density)
    sparse = _excess(frame[::density, ::density])
    cells = sparse.reshape(-1, _BLOOM_CELL, FRAME[0] // _BLOOM_CELL, _BLOOM_CELL, 3).mean(axis=(1, 3))
    halo = sum(strength * ndimage.gaussian_filter(cells, (radius, radius, 0)) for radius, strength in _BLOOM_HALOS)
    rows, columns = rect.slices(density)
    box = [edge / step for edge in (columns.start, rows.start, columns.stop, rows.stop)]
    return np.dstack([Image.fromarray(np.ascontiguousarray(halo[..., channel]))
                      .resize(rect.size_in_pixels(density), Image.BILINEAR, box) for channel in range(3)])


def vignette(rect, density):
    width, height = rect.size_in_pixels(density)
    xs = np.linspace(rect.left, rect.right, width, dtype=np.float32) / WHOLE.right
    ys = np.linspace(rect.top, rect.bottom, height, dtype=np.float32) / WHOLE.bottom
    return (1 - _VIGNETTE * (0.8 * xs[None, :] ** 2 + 0.45 * ys[:, None] ** 2))[..., None]


def tone(light):
    """A filmic curve: a slight toe, a long shoulder, and the display's gamma."""
    light = light + _CROSSTALK * (light.mean(axis=2, keepdims=True) - light)
    curved = light * (2.51 * light + 0.12) / (light * (2.43 * light + 0.75) + 0.18)
    curved = curved.clip(0, 1)
    return np.where(curved < 0.0031308, 12.92 * curved, 1.055 * curved ** (1 / 2.4) - 0.055)


def develop(frame, rect, density):
    """The finished look of one part of a whole frame. Parts developed apart fit together without a seam."""
    return tone((frame[rect.slices(density)] + _bloom(frame, rect, density)) * vignette(rect, density))


def to_image(colour, alpha=None):
    if alpha is not None:
        colour = np.dstack([colour * (alpha[..., None] > 0.002), alpha])
    return Image.fromarray((colour * 255 + 0.5).clip(0, 255).astype(np.uint8))


def straightened(premultiplied):
    """Colour and alpha of a render on a clear background."""
    alpha = premultiplied[..., 3].clip(0, 1)
    return premultiplied[..., :3] / np.maximum(alpha, 1e-3)[..., None], alpha


def bounds(mask, rect, density):
    """The rectangle of whole units round what is set in a mask of `rect`; None if nothing is."""
    rows, columns = np.flatnonzero(mask.any(axis=1)), np.flatnonzero(mask.any(axis=0))
    if not rows.size:
        return None
    return Rect(rect.left + columns[0] / density, rect.top + rows[0] / density,
                rect.left + (columns[-1] + 1) / density, rect.top + (rows[-1] + 1) / density).snapped()


def seen(alpha, faint, visible):
    """What is above `faint`, in the patches of it that reach `visible` somewhere: a soft shadow keeps its tail,
    and a stray speck of noise is dropped."""
    regions, count = ndimage.label(alpha > faint)
    if not count:
        return regions > 0
    peaks = np.asarray(ndimage.maximum(alpha, regions, range(1, count + 1)))
    return np.isin(regions, 1 + np.flatnonzero(peaks >= visible))


def difference(before, after):
    return np.abs(after - before).max(axis=2)


def main_change(change):
    """Where two probes differ, leaving out stray glints and faint reflections far from the change itself."""
    changed = change > _NOTICEABLE
    regions, count = ndimage.label(ndimage.binary_dilation(changed, iterations=2))
    if not count:
        return changed
    weights = ndimage.sum_labels(change * changed, regions, range(1, count + 1))
    return changed & np.isin(regions, 1 + np.flatnonzero(weights >= 0.1 * weights.max()))


def obvious(change):
    return change > min(_OBVIOUS, change.max() / 2)


def soft_mask(change, density):
    """Opaque wherever something changed, holes included, and fading out round that."""
    changed = ndimage.uniform_filter(change, 3) > _NOTICEABLE
    solid = ndimage.binary_fill_holes(ndimage.maximum_filter(changed, 2 * density + 1))
    return np.maximum(ndimage.gaussian_filter(solid.astype(np.float32), 0.8 * density), changed)


def patched(frame, other, window, density):
    """The frame with a window of another, faded in at its border so that a shadow cut short there shows no seam."""
    def fade(length, open_start, open_end):
        ramp = (np.arange(length) + 0.5) / (_FADE_AT_BORDER * density)
        return np.minimum(ramp if open_start else 1, ramp[::-1] if open_end else np.ones(length)).clip(0, 1)

    width, height = window.size_in_pixels(density)
    share = np.outer(fade(height, window.top > WHOLE.top, window.bottom < WHOLE.bottom),
                     fade(width, window.left > WHOLE.left, window.right < WHOLE.right))
    result, part = frame.copy(), window.slices(density)
    result[part] += share[..., None] * (other[part] - frame[part])
    return result


def glow_differs(frame, other, window, density):
    part = window.slices(density)
    return np.abs(_excess(frame[part]) - _excess(other[part])).sum() > _LEAST_GLOW * density ** 2


def body_mask(old, new, rect, density):
    differs = difference(old, new) > 0.002 + 0.01 * old.max(axis=2)
    solid = ndimage.binary_fill_holes(ndimage.maximum_filter(differs, 3))
    return at_density(solid.astype(np.float32)[..., None], rect, density)[..., 0].clip(0, 1)


def thinned(old, new, mask, body):
    """Colour and alpha that turn `old` into `new`, as clear as can be outside `body`.

    A shadow becomes translucent black and a glow translucent light, so they also fall rightly on other layers.
    """
    needed = np.where(new < old, (old - new) / np.maximum(old, 0.02), (new - old) / np.maximum(1 - old, 0.02))
    alpha = np.maximum(needed.max(axis=2), body).clip(1e-3, 1)
    return (old + (new - old) / alpha[..., None]).clip(0, 1), alpha * mask


def cropped(image, rect, within):
    """The part `rect` of a finished picture of `within`; clear where it reaches outside."""
    rows, columns = rect.slices(DENSITY, within)
    return image.crop((columns.start, rows.start, columns.stop, rows.stop))


def with_shadow(image, radius):
    """A shadow straight behind the picture, so that it stays right when the picture turns."""
    shadow = Image.new("RGBA", image.size)
    shadow.putalpha(image.getchannel("A").filter(ImageFilter.GaussianBlur(radius)).point(lambda alpha: alpha * 0.7))
    return Image.alpha_composite(shadow, image)


def warped(image, corners, rect):
    """A picture of `rect` in which the image's corners, clockwise from the top left, lie on `corners`."""
    oversampling = 2
    density = DENSITY * oversampling
    equations, values = [], []
    for (x, y), (u, v) in zip(corners, Rect(0, 0, *image.size).corners):
        x, y = (x - rect.left) * density, (y - rect.top) * density
        equations += [[x, y, 1, 0, 0, 0, -u * x, -u * y], [0, 0, 0, x, y, 1, -v * x, -v * y]]
        values += [u, v]
    mapping = np.linalg.solve(np.array(equations), np.array(values))
    return image.transform(rect.size_in_pixels(density), Image.PERSPECTIVE, mapping, Image.BICUBIC).reduce(oversampling)
