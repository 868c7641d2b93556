"""Founds the stations: faction territories around Sol, the Void's free worlds and the outposts' neighbours."""
import math

import names
import places
from catalogue import Station
from places import CHINA, FARM, FREE, HITECH, MILITARY, NONE, NOVA, PIRATES, ROCK, RUSSIAN, USA, WORKS
from stars import CORE_RADIUS, VOID_RADIUS

# Each power holds the space around its heartland; the seams between them and the rim are independent.
HEARTLANDS = {RUSSIAN: (-22, 44), USA: (44, -14), CHINA: (-34, -38)}
SEAM_WIDTH = 7
RIM = 88
NEIGHBOUR_RANGE = 14.5      # Boards need another policed station within 15 ly.
OWN_TRADE_RANGE = 9.8
MODELS = [NOVA, FARM, WORKS, ROCK, MILITARY, HITECH, MILITARY, HITECH, NOVA, WORKS]


class Settlers:
    def __init__(self, rng, catalogue):
        self.rng = rng
        self.catalogue = catalogue
        self.taken = {station.name for star in catalogue.stars for station in star.stations}
        self.founders = {faction: [] for faction in names.FOUNDERS}

    def is_free(self, star):
        return not star.hand_placed and not star.stations and star.kind in ("M", "K", "G", "F", "A", "Kg")

    def owner(self, star):
        chance = self.rng.random()
        if chance < 0.13:
            return PIRATES if chance < 0.055 else NONE
        (nearest, power), (second, _), _ = sorted((math.dist((star.x, star.y), heart), power)
                                                  for power, heart in HEARTLANDS.items())
        return FREE if second - nearest < SEAM_WIDTH or math.hypot(star.x, star.y) > RIM else power

    def security(self, faction, star):
        if faction == PIRATES:
            return "Anarchy"
        if faction == NONE:
            return self.rng.choice(["Anarchy", "Low", "Low", "Medium"])
        if faction == FREE:
            return self.rng.choice(["Anarchy", "Low", "Low", "Medium", "Medium", "High", "Conflict"])
        inner = math.hypot(star.x, star.y) < 45
        return self.rng.choice(["High", "High", "Medium"] if inner else ["High", "Medium", "Medium", "Low"])

    def station_name(self, faction, model):
        """Each founder is honoured once before any is honoured twice."""
        while True:
            pool = self.founders[faction]
            if not pool:
                pool += self.rng.sample(names.FOUNDERS[faction], len(names.FOUNDERS[faction]))
            name = f"{pool.pop()} {self.rng.choice(names.STATION_WORDS[model])}"
            if name not in self.taken:
                self.taken.add(name)
                return name

    def found(self, star, policed=False):
        faction = self.owner(star)
        if policed and faction == PIRATES:
            faction = FREE
        star.security = self.security(faction, star)
        if policed and not star.policed:
            star.security = "Low"
        count = self.rng.choice([1, 1, 1, 2, 2, 3]) if star.security == "High" else self.rng.choice([1] * 7 + [2])
        for model in self.rng.sample(MODELS, count):
            star.stations.append(Station(self.station_name(faction, model), model, faction))

    def settle_region(self, x, y, radius, spacing):
        """Bright, well-known stars are settled first; `spacing` widens toward the rim."""
        for star in [star for star in self.catalogue.stars if math.dist((star.x, star.y), (x, y)) < radius]:
            gap = spacing * (1 + 0.6 * math.dist((star.x, star.y), (x, y)) / radius)
            if self.is_free(star) and not any(other.stations for other in self.catalogue.neighbours(star, gap)):
                self.found(star)

    def give_neighbours(self, star, reach, wanted):
        around = [other for other in self.catalogue.neighbours(star, reach)
                  if other.name not in ("Sol", "Wolf 851")]
        missing = wanted - sum(bool(other.stations) and other.policed for other in around)
        for other in [other for other in reversed(around) if self.is_free(other)][:max(missing, 0)]:
            self.found(other, policed=True)


def settle(rng, catalogue):
    settlers = Settlers(rng, catalogue)
    for name in places.OWN_STARTS:
        settlers.give_neighbours(catalogue[name], OWN_TRADE_RANGE, 3)
    settlers.settle_region(0, 0, CORE_RADIUS - 6, 7.8)
    settlers.settle_region(*places.VOID, VOID_RADIUS - 4, 8.5)
    for _ in range(2):
        for star in [star for star in catalogue.stars if star.stations]:
            settlers.give_neighbours(star, NEIGHBOUR_RANGE, 1)
