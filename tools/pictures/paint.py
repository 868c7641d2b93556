"""What the bitmap painters share: noise, grids, and writing arrays or SVG scenes as picture files."""
import io
import re
import subprocess
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def grid(width, height):
    """x and y from -1 to 1."""
    return np.meshgrid(np.linspace(-1, 1, width), np.linspace(-1, 1, height))


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def clouds(seed, x, y, scale=2.0, octaves=6, warp=0.25):
    """Fractal noise of about unit spread, swirled by `warp`."""
    if warp:
        x, y = (axis + warp * clouds(seed + shift, x, y, scale * 0.7, 3, 0) / scale for axis, shift in ((x, 101), (y, 202)))
    rng = np.random.default_rng(seed)
    return sum(0.56 ** octave * ndimage.map_coordinates(rng.standard_normal((64, 64)), [y * scale * 2 ** octave, x * scale * 2 ** octave],
                                                        order=3, mode="grid-wrap") for octave in range(octaves)) * 0.9


def rgb(code):
    return np.array([int(code[at:at + 2], 16) for at in (1, 3, 5)]) / 255


def lit(field, code):
    return field[..., None] * rgb(code)


def specks(seed, width, height, count):
    rng = np.random.default_rng(seed)
    field = np.zeros((height, width))
    field[rng.integers(height, size=count), rng.integers(width, size=count)] = rng.pareto(2.2, count) + 0.25
    return ndimage.gaussian_filter(field, 0.6)


def target(name):
    path = ASSETS / name
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def to_image(colour, alpha=None):
    channels = colour if alpha is None else np.dstack([np.broadcast_to(colour, (*alpha.shape, 3)), alpha])
    return Image.fromarray((np.clip(channels, 0, 1) * 255).round().astype(np.uint8))


def save(name, colour, alpha=None):
    to_image(colour, alpha).save(target(name), optimize=True, quality=90)


def save_light(name, light):
    """Emitted light as a picture that looks the same over black whether it is blended or added."""
    light = 1 - np.exp(-np.maximum(light, 0))
    alpha = light.max(axis=2)
    save(name, light / np.maximum(alpha, 1e-4)[..., None], alpha)


def sky(seed, width, height, first, second):
    x, y = grid(width, height)
    x = x * width / height
    light = lit(np.exp(0.8 * clouds(seed, x, y, 0.7)) * 0.16, first) + lit(np.exp(clouds(seed + 1, x, y, 0.9)) * 0.07, second)
    return 1 - np.exp(-light - lit(specks(seed, width, height, width * height // 900), "#e6f0ff"))


class Scene:
    """An SVG composition of the game's own pictures."""

    def __init__(self, width, height):
        self.width, self.height, self.parts = width, height, []

    def add(self, markup):
        self.parts.append(markup)
        return self

    def place(self, picture, x, y, size, turn=0, opacity=1.0, stretch=1.0):
        """Centres a picture of assets/art/ on a point, with its longer side at `size`."""
        path = next((ASSETS / "art").glob(f"*/{picture}.svg"))
        source, prefix = path.read_text(), f"p{len(self.parts)}"
        width, height = map(float, re.search(r'width="([\d.]+)" height="([\d.]+)"', source).groups())
        scale = size / max(width, height)
        source = re.sub(r'(id="|url\(#|href="#)', rf"\1{prefix}", source)
        return self.add(f'<g opacity="{opacity}" transform="translate({x} {y}) rotate({turn}) scale({scale / stretch} {scale}) '
                        f'translate({-width / 2} {-height / 2})">{source}</g>')

    def save(self, name, background=None):
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}">{"".join(self.parts)}</svg>'
        picture = Image.open(io.BytesIO(subprocess.check_output(["rsvg-convert"], input=svg.encode()))).convert("RGBA")
        if background is not None:
            picture = Image.alpha_composite(to_image(background).convert("RGBA"), picture)
        (picture.convert("RGB") if name.endswith(".jpg") else picture).save(target(name), optimize=True, quality=90)
