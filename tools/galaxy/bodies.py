"""Gives planets and belts to every system that has a station or that a rule names."""
import math

import places
from catalogue import KINDS

COMMON_MINERALS = ["Bouxite", "Rutile", "Coltan", "Lepidolite", "Gallite", "Uraninite", "LithiumHydroxide",
                   "MethaneClathrate", "Bromellite", "Diamonds", "Painite", "Monazite", "Alexandrite"]
MINERAL_WEIGHTS = [9, 8, 9, 7, 6, 6, 5, 5, 4, 2, 2, 1.5, 1]
NUMERALS = "I II III IV V VI VII VIII IX".split()

#    type, coldest and hottest orbit in kelvin, weight
PLANET_TYPES = [
    ("MetalRichPlanet", 250, 99999, 3), ("HighMetalPlanet", 230, 1500, 7), ("RockPlanet", 140, 600, 8),
    ("EarthLikePlanet", 255, 330, 5), ("WaterWorld", 240, 340, 5), ("AmmoniaPlanet", 200, 300, 1),
    ("WaterGiant", 230, 330, 0.5), ("IcePlanet", 0, 190, 8), ("GasGiantClassI", 0, 160, 5),
    ("GasGiantClassII", 160, 300, 3), ("GasGiantClassIII", 350, 800, 2), ("GasGiantClassIV", 800, 1400, 2),
    ("GasGiantClassV", 1400, 99999, 1), ("HeliumRichGasGiant", 270, 1800, 0.4),
    ("GasGiantwithAmmoniaLife", 100, 170, 1.5), ("GasGiantwithWaterLife", 160, 250, 2),
]


def planet(rng, name, distance, luminosity):
    temperature = 255 * luminosity ** 0.25 / math.sqrt(distance / 499) + 40
    fitting = [row for row in PLANET_TYPES if row[1] <= temperature < row[2]]
    kind = rng.choices([row[0] for row in fitting], [row[3] for row in fitting])[0]
    if "Giant" in kind:
        return name, kind, distance, rng.randint(1, 4), rng.randint(45000, 150000), rng.choice([0, 0, 1, 2, 3])
    return name, kind, distance, rng.choice([0, 0, 1, 1, 2]), rng.randint(3000, 15000), rng.choice([0] * 14 + [2])


def belt(rng, name, distance):
    minerals = []
    while len(minerals) < 3:
        mineral = rng.choices(COMMON_MINERALS, MINERAL_WEIGHTS)[0]
        if mineral not in minerals:
            minerals.append(mineral)
    return name, "Asteroids", distance, 0, rng.randint(120, 220), 0, *minerals


def invent_bodies(rng, star):
    luminosity = KINDS[star.kind][2]
    planets = rng.randint(max(3, len(star.stations)), 7)
    mined = any(station.model in (places.ROCK, places.WORKS) for station in star.stations)
    belts_after = sorted(rng.sample(range(3), rng.choice([1, 1, 2] if mined else [0, 0, 1])))
    belt_names = ["Inner Belt", "Outer Belt"] if len(belts_after) == 2 else ["Belt"]
    # The first orbits stay close even around bright stars, so that no station is a long flight from the arrival point.
    distance, bodies = round(rng.uniform(95, 150) * min(2, max(1, luminosity ** 0.2))), []
    for number in range(planets):
        bodies.append(planet(rng, f"{star.name} {NUMERALS[number]}", distance, luminosity))
        if number in belts_after:
            bodies.append(belt(rng, f"{star.name} {belt_names.pop(0)}", distance + rng.randint(60, 110)))
            distance = bodies[-1][2] + bodies[-1][4]
        distance = round(distance * rng.uniform(1.2, 1.6) + 50)
    return bodies


def place_stations(star):
    free = list(range(1, len(star.bodies) + 1))
    for station in star.stations:
        in_belt = station.model == places.ROCK and star.name not in places.BODIES
        suited = [number for number in free if (star.bodies[number - 1][1] == "Asteroids") == in_belt]
        station.body = places.STATION_BODIES.get(station.name) or (suited or free)[0]
        free.remove(station.body)


def add_bodies(rng, catalogue):
    for star in catalogue.stars:
        if star.name in places.BODIES:
            star.bodies = places.BODIES[star.name]
        elif star.stations or (star.hand_placed and star.kind not in ("BH", "Preon", "Ms", "Fs")):
            star.bodies = invent_bodies(rng, star)
        place_stations(star)
