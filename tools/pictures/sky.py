"""Stars, nebulae, dust clouds and the two displacement maps."""
from paint import *

MAIN, STARS = "images/preload_asset/main", "images/world_asset/Stars"

#    name: size in pixels, radius of the core, strength of the diffraction spikes
BACKDROP_STARS = {"Small": (6, 0.36, 0), "Med": (8, 0.3, 0), "MedR": (10, 0.22, 0.25), "Big": (14, 0.2, 0),
                  "BigR": (22, 0.13, 0.45), "Large": (44, 0.09, 0.7)}
MAP_STARS = {"Red": "#ff5a40", "Orange": "#ff9e3d", "Yellow": "#ffdc60", "White": "#f4f0e4", "BlueWhite": "#b4d8ff",
             "Blue": "#5c9dff", "Violet": "#a682ff"}


def spikes(x, y, thickness):
    return sum(np.exp(-(across / thickness) ** 2) * (1 - np.abs(along)) ** 2 for along, across in ((x, y), (y, x)))


def stars():
    for name, (size, core, strength) in BACKDROP_STARS.items():
        x, y = grid(size, size)
        radius = np.hypot(x, y)
        glow = np.exp(-(radius / core) ** 2) * 1.4 + 0.3 * np.exp(-radius / core / 1.4) * smoothstep(1, 0.5, radius)
        save(f"{MAIN}/bg_star{name}.png", np.ones(3), glow + strength * spikes(x, y, 1.6 / size))

    x, y = grid(100, 100)
    radius = np.hypot(x, y)
    halo = (2 * np.exp(-(radius / 0.26) ** 2) + 0.5 * np.exp(-radius / 0.3)) * smoothstep(1, 0.5, radius)
    core = smoothstep(0.22, 0.08, radius)
    for name, colour in MAP_STARS.items():
        save_light(f"{STARS}/star{name}.png", lit(halo + 3 * core + 1.4 * spikes(x, y, 0.035), colour) + lit(2 * core, "#ffffff"))
    along, across = (x - y) * 0.707, (x + y) * 0.707
    jets = 3 * np.exp(-(across / (0.03 + 0.1 * np.abs(along))) ** 2) * smoothstep(1.15, 0.1, radius)
    save_light(f"{STARS}/starJet.png", lit(jets + 0.4 * halo, "#6cc4ff") + lit(4 * smoothstep(0.28, 0.12, radius), "#ffffff"))
    ring = 3 * np.exp(-((radius - 0.45) / 0.1) ** 2) + 2 * np.exp(-(y / 0.07) ** 2) * smoothstep(1, 0.4, radius)
    light = 1 - np.exp(-lit(ring, "#ffa860"))
    save(f"{STARS}/starBH.png", light, np.maximum(light.max(axis=2), smoothstep(0.46, 0.4, radius)))
    save(f"{STARS}/staticBG.jpg", sky(3, 1280, 1280, "#16283f", "#241a38") * 0.62)


def nebulae():
    x, y = grid(640, 640)
    radius, angle = np.hypot(x, y), np.arctan2(y, x)
    edge = smoothstep(1, 0.45, radius)

    def gas(seed, contrast=0.7, scale=2.0):
        return np.exp(contrast * clouds(seed, x, y, scale, 7))

    def blob(cx, cy, rx, ry, turn=0.0):
        u, v = (x - cx) * np.cos(turn) + (y - cy) * np.sin(turn), (y - cy) * np.cos(turn) - (x - cx) * np.sin(turn)
        return np.exp(-(u / rx) ** 2 - (v / ry) ** 2)

    def write(name, *layers, dust=0):
        light = sum(lit(field * edge, colour) for field, colour in layers) * np.exp(-np.asarray(dust))[..., None]
        save_light(f"{STARS}/Nebula{name}.png", light)

    wobble = 0.06 * clouds(9, x, y, 3)
    write("Default", (0.9 * gas(1, 0.8) * blob(0, 0, 0.62, 0.5), "#ffffff"))
    write("DefaultPlanetary", (gas(2, 0.45, 4) * (1.3 * np.exp(-((radius + wobble - 0.5) / 0.14) ** 2) + 0.35 * blob(0, 0, 0.4, 0.4)), "#ffffff"))
    head = blob(0.02, 0.16, 0.075, 0.2, 0.25) + blob(-0.05, -0.03, 0.11, 0.05, -0.45) + 0.6 * smoothstep(0.15, 0.7, y + wobble * 2)
    write("Horsehead", (1.3 * gas(3, 0.5) * blob(0, 0.05, 0.8, 0.55), "#e04a58"), (0.7 * gas(4) * blob(0.4, 0.3, 0.25, 0.2), "#5a8cff"),
          dust=1.6 * smoothstep(0.15, 1.1, head + wobble))
    streaks = np.exp(0.9 * clouds(5, (x + y) * 0.25, (x - y) * 1.6, 3))
    write("Pencil", (1.5 * streaks * blob(0, 0, 0.75, 0.11, 0.785), "#6c9cff"), (0.45 * gas(6) * blob(0.1, -0.12, 0.6, 0.35, 0.785), "#b05ad0"))
    loop = np.exp(-((radius + wobble - 0.6) / 0.1) ** 2) * smoothstep(-0.5, 0.6, -np.cos(angle + 0.3))
    write("Barnards_Loop", (1.5 * gas(7, 0.6, 3) * loop + 0.16 * gas(8), "#e0523c"), (gas(9) * blob(0.1, 0.2, 0.12, 0.14), "#ff9cc8"))
    write("CrA", (1.2 * gas(10) * (blob(-0.2, -0.1, 0.26, 0.24) + 0.7 * blob(0.15, -0.25, 0.16, 0.16)), "#7cacff"),
          (0.6 * gas(11) * blob(0.15, 0.15, 0.6, 0.35, 0.5), "#d08a50"), dust=2 * smoothstep(0.3, 1.4, clouds(12, x, y, 2.5)))
    write("California", (1.4 * gas(13, 0.6, 2.5) * blob(0, 0, 0.75, 0.22, -0.5), "#f0584a"), (0.6 * gas(14) * blob(0.05, -0.08, 0.5, 0.12, -0.5), "#ffb070"))

    x, y = grid(256, 256)
    for number in (1, 2, 3):
        density = 0.5 * np.exp(0.65 * clouds(20 + number, x, y, 1.7)) * smoothstep(1, 0, np.hypot(x, y))
        save(f"art/txtr_stations/cloud{number}.png", np.ones(3), 1 - np.exp(-density))


def displacement_maps():
    """Both draw the picture toward their centre and come to rest at their edge. A map's size is also its reach."""
    def write(name, size, pull, swapped=False):
        x, y = grid(size, size)
        radius = np.hypot(x, y) + 1e-6
        shifts = [axis / radius * pull(radius) for axis in ((y, x) if swapped else (x, y))]
        save(f"{MAIN}/{name}.png", 128 / 255 - np.dstack([*shifts, 0 * x]))

    # Light is bent by the inverse of its distance, which draws the stars behind the centre out into a ring.
    write("map_lens", 448, lambda radius: np.minimum(0.11 / radius, 0.4) * smoothstep(0, 0.1, radius) * smoothstep(1, 0.35, radius))
    write("map_warp", 128, lambda radius: 0.49 * np.sin(np.pi * np.minimum(radius, 1)) ** 2, swapped=True)
