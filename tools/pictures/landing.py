"""The scenery of the planet surface: landscapes, clouds, ground and sky. The rover is drawn by hand.

The game tints all of it, so it is painted in near greys; only lava brings its own colours.
"""
from scipy.spatial import cKDTree

from paint import *

FOLDER = "art/txtr_landing"
WIDTH, HEIGHT = 1024, 448


def code(colour):
    return "#" + "".join(f"{round(channel * 255):02x}" for channel in np.clip(colour, 0, 1))


def polygon(points, fill, extra=""):
    return f'<path d="M{" ".join(f"{x:.0f},{y:.0f}" for x, y in points)}z" fill="{fill}"{extra}/>'


def ragged(rng, start, end, roughness, depth=3):
    """A broken line between two points."""
    if depth == 0:
        return [start, end]
    middle = (np.array(start) + end) / 2 + rng.normal(0, roughness * np.hypot(*np.subtract(end, start)), 2)
    return ragged(rng, start, middle, roughness, depth - 1)[:-1] + ragged(rng, middle, end, roughness, depth - 1)


# Each landform stands on (x, foot) and is lit from the right, where the stars are.

def peak(rng, x, foot, height, light, shade, spread=1.35, roughness=0.055):
    top, half = (x, foot - height), height * spread
    left, right = ragged(rng, top, (x - half, foot), roughness), ragged(rng, top, (x + half, foot), roughness)
    parts = [polygon(left[::-1] + right, code(shade)),
             polygon(ragged(rng, top, (x - half * 0.15, foot), 0.13)[::-1] + right, code(light))]
    for flank, side, tone in ((left, -1, 0.3), (right, 1, 0.55)):
        for at in (2, 4):
            start = flank[at]
            gully = ragged(rng, start, (start[0] - side * half * 0.12, foot), 0.1, 2)
            parts.append(polygon(gully + ragged(rng, (start[0] + side * half * 0.14, foot), start, 0.05, 2),
                                 code(shade + (light - shade) * tone)))
    return "".join(parts)


def mesa(rng, x, foot, height, light, shade):
    half, top, scree = height * rng.uniform(0.15, 0.75), foot - height, foot - height * 0.55

    def flank(at, lean):
        edge = x + at * half
        return [(edge, top), (edge + lean * 3, top + height * 0.16), (edge + lean * 8, top + height * 0.19),
                *ragged(rng, (edge + lean * 11, scree), (edge + lean * height * 1.1, foot), 0.03, 2)]

    right = flank(1, 1)
    parts = [polygon(flank(-1, -1)[::-1] + right, code(shade)), polygon(flank(0.1, -0.4)[::-1] + right, code(light))]
    for level, ledge in ((0.07, 1), (0.22, 8), (0.33, 9), (0.42, 10)):
        parts.append(f'<path d="M{x - half - ledge:.0f},{top + height * level:.0f}h{2 * (half + ledge):.0f}" '
                     f'stroke="{code(shade * 0.8)}" stroke-opacity=".35" stroke-width="{rng.uniform(1, 3):.1f}"/>')
    return "".join(parts)


def dune(rng, x, foot, height, light, shade):
    half, top = height * 3.4, foot - height
    slope = f"M{x + half:.0f},{foot}Q{x + half * 0.3:.0f},{top + height * 0.1:.0f} {x:.0f},{top:.0f}"
    return (f'<path d="{slope}Q{x - half * 0.3:.0f},{top + height * 0.6:.0f} {x - half:.0f},{foot}z" fill="{code(shade)}"/>'
            f'<path d="{slope}C{x + 40:.0f},{top + height * 0.4:.0f} {x - 50:.0f},{top + height * 0.5:.0f} {x - 20:.0f},{foot}z" '
            f'fill="{code(light)}"/>')


def ice_spires(rng, x, foot, height, light, shade):
    parts = []
    for offset, share in ((-0.34, 0.6), (0.36, 0.7), (0, 1), (0.17, 0.45)):
        base, tall, half = x + offset * height, height * share, height * rng.uniform(0.11, 0.17)
        lean = (offset + rng.normal(0, 0.12)) * tall * 0.45
        tip, neck = (base + lean, foot - tall), foot - tall * 0.8
        left = [(base - half * 1.5, foot), (base + lean * 0.8 - half * 0.6, neck)]
        right = [(base + lean * 0.8 + half * 0.6, neck + 6), (base + half * 1.5, foot)]
        parts += [polygon([*left, tip, *right], code(shade)),
                  polygon([(base - half * 0.2, foot), (base + lean * 0.8, neck + 10), tip, *right], code(light))]
    return "".join(parts)


def volcano(rng, x, foot, height, light, shade):
    top, crater, half = foot - height, height * 0.11, height * 1.3

    def flank(side):
        shoulder = (x + side * half * 0.42, top + height * 0.52)
        return ragged(rng, (x + side * crater, top), shoulder, 0.04, 2) + ragged(rng, shoulder, (x + side * half, foot), 0.04, 2)

    right, lip = flank(1), [(x - crater * 0.4, top + 5), (x + crater * 0.3, top + 3)]
    parts = [f'<circle cx="{x:.0f}" cy="{top:.0f}" r="{height * 0.26:.0f}" fill="url(#ember)"/>',
             polygon(flank(-1)[::-1] + lip + right, code(shade)),
             polygon(ragged(rng, lip[1], (x + half * 0.1, foot), 0.1)[::-1] + right, code(light))]
    for reach in (-0.4, 0.05, 0.35):
        flow = ragged(rng, (x + reach * crater, top + 5), (x + reach * half, top + height * rng.uniform(0.7, 1)), 0.09, 4)
        line = " ".join(f"{px:.0f},{py:.0f}" for px, py in flow)
        parts += [f'<path d="M{line}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{opacity}"/>'
                  for colour, width, opacity in (("#ff4a14", 8, 0.2), ("#ff6a1e", 3, 1), ("#ffd46a", 1, 1))]
    return "".join(parts)


#   name: colours of lit rock, of shaded rock and of the haze; then each range from the back as
#   (landform, count, foot, greatest height, share of haze)
LANDSCAPES = {
    "rock": ("#d8d2cc", "#55535e", "#f4f0ee",
             [(peak, 6, 270, 215, 0.6), (peak, 8, 310, 165, 0.35), (peak, 9, 365, 135, 0.12), (peak, 10, 440, 120, 0)]),
    "desert": ("#f0dfca", "#80706c", "#fff6ea",
               [(mesa, 6, 265, 150, 0.62), (mesa, 4, 305, 185, 0.25), (dune, 6, 325, 70, 0.2), (dune, 5, 385, 85, 0.05),
                (dune, 4, 448, 90, 0)]),
    "icePlanet": ("#ffffff", "#6484b4", "#eef6ff",
                  [(peak, 6, 275, 205, 0.5), (ice_spires, 6, 315, 190, 0.22), (dune, 6, 335, 65, 0.15),
                   (ice_spires, 7, 410, 150, 0), (dune, 5, 448, 75, 0)]),
    "lava": ("#5c4a4c", "#211b24", "#b8482a",
             [(peak, 7, 280, 140, 0.42), (volcano, 3, 315, 245, 0.1), (peak, 9, 365, 105, 0.04), (peak, 10, 440, 115, 0)]),
}


def mountain_range(rng, number, light, shade, haze, landform, count, foot, height, distance):
    """Drawn three times side by side, which makes the band seamless."""
    light, shade = (tone + (haze - tone) * distance for tone in (light, shade))
    forms = [landform(rng, (slot + rng.uniform(0.15, 0.85)) * WIDTH / count, foot, height * rng.uniform(0.55, 1), light, shade)
             for slot in rng.permutation(count)]
    mist = code(shade + (haze - shade) * 0.55)
    rise = height * 0.42
    copies = "".join(f'<use href="#r{number}" x="{shift}"/>' for shift in (-WIDTH, 0, WIDTH))
    return (f'<defs><g id="r{number}">{"".join(forms)}</g><linearGradient id="m{number}" x2="0" y1="{foot - rise:.0f}" y2="{foot - 4}" '
            f'gradientUnits="userSpaceOnUse"><stop stop-color="{mist}" stop-opacity="0"/><stop offset="1" stop-color="{mist}"/>'
            f'</linearGradient></defs>{copies}<rect y="{foot - rise:.0f}" width="{WIDTH}" height="{HEIGHT}" fill="url(#m{number})"/>\n')


def landscapes():
    ember = ('<radialGradient id="ember"><stop stop-color="#ffb347"/><stop offset=".35" stop-color="#ff5a1e" stop-opacity=".45"/>'
             '<stop offset="1" stop-color="#ff3c14" stop-opacity="0"/></radialGradient>')
    # The foot of a band shows only in flight, and is dark enough for the scanner to be read over it.
    dusk = ('<linearGradient id="dusk" x2="0" y2="1"><stop stop-color="#12141c" stop-opacity="0"/><stop offset=".55" '
            'stop-color="#12141c" stop-opacity=".55"/><stop offset="1" stop-color="#12141c" stop-opacity=".75"/></linearGradient>'
            f'<rect y="{HEIGHT - 180}" width="{WIDTH}" height="180" fill="url(#dusk)"/>')
    for seed, (name, (*colours, ranges)) in enumerate(LANDSCAPES.items()):
        rng = np.random.default_rng(seed + 3)
        body = "".join(mountain_range(rng, number, *map(rgb, colours), *row) for number, row in enumerate(ranges))
        target(f"{FOLDER}/planetBG_{name}.svg").write_text(
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" stroke-linejoin="round">\n'
            f'{ember if name == "lava" else ""}{body}{dusk}</svg>\n')


def cloud_bands():
    """They thin out toward their ends, where neighbouring pictures overlap."""
    x, y = grid(512, 176)
    ends = smoothstep(1, 0.7, np.abs(x)) * smoothstep(1, 0.45, np.abs(y))
    billows = clouds(11, x * 1.3, y * 1.5, 1.7)
    sunlit = np.clip(0.9 + 0.5 * (billows - np.roll(billows, 3, axis=0)), 0.7, 1)
    save(f"{FOLDER}/clouds_bg.png", lit(sunlit, "#ffffff"), 0.85 * smoothstep(0, 1.1, billows + 1.6 * (ends - 1) + 0.35) * ends)
    wisps = clouds(23, x * 0.8, y * 2.2, 1.5)
    save(f"{FOLDER}/clouds_front.png", np.ones(3), 0.3 * smoothstep(-0.2, 1.6, wisps) * ends)


def ground():
    """Stones packed in soil. Tiles overlap by two pixels, so the pattern repeats that much sooner."""
    size, period = 512, 510
    rng = np.random.default_rng(5)

    def noise(blur):
        field = ndimage.gaussian_filter(rng.standard_normal((period, period)), blur, mode="wrap")
        return field / field.std()

    rows, columns = np.mgrid[:period, :period].astype(float)
    box = np.array([period, period * 2])
    at = np.dstack([columns + 2 * noise(9), 2 * (rows + 1.5 * noise(12))]) % box
    tone = 0.47 + 0.018 * noise((5, 60)) + 0.012 * noise(0.8)
    for count, share, gap in ((1500, 0.16, 4), (210, 0.42, 7)):
        centres = rng.random((count, 2)) * box
        distances, nearest = cKDTree(centres, boxsize=box).query(at, 2)
        stone = nearest[..., 0]
        inside = smoothstep(gap, gap + 2, distances[..., 1] - distances[..., 0]) * (rng.random(count) < share)[stone]
        tone *= 1 - 0.22 * np.roll(inside, (3, -1), (0, 1))
        face = rng.uniform(0.49, 0.6, count)[stone] + 0.09 * (1 - np.roll(inside, (3, -2), (0, 1))) + 0.008 * noise(1.5)
        tone += (face - tone) * inside
    save(f"{FOLDER}/groundBackground.png", np.pad(tone, (0, size - period), "wrap"))


def heavens():
    x, y = grid(8, 256)
    depth = smoothstep(-1.3, 0.35, y)
    save(f"{FOLDER}/planetAtmos.png", lit(0.5 + 0.5 * depth, "#ffffff"), 0.5 + 0.5 * depth)

    x, y = grid(256, 256)
    radius = np.hypot(x, y)
    corona = 0.8 * np.exp(-np.maximum(radius - 0.3, 0) / 0.2) * smoothstep(1, 0.6, radius)
    save(f"{FOLDER}/planet_star.png", np.ones(3), np.maximum(smoothstep(0.315, 0.295, radius), corona))

    outside = smoothstep(0.29, 0.31, radius)
    ring = np.exp(-np.abs(radius - 0.33) / 0.07) * outside
    disc = np.exp(-((y + 0.18 * x) / 0.035) ** 2) * smoothstep(1, 0.3, np.abs(x))
    save(f"{FOLDER}/blackHole1.png", np.ones(3), np.maximum(ring, disc))
    save(f"{FOLDER}/blackHole2.png", np.zeros(3), smoothstep(0.7, 0.32, radius))


def scenery():
    landscapes()
    cloud_bands()
    ground()
    heavens()
