"""The catalogue being built: stars on a plane, and the stations and bodies that belong to them."""
import math
from collections import defaultdict
from dataclasses import dataclass, field

LY_PER_CELL = 43.74
SOL_PIXEL = (1025, 1591)

#   kind: object-type code, spectral letter, rough luminosity in suns, whether a ship can scoop fuel there
KINDS = {
    "O": ("PM*", "O", 100000, True), "B": ("PM*", "B", 400, True), "A": ("PM*", "A", 14, True),
    "F": ("PM*", "F", 2.7, True), "G": ("PM*", "G", 1, True), "K": ("PM*", "K", 0.25, True),
    "M": ("PM*", "M", 0.035, True), "L": ("BD*", "L", 0.003, False), "WD": ("WD*", "D", 0.02, False),
    "Kg": ("*", "K", 60, True), "Mg": ("*", "M", 330, True), "Ms": ("s*r", "M", 60000, True),
    "Fs": ("sg*", "F", 32000, True), "As": ("sg*", "A", 35000, True), "Bs": ("s*b", "B", 250000, True),
    "Ae": ("Ae*", "A", 30, False), "N": ("N*", "N", 1, False), "Psr": ("Psr", "N", 1, False),
    "WR": ("WR*", "W", 250000, False), "C": ("C*", "C", 2000, False), "BH": ("BH", "X", 0.02, False),
    "Preon": ("pr*", "P", 0.001, False),
}


@dataclass
class Station:
    name: str
    model: str
    faction: str
    body: int = 0


@dataclass(eq=False)
class Star:
    name: str
    x: float
    y: float
    kind: str
    height: float = 0
    security: str = "Anarchy"
    companions: str = ""
    hand_placed: bool = False
    stations: list = field(default_factory=list)
    bodies: list = field(default_factory=list)

    @property
    def cell(self):
        return cell_of(self.x, self.y)

    @property
    def policed(self):
        return self.security not in ("Anarchy", "NoOne")

    @property
    def refuels(self):
        # Sol collapses in the story, so no route may count on it.
        return self.name != "Sol" and (KINDS[self.kind][3] or bool(self.stations))

    def distance(self, other):
        return math.hypot(self.x - other.x, self.y - other.y)


def pixel_of(x, y):
    return x / LY_PER_CELL + SOL_PIXEL[0], SOL_PIXEL[1] - y / LY_PER_CELL


def cell_of(x, y):
    return tuple(math.floor(value) for value in pixel_of(x, y))


class Catalogue:
    def __init__(self):
        self.stars = []
        self.cells = defaultdict(list)
        self.by_name = {}

    def __getitem__(self, name):
        return self.by_name[name.lower()]

    def __contains__(self, name):
        return name.lower() in self.by_name

    def add(self, star):
        star.x, star.y = round(star.x, 2), round(star.y, 2)
        self.stars.append(star)
        self.cells[star.cell].append(star)
        self.by_name[star.name.lower()] = star
        return star

    def near(self, x, y, radius):
        """The stars closer than `radius`, nearest first."""
        (left, top), (right, bottom) = cell_of(x - radius, y + radius), cell_of(x + radius, y - radius)
        around = (star for cx in range(left, right + 1) for cy in range(top, bottom + 1) for star in self.cells[cx, cy])
        distances = ((math.hypot(star.x - x, star.y - y), star) for star in around)
        return [star for distance, star in sorted(distances, key=lambda pair: pair[0]) if distance < radius]

    def neighbours(self, star, radius):
        return [other for other in self.near(star.x, star.y, radius) if other is not star]
