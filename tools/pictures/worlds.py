"""The faces of Sol's planets, which players know too well for a generated look.

A strip runs from pole to pole and one and a half times round, so that its last third repeats its first.
"""
from PIL import ImageDraw
from paint import *

MAIN = "images/preload_asset/main"

# Rough coasts as "longitude,latitude"; noise supplies the detail.
LANDS = [
    # North and South America, Greenland, the Arctic and Caribbean islands
    """-168,66 -157,71 -128,70 -110,68 -95,70 -84,69 -88,64 -95,60 -85,55 -80,51 -77,56 -78,62 -70,60 -64,60 -56,52 -66,50
    -60,46 -70,43 -76,38 -76,35 -81,31 -80,25 -84,30 -94,30 -98,26 -96,19 -91,19 -87,22 -88,16 -83,15 -82,10 -77,9 -79,6
    -85,9 -92,14 -105,19 -113,31 -110,23 -117,32 -124,40 -123,49 -135,58 -148,61 -162,55 -158,59 -166,61""",
    """-78,8 -72,12 -62,11 -52,5 -49,0 -35,-6 -39,-13 -41,-22 -48,-26 -54,-35 -58,-38 -65,-42 -69,-51 -66,-55 -74,-52 -73,-38
    -70,-19 -76,-14 -81,-5""",
    "-72,78 -60,82 -25,83 -19,75 -23,70 -40,65 -43,60 -51,64 -56,73", "-122,74 -95,79 -80,75 -62,66 -68,62 -78,70 -112,70",
    "-85,22 -80,23.5 -68,19 -74,18.5",
    # Eurasia, Africa and their islands
    """-9,37 -9,43 -1,44 -4,48 8,54 9,57 12,54 21,55 24,59 30,60 22,61 24,65 18,62 18,59 13,55.5 11,59 5,59 6,63 16,69 27,71
    41,67 60,69 70,73 104,78 113,74 140,73 180,69 180,64 164,60 157,51 156,60 142,59 136,55 141,52 136,44 128,39 129,35
    126,34 124,40 118,39 122,31 117,23 106,20 109,12 105,9 100,13 104,1 98,8 97,16 91,23 80,15 78,8 73,17 72,22 66,25 57,26
    48,30 52,24 56,26 60,22 52,15 43,13 35,28 32,30 35,32 36,37 27,37 26,41 23,37 19,42 13,46 18,40 16,37.5 15,41 9,44 3,43
    -1,37 -6,36""",
    """-6,35 10,37 11,33 20,30 21,33 32,31 38,18 43,11 51,12 47,4 39,-5 41,-15 35,-21 33,-28 26,-34 19,-35 12,-18 13,-10 9,-1
    9,4 4,6 -8,4 -17,13 -16,22 -10,30""",
    "-5,50 1,51 1,53 -3,59 -6,58 -3,54", "-10,52 -6,52 -6,55 -10,54", "-24,65 -15,67 -14,64 -21,63", "44,-25 47,-25 50,-13 44,-17",
    "130,32 140,35 145,44 141,45 138,38", "95,5 99,4 106,-4 116,-8 105,-7", "109,1 117,7 119,1 116,-4 110,-3",
    "131,-1 143,-3 150,-10 139,-8", "120,18 122,18 126,7 122,7",
    # Australia, New Zealand, Antarctica
    "114,-22 122,-18 131,-11 136,-12 140,-18 142,-11 153,-26 150,-38 141,-38 132,-31 116,-35", "167,-46 174,-36 178,-38 171,-46",
    "-180,-78 -140,-74 -75,-72 -59,-63 -60,-75 -30,-77 0,-70 55,-66 135,-66 170,-71 180,-78 180,-90 -180,-90",
]
INLAND_SEAS = ["28,42 31,46 38,46 41,42", "47,45 52,47 54,37 50,37", "-92,47 -86,49 -78,43 -87,42"]
#    longitude, latitude, half-width, half-height
DESERTS = [(10, 23, 30, 10), (48, 25, 16, 11), (62, 38, 14, 9), (95, 40, 22, 7), (131, -25, 17, 9), (20, -24, 8, 8),
           (-111, 35, 10, 10), (-69, -32, 4, 16)]
RANGES = [(86, 33, 15, 4), (-70, -20, 3, 26), (-116, 48, 6, 14), (10, 46, 6, 1.5)]

#    cloud bands from north to south: latitude, colour
JUPITER = [(90, "#77716b"), (52, "#9a8b78"), (40, "#cbb898"), (35, "#a38262"), (29, "#e6d8ba"), (22, "#efe3c8"), (17, "#a8653c"),
           (9, "#b57a4e"), (5, "#eee0c2"), (-5, "#e9d2a8"), (-9, "#a96a44"), (-17, "#bd8558"), (-22, "#efe4cc"),
           (-29, "#e0d0b2"), (-33, "#a88a6a"), (-40, "#cdbb9c"), (-52, "#988a78"), (-90, "#746f6a")]
SATURN = [(90, "#7f8a88"), (62, "#b0a37f"), (44, "#cdb583"), (34, "#dcc796"), (24, "#c6a56c"), (14, "#e2c88f"), (0, "#f2e2b4"),
          (-13, "#e4ca92"), (-24, "#c9aa72"), (-36, "#dac493"), (-60, "#b3a077"), (-90, "#8a8268")]
URANUS = [(90, "#d4f0ee"), (45, "#b4e2e6"), (10, "#9ad2de"), (-30, "#a4d9e1"), (-90, "#8cc3d2")]
NEPTUNE = [(90, "#2c4796"), (45, "#3c68c8"), (20, "#4f83dc"), (-5, "#4577d6"), (-35, "#5288de"), (-55, "#31529f"), (-90, "#3d63bb")]
VENUS = [(90, "#f6eed8"), (50, "#e9d6a6"), (20, "#dcbd80"), (0, "#e8cf98"), (-25, "#d9b878"), (-55, "#ecdbb0"), (-90, "#f6eed8")]


class Face:
    """A map of a whole globe, painted in layers."""

    def __init__(self, rows, ground="#000000"):
        x, y = grid(2 * rows, rows)
        self.rows, self.longitude, self.latitude = rows, 180 * x, -90 * y
        self.colour = lit(np.ones_like(x), ground)

    def noise(self, seed, scale, stretch=1.0, octaves=5):
        """Two copies, one turn apart, are crossfaded so that the date line has no seam."""
        x, y, east = self.longitude / 90 / stretch, self.latitude / 90, smoothstep(120, 180, self.longitude)
        return clouds(seed, x, y, scale, octaves) * np.sqrt(1 - east) + clouds(seed, x - 4 / stretch, y, scale, octaves) * np.sqrt(east)

    def spot(self, longitude, latitude, width, height):
        across = (self.longitude - longitude + 180) % 360 - 180
        return np.exp(-(across / width) ** 2 - ((self.latitude - latitude) / height) ** 2)

    def cover(self, colour, amount):
        self.colour += (rgb(colour) - self.colour) * np.clip(amount, 0, 1)[..., None]

    def emboss(self, heights, strength):
        self.colour *= np.clip(1 + strength * (heights - np.roll(heights, (-1, 1), axis=(0, 1))), 0.6, 1.3)[..., None]

    def craters(self, seed, count):
        rng, heights = np.random.default_rng(seed), np.zeros_like(self.latitude)
        for longitude, latitude, size in rng.uniform((-180, -65, 0), (180, 65, 1), (count, 3)):
            radius = 1.3 + 8 * size ** 5
            across = ((self.longitude - longitude + 180) % 360 - 180) * np.cos(np.radians(latitude))
            out = np.minimum(np.hypot(across, self.latitude - latitude) / radius, 1.5)
            heights += np.where(out < 1, out ** 2 - 0.75, (1.5 - out) ** 2) * np.sqrt(radius)
        return heights

    def save(self, name):
        save(f"{MAIN}/map_{name}.jpg", np.hstack([self.colour, self.colour[:, :self.rows]]))


def land_mask(rows):
    picture = Image.new("L", (4 * rows, 2 * rows))
    for outlines, shade in ((LANDS, 255), (INLAND_SEAS, 0)):
        for outline in outlines:
            corners = np.array([corner.split(",") for corner in outline.split()], float)
            ImageDraw.Draw(picture).polygon([((180 + x) * rows / 90, (90 - y) * rows / 90) for x, y in corners], shade)
    return np.asarray(picture.reduce(2)) / 255


def earth():
    face = Face(512, "#11386a")
    mask, rough, patches = land_mask(face.rows), face.noise(1, 14), face.noise(2, 6)
    land = smoothstep(0.44, 0.56, ndimage.gaussian_filter(mask, 2) + 0.11 * rough)
    polar = np.abs(face.latitude) + 2.5 * patches
    ranges = sum(face.spot(*place) for place in RANGES)

    face.cover("#1f6a92", 1.3 * ndimage.gaussian_filter(mask, 7))
    face.cover("#4a7038", land)
    face.cover("#26502a", land * (smoothstep(16, 4, polar) + smoothstep(12, 3, np.abs(polar - 57))))
    face.cover("#8a8c50", land * smoothstep(0, 2, patches + 0.5 * rough) * 0.6)
    face.cover("#cfb078", land * smoothstep(0.12, 0.7, sum(face.spot(*place) for place in DESERTS) + 0.07 * patches))
    face.cover("#7c7058", land * (ranges + smoothstep(62, 70, polar)))
    face.cover("#eef2f6", land * smoothstep(0.75, 1.2, ranges + 0.2 * rough + 1.6 * face.spot(-42, 72, 24, 14)))
    face.cover("#eef2f6", land * smoothstep(69, 75, polar + 8 * (face.latitude < 0)) + smoothstep(79, 82, polar))
    face.emboss(rough * land * (0.3 + ranges), 0.3)
    face.save("Earth")


def mars():
    face = Face(384, "#d9793f")
    plains = face.noise(3, 2.6)
    face.cover("#f0a868", smoothstep(-0.3, 1.8, face.noise(4, 2)))
    face.cover("#75462f", 0.8 * smoothstep(0.5, 1.7, plains * 0.7 + 1.2 * face.spot(0, -22, 400, 22) + 1.5 * face.spot(70, 10, 12, 16)))
    canyon = face.spot(-65, -9 + 2 * face.noise(14, 7), 28, 2)
    face.cover("#5c3424", 0.7 * canyon)
    face.cover("#fff4ea", smoothstep(72, 77, np.abs(face.latitude) + 2 * plains))
    face.emboss(0.5 * face.craters(5, 90) + 0.35 * face.noise(6, 9) + 5 * face.spot(-134, 18, 6, 6) - 2 * canyon, 0.3)
    face.save("Mars")


def mercury():
    face = Face(384, "#77716c")
    face.cover("#b3a99d", smoothstep(-1.5, 2, face.noise(7, 3, octaves=6)))
    face.emboss(face.craters(8, 420) + 0.3 * face.noise(9, 12), 0.4)
    face.save("Mercury")


def banded(seed, bands, turbulence, streaks):
    face = Face(384)
    latitude = face.latitude + turbulence * (face.noise(seed, 11, 2.2) + 0.6 * face.noise(seed + 1, 5, 5))
    stops, colours = zip(*((stop, rgb(colour)) for stop, colour in reversed(bands)))
    face.colour = np.dstack([np.interp(latitude, stops, channel) for channel in np.transpose(colours)])
    face.colour *= 1 + streaks * clouds(seed + 2, 0 * latitude, latitude / 90, 22, 3, 0)[..., None]
    return face


def cloud_worlds():
    jupiter = banded(10, JUPITER, 1.1, 0.04)
    storm = jupiter.spot(60, -21, 13, 6.5) * (1 + 0.08 * jupiter.noise(13, 16))
    jupiter.cover("#f3e8d2", smoothstep(0.12, 0.3, storm))
    jupiter.cover("#c9683c", smoothstep(0.3, 0.5, storm) * (0.7 + 0.25 * np.cos(9 * storm) ** 2))
    for longitude in (-150, -95, -30, 120):
        jupiter.cover("#f5eedd", smoothstep(0.2, 0.7, jupiter.spot(longitude, -35, 3.5, 2)))
    jupiter.save("Jupiter")

    neptune = banded(20, NEPTUNE, 1.2, 0.02)
    neptune.cover("#233c88", smoothstep(0.15, 0.7, neptune.spot(40, -20, 14, 7)))
    neptune.cover("#e6f0ff", 0.7 * smoothstep(0.8, 2.2, neptune.noise(23, 12, 7)) * smoothstep(14, 2, np.abs(np.abs(neptune.latitude) - 29)))
    neptune.save("Neptune")

    banded(30, SATURN, 0.25, 0.03).save("Saturn")
    banded(40, URANUS, 0.5, 0.008).save("Uranus")
    banded(50, VENUS, 7, 0.015).save("Venus")


def planets_of_sol():
    earth()
    mars()
    mercury()
    cloud_worlds()
