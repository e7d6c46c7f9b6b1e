"""Pictures that belong to no stage: item icons, portal views, flashbacks, diary pages."""

from dataclasses import dataclass, field

from PIL import Image, ImageChops, ImageFilter, ImageOps

from . import imaging
from .geometry import WHOLE, Rect
from .povray import FINAL, SOFT, Camera, Shot, literal
from .project import ART, DENSITY, ArtError
from .vector import Drawing

ICON_SIZE = 96
PORTAL_SIZE = (128, 256)

_STUDIO = Camera((0, 0, -4), (0, 0, 0), angle=15)
_OUT_OF_THE_STUDIO = "no_image no_shadow no_reflection no_radiosity translate -y * 500"


@dataclass
class Icon:
    subject: object  # an object or a drawing
    turn: tuple
    switches: dict

    def make(self, renderer, quality):
        image = self.subject.image() if isinstance(self.subject, Drawing) else self._photograph(renderer)
        if not image.getchannel("A").getbbox():
            raise ArtError("nothing can be seen")
        side, room = ICON_SIZE * DENSITY, 10 * DENSITY
        image = ImageOps.contain(image.crop(image.getchannel("A").getbbox()), (side - room, side - room), Image.LANCZOS)
        icon = Image.new("RGBA", (side, side))
        icon.paste(image, ((side - image.width) // 2, (side - image.height) // 2))
        return imaging.with_shadow(icon, 2 * DENSITY)

    def _photograph(self, renderer):
        x, y, z = self.turn
        thing = f"object {{ {self.subject} rotate y * {y} rotate {literal((x, 0, z))} }}"
        shot = Shot(_STUDIO, self.switches, FINAL, Rect.centred(0, 0, 190, 190), bounces=0,
                    extra=f"Render_Studio({thing})", unseen=_OUT_OF_THE_STUDIO)
        colour, alpha = imaging.straightened(renderer.render(shot))
        return imaging.to_image(imaging.tone(colour), alpha)


@dataclass
class Photograph:
    """The scene from a camera of its own, or a drawing, `size` units large."""

    subject: object
    size: tuple
    switches: dict
    exposure: float = 1
    soft: bool = False  # traced coarsely

    def make(self, renderer, quality):
        canvas = Rect.centred(0, 0, *self.size)
        if isinstance(self.subject, Drawing):
            return self.subject.image(canvas.size_in_pixels(DENSITY))
        quality = SOFT if self.soft and quality == FINAL else quality
        light = renderer.render(Shot(self.subject, self.switches, quality, canvas)) * self.exposure
        colour = imaging.develop(light, WHOLE, quality.density) if canvas == WHOLE else imaging.tone(light)
        return imaging.to_image(colour).resize(canvas.size_in_pixels(DENSITY), Image.BICUBIC)


@dataclass
class Painting:
    """An image, or a list of them, that the manifest's own function paints."""

    paint: object = field(repr=False)
    code: str

    def make(self, renderer, quality):
        return self.paint()


@dataclass
class PortalView:
    photograph: Photograph
    unseen: dict = field(default_factory=dict, repr=False)  # states in which the game shows another picture

    def make(self, renderer, quality):
        """Misted towards the door frame."""
        view = self.photograph.make(renderer, quality).convert("RGB")
        edge = Image.radial_gradient("L").resize(view.size, Image.BICUBIC).point(lambda value: (value - 120) * 1.5)
        return Image.composite(Image.new("RGB", view.size, "#e6f4ff"), view, edge)


@dataclass
class Flashback:
    photograph: Photograph

    def make(self, renderer, quality):
        """Grey, hazy, and dissolving into white at the edges."""
        grey = ImageOps.autocontrast(self.photograph.make(renderer, quality).convert("L"), cutoff=0.5)
        haze = grey.filter(ImageFilter.GaussianBlur(7 * DENSITY))
        grey = ImageChops.screen(grey, haze.point(lambda value: value * 0.45))
        edge = Image.radial_gradient("L").resize(grey.size, Image.BICUBIC)
        grey = Image.composite(haze, grey, edge.point(lambda value: (value - 80) * 3))
        grey = ImageChops.screen(grey, edge.point(lambda value: (value - 105) * 1.7))
        return grey.point(lambda value: value & ~3)  # six bits halve the file, and the eye misses nothing


@dataclass
class DiaryPage:
    """The open diary, with a snapshot and a date on its left page. The game writes on the right one."""

    photograph: Photograph
    mount: Drawing

    SNAPSHOT = Rect.centred(-176, -34, 116, 116)
    TILT = 4

    def make(self, renderer, quality):
        page = Image.open(ART / "diary" / f"open-book@{DENSITY}x.webp").convert("RGBA")
        pasted = self.mount.image(page.size)
        rows, columns = self.SNAPSHOT.slices(DENSITY)
        snapshot = self.photograph.make(renderer, quality).convert("RGB")
        faded = Image.blend(snapshot, ImageOps.colorize(snapshot.convert("L"), "#33231a", "#fff3da"), 0.4)
        pasted.paste(faded, (columns.start, rows.start))
        pasted = pasted.rotate(self.TILT, Image.BICUBIC, center=(columns.start, rows.start))
        return Image.alpha_composite(page, imaging.with_shadow(pasted, 1.5 * DENSITY))
