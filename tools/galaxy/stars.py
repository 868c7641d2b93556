"""Places the stars: the hand-placed ones, the measured ones, and faint dwarfs wherever a ship would be stranded."""
import math

import names
import places
from catalogue import Catalogue, Star, Station, cell_of

CORE_RADIUS = 104
VOID_RADIUS = 48
OUTPOST_RADIUS = 16
LARGEST_HOLE = 3.9          # No point of a settled region lies farther than this from a star.
START_SHIP_RANGES = (7.0, 7.3, 7.6, 7.9)
# Stars that players know by name are brought in wherever they lie above or below the plane: the brightest in the sky,
# and the nearest that have a name.
KNOWN_MAGNITUDE = 2.5
KNOWN_DISTANCE = 20
KNOWN_GAP = 1.5             # What a known star keeps from any other, so that the map shows both.
KNOWN_SHIFT = 2.5           # How far one may be moved off its place when that place is taken.


def kind_of(measured):
    letter, brightness = measured.letter, measured.absolute_magnitude
    if brightness < -4.6 and letter in "BAFM":
        return letter + "s"
    return letter + "g" if brightness < 2.5 and letter in "KM" else letter


def is_known(measured):
    distance = math.hypot(measured.x, measured.y, measured.height)
    return measured.magnitude < KNOWN_MAGNITUDE or (distance < KNOWN_DISTANCE and not measured.name.startswith("HD "))


def nearby_dwarfs():
    for name, longitude, latitude, distance, kind in places.NEARBY_DWARFS:
        longitude, latitude = math.radians(longitude), math.radians(latitude)
        flat = distance * math.cos(latitude)
        yield Star(name, -flat * math.sin(longitude), flat * math.cos(longitude), kind, distance * math.sin(latitude))


def known_stars(measured):
    """The brightest first, then the nearest faint dwarfs."""
    yield from (Star(star.name, star.x, star.y, kind_of(star), star.height) for star in measured if is_known(star))
    yield from nearby_dwarfs()


def scatter(rng, x, y, inner, outer):
    angle, distance = rng.uniform(0, math.tau), math.sqrt(rng.uniform(inner ** 2, outer ** 2))
    return x + distance * math.cos(angle), y + distance * math.sin(angle)


class Sky:
    def __init__(self, rng, catalogue=None, reserved=()):
        self.rng = rng
        self.catalogue = Catalogue() if catalogue is None else catalogue
        self.reserved = set(reserved)  # Names that the stars which come last will need.

    def place(self, star, clearance):
        """Adds the star unless its name is taken or it would crowd another."""
        if star.name in self.catalogue or self.catalogue.near(star.x, star.y, clearance):
            return None
        return self.catalogue.add(star)

    def new_name(self, x, y):
        while True:
            if math.hypot(x, y) < 500:
                survey, first, last = self.rng.choice(names.SURVEYS)
                name = f"{survey} {self.rng.randint(first, last)}"
            elif self.rng.random() < 0.45:
                name = self.rng.choice(names.STAR_ONSETS) + self.rng.choice(names.STAR_ENDINGS)
            else:
                name = f"DSS {self.rng.randint(10000, 99999)}"
            if name not in self.catalogue and name not in self.reserved:
                return name

    def invent(self, x, y, kinds, clearance):
        if self.catalogue.near(x, y, clearance):
            return None
        return self.catalogue.add(Star(self.new_name(x, y), x, y, self.rng.choice(kinds), self.rng.uniform(-6, 6)))

    def add_hand_placed(self):
        for name, x, y, kind, security, stations in places.SYSTEMS:
            self.catalogue.add(Star(name, x, y, kind, security=security, hand_placed=True,
                                    stations=[Station(*station) for station in stations]))
        for star in nearby_dwarfs():
            self.place(star, 1.6)
        for name, _, x, y, height, _, _ in places.NEBULAE:
            self.place(Star(f"{name} Heart", x, y, "WD" if name in ("Helix", "Eskimo") else "B", height), 3)

    def add_measured(self, measured):
        """The brightest come first, so where the flattened sky is crowded the well-known stars stay."""
        for star in measured:
            flat = math.hypot(star.x, star.y)
            if flat < CORE_RADIUS:
                wanted, clearance = abs(star.height) < 60, 3.0
            elif flat < 260:
                wanted, clearance = abs(star.height) < 70 and star.magnitude < 6.4, 5.0
            else:
                wanted, clearance = star.magnitude < 4.3, 8.0
            if wanted and star.name not in places.ALIASES:
                self.place(Star(star.name, star.x, star.y, kind_of(star), star.height), clearance)

    def fill_holes(self, x, y, radius, kinds):
        for _ in range(int(radius ** 2 * 3)):
            self.invent(*scatter(self.rng, x, y, 0, radius), kinds, LARGEST_HOLE)

    def add_sights(self, x, y, count):
        """Remarkable stars at every distance that tourists ask to be taken."""
        for inner, outer in ((55, 95), (105, 195), (205, 295), (305, 390)):
            for _ in range(count):
                self.invent(*scatter(self.rng, x, y, inner, outer), ["A", "A", "N", "N", "O", "BH", "As", "Fs"], 4)

    def add_far_places(self):
        self.fill_holes(*places.VOID, VOID_RADIUS, "MMMKKKGGFA")
        self.add_sights(*places.VOID, 9)
        for star in [star for star in self.catalogue.stars if star.stations]:
            if math.hypot(star.x, star.y) > CORE_RADIUS and math.dist((star.x, star.y), places.VOID) > VOID_RADIUS:
                self.fill_holes(star.x, star.y, OUTPOST_RADIUS, "MMKKGF")
                self.add_sights(star.x, star.y, 2)
        for x, y in places.ALIEN_AREAS:
            self.fill_holes(x, y, 12, "MKKGFAB")

    def add_rarities(self):
        for kind, count, inner, outer in (("WD", 14, 20, 100), ("L", 10, 15, 100), ("N", 14, 45, 400),
                                          ("Psr", 4, 150, 400), ("BH", 5, 90, 400), ("C", 6, 120, 400),
                                          ("O", 4, 200, 400), ("WR", 3, 350, 900)):
            while count > 0:
                count -= bool(self.invent(*scatter(self.rng, 0, 0, inner, outer), [kind], 2.4))

    def bridge(self, start, goal, jump):
        """Adds dwarfs until the game's planner finds a way that never passes two dry stars in a row."""
        for _ in range(200):
            route = plan(self.catalogue, start, goal, jump)
            dry = next((a if b.hand_placed else b for a, b in zip(route[1:], route[2:-1])
                        if not a.refuels and not b.refuels), None)
            if dry:
                dry.kind = "M"
            elif route[-1] is goal:
                return
            else:
                self.step_toward(route[-1], goal, planner_cells(start, goal))
        raise SystemExit(f"no way from {start.name} to {goal.name}")

    def step_toward(self, stuck, goal, cells):
        for _ in range(2000):
            x, y = scatter(self.rng, stuck.x, stuck.y, 3, 6.8)
            closer = math.hypot(goal.x - x, goal.y - y) < stuck.distance(goal) - 1
            if closer and cell_of(x, y) in cells and self.invent(x, y, "M", 1.5):
                return
        raise SystemExit(f"no room for a star between {stuck.name} and {goal.name}")

    def free_place(self, x, y):
        """The star's own place, or else the nearest free one on rings around it; none if all are taken."""
        steps = [(radius / 10, math.radians(angle)) for radius in range(1, round(KNOWN_SHIFT * 10) + 1)
                 for angle in range(0, 360, 15)]
        around = [(x, y)] + [(x + shift * math.cos(angle), y + shift * math.sin(angle)) for shift, angle in steps]
        return next((place for place in around if not self.catalogue.near(*place, KNOWN_GAP)), None)

    def add_known(self, measured):
        """Done last, and without a draw, so that every other star keeps its place, its name and its id."""
        for star in known_stars(measured):
            if star.name in self.catalogue or star.name in places.ALIASES:
                continue
            place = self.free_place(star.x, star.y)
            if not place:
                raise SystemExit(f"no room for {star.name} near its place")
            star.x, star.y = place
            self.catalogue.add(star)

    def add_companions(self):
        for star in self.catalogue.stars:
            if not star.hand_placed and self.rng.random() < 0.22:
                star.companions = self.rng.choice(["M", "M", "K", "L", "WD", ";M", ";K", "M;L", "K;M", "G", ";M,L"])


def planner_cells(start, goal):
    """The cells whose stars the game's planner looks at: those of the line, with their left and upper neighbours."""
    (x, y), (end_x, end_y) = start.cell, goal.cell
    dx, dy = abs(end_x - x), abs(end_y - y)
    error, line = dx - dy, [(x, y)]
    while (x, y) != (end_x, end_y):
        twice = 2 * error
        if twice > -dy:
            error, x = error - dy, x + (1 if x < end_x else -1)
        if twice < dx and (x, y) != (end_x, end_y):
            error, y = error + dx, y + (1 if y < end_y else -1)
        line.append((x, y))
    return {(x - left, y - up) for x, y in line for left in (0, 1) for up in (0, 1)}


def plan(catalogue, start, goal, jump):
    """The game's greedy route, which may stop short."""
    cells, route = planner_cells(start, goal), [start]
    while (last := route[-1]).distance(goal) > jump:
        def progress(star):
            return (star.x - last.x) * (goal.x - last.x) + (star.y - last.y) * (goal.y - last.y)
        hops = [star for star in catalogue.neighbours(last, jump)
                if star.cell in cells and star not in route and progress(star) > 0]
        if not hops:
            return route
        route.append(max(hops, key=progress))
    return route + [goal]


def make_stars(rng, measured):
    sky = Sky(rng, reserved=[star.name for star in known_stars(measured)])
    sky.add_hand_placed()
    sky.add_measured(measured)
    sky.add_rarities()
    sky.fill_holes(0, 0, CORE_RADIUS, "MMMMK")
    sky.add_far_places()
    stages = [sky.catalogue[name] for name in places.STORY_STAGES]
    # A star added for one stage can turn another stage's route, so repeat until a whole round adds none.
    known = 0
    while known != len(sky.catalogue.stars):
        known = len(sky.catalogue.stars)
        for start, goal in zip(stages, stages[1:]):
            for jump in START_SHIP_RANGES:
                sky.bridge(start, goal, jump)
                sky.bridge(goal, start, jump)
    sky.add_companions()
    return sky.catalogue
