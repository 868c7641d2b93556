"""Paints the barred spiral: its picture, its star density and the zones of the rare star types, from one model."""
import numpy as np
from PIL import Image
from scipy import ndimage

import places
from catalogue import SOL_PIXEL, pixel_of

SIZE = 2048
CENTRE = (1025, 998)
# The map draws the picture enlarged and shifted, so the picture is painted in its own frame.
PICTURE_SCALE, PICTURE_ORIGIN = 1.11, (-88, -188)
BAR_ANGLE = np.radians(-62)
WINDING = 1 / np.tan(np.radians(14.5))
TRAVEL_DENSITY = 96         # Enough for a 20 ly drive to cross anywhere in the disc.


class Noise:
    """Smooth fractal noise of about unit spread, read at any point of the map."""

    def __init__(self, seed, feature, octaves, roughness=0.55):
        rng = np.random.default_rng(seed)
        self.layers = [(rng.standard_normal((256, 256)), feature / 2 ** octave, roughness ** octave)
                       for octave in range(octaves)]

    def __call__(self, x, y):
        return sum(weight * ndimage.map_coordinates(grid, [y / size, x / size], order=3, mode="grid-wrap")
                   for grid, size, weight in self.layers) * 0.85


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


class Galaxy:
    """The model's fields at the map pixels (x, y)."""

    def __init__(self, x, y):
        dx, dy = x - CENTRE[0], y - CENTRE[1]
        self.radius = radius = np.hypot(dx, dy) + 1e-3
        along = dx * np.cos(BAR_ANGLE) + dy * np.sin(BAR_ANGLE)
        across = dy * np.cos(BAR_ANGLE) - dx * np.sin(BAR_ANGLE)
        self.along, self.across = along, across
        # Clouds are read in a frame that is wound up with the arms, which draws them out along the orbits.
        twist = 1.5 * np.log(radius / 200 + 0.35)
        wx, wy = dx * np.cos(twist) + dy * np.sin(twist), dy * np.cos(twist) - dx * np.sin(twist)
        self.clumps, wisps = Noise(1, 60, 6, 0.66)(wx, wy), Noise(2, 46, 6, 0.7)(wx, wy)
        phase = np.arctan2(across, along) - WINDING * np.log(radius / 190 + 0.05) + 0.13 * Noise(3, 150, 3)(x, y)

        def ridge(offset, sharpness):
            return np.exp(sharpness * (np.cos(2 * (phase - offset)) - 1))

        self.disc = np.exp(-radius / 430) * smoothstep(1030, 700, radius + 25 * self.clumps)
        in_arms = smoothstep(120, 260, radius)
        self.arms = in_arms * (ridge(0, 2.4) + 0.62 * ridge(1.5, 4.2) * smoothstep(230, 430, radius))
        self.bar = np.exp(-((along / 205) ** 2 + (across / 72) ** 2) ** 0.9)
        self.bulge = np.exp(-(np.hypot(along / 1.35, across) / 52) ** 1.05)
        lanes = ridge(0.27, 16) + 0.7 * ridge(1.74, 20) + 0.2
        self.dust = np.clip(lanes * smoothstep(-0.7, 1.5, wisps) * 1.25, 0, 1) * smoothstep(45, 210, radius)
        self.young = self.arms * self.disc * np.exp(0.42 * self.clumps)
        self.knots = smoothstep(1.45, 2.5, Noise(4, 11, 2)(x, y) + 0.35 * self.clumps) * ridge(0.08, 7) * in_arms


def pixel_grid():
    return np.meshgrid(np.arange(SIZE, dtype=float), np.arange(SIZE, dtype=float))


def save(channels, path, **options):
    Image.fromarray(np.clip(channels, 0, 255).round().astype(np.uint8)).save(path, **options)


def paint_picture(path):
    """Clouds only: the map enlarges the picture some hundred times, which would turn single stars into blots."""
    x, y = pixel_grid()
    galaxy = Galaxy(x * PICTURE_SCALE + PICTURE_ORIGIN[0], y * PICTURE_SCALE + PICTURE_ORIGIN[1])
    along, across = galaxy.along, galaxy.across

    def tinted(field, *colour):
        return field[..., None] * np.array(colour)

    # The density's bar and bulge are soft, and painted as bright they would merge into one round glow. The picture
    # draws the bar slimmer and squarer around a small nucleus, with a dust lane along each leading edge.
    bar = np.exp(-((along / 200) ** 2 + (across / 48) ** 2) ** 1.3)
    nucleus = np.exp(-(np.hypot(along / 1.35, across) / 20) ** 1.05)
    reach = np.abs(along) / 200
    lanes = (np.exp(-((across - np.sign(along) * 24 * np.minimum(reach, 1.2)) / 8) ** 2)
             * smoothstep(0.25, 0.5, reach) * smoothstep(1.25, 0.9, reach))
    light = (tinted(galaxy.disc * np.exp(0.14 * galaxy.clumps), 0.36, 0.37, 0.52)
             + tinted(galaxy.young, 0.80, 1.22, 2.05)
             + tinted(galaxy.knots * np.sqrt(galaxy.disc), 1.15, 0.36, 0.62)
             + tinted(bar, 1.72, 1.23, 0.72) + tinted(nucleus, 1.6, 1.3, 0.9) + tinted(galaxy.bulge, 0.8, 0.62, 0.42))
    light = light * np.exp(-tinted(galaxy.dust + 0.65 * lanes, 1.05, 1.45, 1.85))
    save(255 * (1 - np.exp(-light * 1.15)) ** 0.92, path, quality=97, subsampling=0)


def paint_density_and_zones(density_path, zones_path):
    x, y = pixel_grid()
    galaxy = Galaxy(x, y)

    def glow(pixel, radius):
        return np.exp(-((x - pixel[0]) ** 2 + (y - pixel[1]) ** 2) / radius ** 2)

    inside = smoothstep(1015, 860, galaxy.radius)
    density = inside * (TRAVEL_DENSITY + 330 * galaxy.young + 70 * galaxy.disc + 150 * galaxy.bar)
    for _, landmark_x, landmark_y in places.LANDMARKS:
        density = np.maximum(density, 1.3 * TRAVEL_DENSITY * np.minimum(1, 1.6 * glow(pixel_of(landmark_x, landmark_y), 60))
                             * smoothstep(1030, 985, galaxy.radius))
    density = np.maximum(density, 170 * glow(SOL_PIXEL, 70))
    save(density, density_path, optimize=True)

    anomalies = smoothstep(0.75, 1.5, Noise(6, 34, 2)(x, y)) + glow(pixel_of(*places.VOID), 14) + glow((1040, 1572), 7)
    zones = [1.7 * galaxy.bar + galaxy.bulge, smoothstep(0.1, 0.7, galaxy.arms) * inside, anomalies * inside]
    save(np.round(np.clip(np.dstack(zones), 0, 1) * 15) * 17, zones_path, optimize=True)
