"""The hand-placed part of the galaxy: every place that a rule, the story or a rumour names.

Positions are light years from Sol, y toward the galactic centre. Star kinds are those of `catalogue.KINDS`.
"""
RUSSIAN, USA, CHINA, FREE, PIRATES, NONE = "Russian", "USA", "China", "Independent", "Pirates", "None"
MILITARY, HITECH, NOVA, FARM, WORKS, ROCK = ("OrbitalDark", "StationHighTech", "NovaStation", "FarmStation",
                                             "OrbitalWhite", "AsteroidStation")

# The order of the stations is data: it sets what each market trades. Sol's come first, for the tutorial.
#    system            x       y     kind   security    stations: (name, model, faction)
SYSTEMS = [
    ("Sol",              0,      0,    "G", "High",     [("Thunder Station", NOVA, USA), ("Gagarin Port", WORKS, RUSSIAN), ("Tiangong Ring", HITECH, CHINA)]),
    ("Sirius",           4.9,   -4.6,  "A", "High",     [("Canicula Port", FARM, USA), ("Fort Bessel", MILITARY, USA)]),
    ("Ross 720",       -17.5,   29.5,  "M", "Anarchy",  [("Meridian City", ROCK, FREE)]),
    ("Alpha Centauri",   3.05,   3.13, "G", "High",     [("Lem Hub", NOVA, FREE)]),
    ("Wolf 359",         3.9,   -1.9,  "M", "Medium",   [("Manson Orbital", HITECH, FREE)]),
    ("Eta Serpentis",  -27.3,   53.7,  "Kg", "Medium",  [("Tsar Station", MILITARY, RUSSIAN), ("Shahta Outpost", ROCK, RUSSIAN)]),
    ("LHS 2447",        21,      9,    "M", "Anarchy",  []),
    ("LTT 6774",         9,     27,    "K", "Anarchy",  []),
    ("LP 104-2",       -19,    -13,    "M", "Low",      [("Mark-01 Outpost", HITECH, FREE)]),
    ("Wolf 851",       -45,     37,    "K", "Low",      [("New Horizon", WORKS, FREE)]),
    ("Zeta Aquilae",   -60.5,   56.6,  "A", "NoOne",    []),
    ("Altair",         -12.2,   11.1,  "A", "Medium",   [("Eagle Roost", MILITARY, RUSSIAN)]),
    # Engineers
    ("93 Ceti",        -66,   -293,    "B", "Medium",   [("Frontier Lab", HITECH, FREE)]),
    ("Stein 2051",      -9.4,  -15.1,  "M", "High",     [("GIF Orbital", HITECH, USA)]),
    ("LHS 3595",       -38,    -34,    "M", "Medium",   [("Kuaku Station", WORKS, CHINA)]),
    ("Z-635",         -341,   -964,    "K", "Medium",   [("Ziyou Base", ROCK, CHINA)]),
    ("Octanur",      -1806,  -2595,    "F", "Medium",   [("Element Orbital", NOVA, FREE)]),
    ("Galar",        -2252,  -3996,    "G", "High",     [("Galar Orbital", HITECH, FREE)]),
    ("Hauron",        -336,   3954,    "A", "Medium",   [("Huaisi Starport", NOVA, CHINA)]),
    ("Vega 6",       -9530,  19808,    "G", "Medium",   [("Avanpost Hub", MILITARY, RUSSIAN)]),
    # Raided by the swarm late in the story
    ("58 Ophiuchi",     -6.1,   56.9,  "F", "Medium",   [("Korolev Yards", WORKS, RUSSIAN)]),
    ("36 Ophiuchi",      0.6,   19.3,  "K", "High",     [("Tereshkova Ring", FARM, RUSSIAN)]),
    ("HR 2251",         24,    -52,    "F", "Medium",   [("Lowell Exchange", NOVA, USA)]),
    ("V546 Persei",    -21,    -41,    "M", "Low",      [("Shenkuo Depot", WORKS, CHINA)]),
    ("Wolf 867",       -33,     19,    "M", "Low",      [("Struve Watch", MILITARY, RUSSIAN)]),
    ("LTT 6988",        14,     44,    "K", "Medium",   [("Amundsen Rest", FARM, FREE)]),
    ("LHS 253",         42,     -8,    "M", "Low",      [("Shepard Landing", ROCK, USA)]),
    # Gates, in pairs
    ("Wolf 1462",      -36,      2,    "M", "Low",      []),
    ("Isar",         -2284,  -3962,    "K", "Low",      []),
    ("LP 157-32",       33,    -31,    "M", "Low",      []),
    ("Merida",       -9512,  19822,    "K", "Low",      []),
    ("PPM 41187",       31,     38,    "K", "Low",      []),
    ("Terminus",    -24039,   -975,    "G", "Medium",   [("Terminus Starport", NOVA, FREE)]),
    # Where the player's own station may be found
    ("212 Puppis",      47,    -19,    "G", "Low",      []),
    ("HR 244",         -51,    -33,    "F", "Medium",   []),
    ("GD 219",         -22,     15,    "K", "Low",      []),
    ("LHS 3182",        13,     19,    "M", "Medium",   []),
    # The Pleiades, home of the automatons
    ("Electra",        -86,   -343,    "B", "Anarchy",  []),
    ("HIP 21038",      -61,   -352,    "A", "Anarchy",  []),
    ("Alcyone",        -78,   -338,    "B", "Anarchy",  []),
    ("HIP 14111",     -108,   -326,    "F", "Anarchy",  []),
    ("Atlas",          -71,   -347,    "B", "Anarchy",  []),
    ("Maia",           -81,   -350,    "B", "Anarchy",  []),
    ("Celaeno",        -92,   -335,    "B", "Anarchy",  []),
    ("HIP 17694",      -69,   -327,    "A", "Anarchy",  []),
    # Famous stars
    ("Sagittarius A*",  21,  25916,    "BH", "Anarchy", []),
    ("Betelgeuse",     165,   -462,    "Ms", "Anarchy", []),
    ("Antares",         74,    528,    "Ms", "Anarchy", []),
    ("Mu Cephei",    -2784,   -521,    "Ms", "Anarchy", []),
    ("VV Cephei",    -4700,  -1252,    "Ms", "Anarchy", []),
    ("VY Canis Majoris", 3273, -1939,  "Ms", "Anarchy", []),
    ("KY Cygni",     -4872,   1121,    "Ms", "Anarchy", []),
    ("RW Cephei",   -11196,  -2626,    "Fs", "Anarchy", []),
    ("Erebus",       -4608, -16070,    "Preon", "Anarchy", []),
    ("Aurora",       -2210,  -4002,    "G", "High",     [("Landfall City", FARM, FREE)]),
    ("R CrA",           12,    262,    "Ae", "Anarchy", []),
    # Smugglers' markets
    ("Ross 614",         7.4,  -11.2,  "M", "Anarchy",  [("Storm Hub", NOVA, FREE)]),
    ("LHS 1723",        16,    -24,    "M", "Anarchy",  [("Nova Citadel", MILITARY, PIRATES)]),
    ("Ross 446",        55,     22,    "M", "Anarchy",  [("Faos Station", ROCK, PIRATES)]),
    ("Kruger 60",      -12.6,   -3.3,  "M", "Anarchy",  [("Sokol Platform", WORKS, NONE)]),
    ("Wolf 1061",       -0.8,   12.8,  "M", "Anarchy",  [("Jack Outpost", ROCK, PIRATES)]),
    ("LHS 3844",       -63,     11,    "M", "Anarchy",  [("Saraf Station", FARM, FREE)]),
    ("Ross 780",        -6,    -63,    "M", "Anarchy",  [("Olymp City", NOVA, PIRATES)]),
    ("Namannic",        62,    -58,    "K", "Anarchy",  [("Namannic U9 Hub", HITECH, NONE)]),
    # Other named stations
    ("Epsilon Eridani",  1.9,   -6.8,  "K", "Medium",   [("Mining Platform", ROCK, FREE)]),
    ("Tau Ceti",        -0.4,   -3.4,  "G", "High",     [("Cooper City", FARM, USA)]),
    ("61 Cygni",       -11.2,    1.5,  "K", "Conflict", [("Redoubt Nine", MILITARY, RUSSIAN)]),
    ("Procyon",          6.2,   -9.3,  "F", "Only",     [("Customs House", MILITARY, USA)]),
    ("Laickoms",    -29878,  32921,    "K", "Low",      [("Laickoms Station", WORKS, FREE)]),
    ("Astra",        -1710,  13665,    "F", "Medium",   [("Astro City", HITECH, FREE)]),
    ("Bathys",      -29893,  32934,    "M", "Low",      [("Abyss Station", ROCK, NONE)]),
    ("Last Light",    -145,  68096,    "K", "Low",      [("Boyce Hub", FARM, NONE)]),
    ("Aquila Gate",  -2001,   6642,    "G", "Low",      [("Kowald Station", MILITARY, NONE)]),
    # Prospectors' systems, in cells whose asteroids have deep cores
    ("Opaline",        -66,    110,    "K", "Anarchy",  []),
    ("Musgrave",       -70,     72,    "M", "Anarchy",  []),
]

OWN_STARTS = ["Wolf 1462", "212 Puppis", "HR 244", "GD 219", "LHS 3182"]

STORY_STAGES = ["Sol", "Sirius", "Sol", "Ross 720", "Eta Serpentis", "Ross 720", "Alpha Centauri", "LHS 2447",
                "Wolf 359", "LTT 6774", "Wolf 359", "LP 104-2", "Wolf 851", "Zeta Aquilae", "Altair", "Wolf 359",
                "LP 104-2", "Sol"]

# Nearby dwarfs that are too faint for the measured catalogue:  name, galactic longitude, latitude, distance, kind
NEARBY_DWARFS = [
    ("Barnard's Star", 31.0, 14.1, 5.96, "M"), ("Luhman 16", 285.2, 5.3, 6.5, "L"),
    ("Lalande 21185", 185.1, 65.4, 8.3, "M"), ("Luyten 726-8", 175.5, -75.7, 8.8, "M"),
    ("Ross 154", 11.3, -10.3, 9.7, "M"), ("Ross 248", 110.0, -16.9, 10.3, "M"),
    ("Lacaille 9352", 5.1, -66.0, 10.7, "M"), ("Ross 128", 270.1, 59.6, 11.0, "M"),
    ("EZ Aquarii", 47.1, -57.0, 11.1, "M"), ("Struve 2398", 89.3, 24.2, 11.5, "M"),
    ("Groombridge 34", 116.7, -18.4, 11.6, "M"), ("DX Cancri", 197.0, 32.4, 11.7, "M"),
    ("Luyten's Star", 212.3, 10.4, 12.3, "M"), ("Teegarden's Star", 160.3, -37.0, 12.5, "M"),
    ("Kapteyn's Star", 250.5, -36.0, 12.8, "M"), ("Lacaille 8760", 3.9, -44.3, 12.9, "M"),
    ("Van Maanen's Star", 121.9, -57.5, 14.1, "WD"), ("Gliese 674", 343.0, -6.8, 14.8, "M"),
    ("Gliese 687", 98.6, 32.0, 14.8, "M"), ("LP 145-141", 296.0, -2.9, 15.1, "WD"),
    ("Gliese 832", 349.2, -46.3, 16.2, "M"), ("AD Leonis", 216.5, 54.6, 16.2, "M"),
    ("EV Lacertae", 100.6, -13.1, 16.5, "M"), ("Gliese 581", 354.1, 40.0, 20.5, "M"),
    ("TRAPPIST-1", 69.7, -56.6, 40.7, "M"),
]

# Measured stars that stand in SYSTEMS under another name.
ALIASES = {"Rigel Kentaurus", "Rigil Kentaurus", "Toliman", "Ran", "Deneb el Okab", "Garnet Star", "Erakis"}

# Centres of the second settled region and of the alien areas that need stars of their own.
VOID = (-2262, -3984)
ALIEN_AREAS = [(-2039, 6689), (-507, -331)]

#    name, type, ls, moons, size, rings, minerals
BODIES = {
    "Sol": [
        ("Mercury", "MetalRichPlanet", 193, 0, 4879, 0), ("Venus", "HighMetalPlanet", 361, 0, 12104, 0),
        ("Earth", "EarthLikePlanet", 499, 1, 12742, 0), ("Mars", "RockPlanet", 760, 2, 6779, 0),
        ("Asteroid Belt", "Asteroids", 1030, 0, 300, 0, "Bouxite", "Coltan", "Rutile"),
        ("Ceres", "IcePlanet", 1381, 0, 940, 0), ("Jupiter", "GasGiantClassI", 2597, 4, 139820, 0),
        ("Saturn", "GasGiantClassI", 4782, 4, 116460, 1), ("Uranus", "GasGiantClassIII", 9582, 3, 50724, 2),
        ("Neptune", "GasGiantClassIII", 14994, 1, 49244, 0),
        ("Kuiper Belt", "Asteroids", 16500, 0, 2500, 0, "MethaneClathrate", "LithiumHydroxide", "Bromellite"),
        ("Pluto", "IcePlanet", 19700, 1, 2377, 0), ("Haumea", "IcePlanet", 21520, 2, 1632, 3),
        ("Makemake", "IcePlanet", 22670, 1, 1430, 0), ("Eris", "IcePlanet", 33860, 1, 2326, 0)],
    "Black Sol": [
        ("Cinder", "MetalRichPlanet", 361, 0, 9800, 0),
        ("Earth's Grave", "Asteroids", 470, 0, 160, 0, "Uraninite", "Gallite", "Diamonds"),
        ("Mars", "IcePlanet", 760, 0, 6779, 0), ("Jupiter", "GasGiantClassI", 2597, 2, 139820, 3),
        ("Saturn", "GasGiantClassI", 4782, 1, 116460, 1)],
    "Ross 720": [
        ("Meridian", "HighMetalPlanet", 110, 1, 8200, 0),
        ("Glitter Belt", "Asteroids", 190, 0, 160, 0, "Diamonds", "Alexandrite", "Monazite"),
        ("Nadir", "IcePlanet", 520, 0, 5100, 0), ("Old Ross", "GasGiantClassI", 980, 3, 98000, 2)],
    "Wolf 851": [
        ("Horizon", "RockPlanet", 170, 1, 7400, 0),
        ("Horizon Belt", "Asteroids", 260, 0, 170, 0, "Coltan", "Gallite", "Uraninite"),
        ("Vesper", "GasGiantClassII", 690, 2, 121000, 1), ("Hush", "IcePlanet", 1400, 0, 3900, 0)],
    "LTT 6774": [
        ("Mono", "MetalRichPlanet", 90, 0, 4300, 0), ("Tetra", "RockPlanet", 280, 2, 9100, 0),
        ("Hexa", "GasGiantwithWaterLife", 610, 3, 88000, 3), ("Octa", "IcePlanet", 1250, 0, 4700, 0)],
    "R CrA": [
        ("R CrA A1", "MetalRichPlanet", 420, 0, 6100, 0), ("R CrA A2", "WaterWorld", 1150, 1, 15200, 2),
        ("R CrA A3", "GasGiantClassII", 2600, 2, 132000, 0)],
    "Opaline": [
        ("Opaline I", "HighMetalPlanet", 140, 0, 7700, 0),
        ("Opaline Belt", "Asteroids", 420, 0, 240, 0, "Bromellite", "Painite", "Lepidolite")],
    "Musgrave": [
        ("Musgrave Belt", "Asteroids", 150, 0, 200, 0, "Rutile", "Monazite", "Gallite"),
        ("Musgrave I", "IcePlanet", 520, 1, 6300, 0)],
}

# Stations that belong at a given body, numbered from 1. The others take the innermost free one.
STATION_BODIES = {"Thunder Station": 3, "Gagarin Port": 4, "Tiangong Ring": 2}

#    label, x, y
LANDMARKS = [
    ("Core Systems", 0, 0), ("The Void", -2236, -3998), ("Distant Colony", -9530, 19808),
    ("Research Station", -1710, 13665), ("Mining Corp", -341, -964), ("Traveler's Hub", -1806, -2595),
    ("Bright Hub", -336, 3954), ("Dark Object", -4608, -16070), ("Abyss", -29893, 32934),
    ("Foundation", -24039, -975), ("Beagle point", -145, 68096),
]

#    name, type, x, y, height, diameter, colours
NEBULAE = [
    ("Pleiades", "n", -77, -344, -146, 80, "0xff1a4daa,0xff173352,0xff000000:13:2"),
    ("Hind", "p", -36.92, -558.31, -206.4, 20, "0xffa05b33,0xff463525,0xff000000:13:2"),
    ("Witch Head", "n", 359.84, -718.37, -385.53, 70, "0xff725dd6,0xff6a3a87,0xff532528,0xff000000:10:1"),
    ("Eskimo", "p", 227, -698, 1224, 10, "0xffbb5029,0xff66561d,0xff2d3411,0xff000000:10:2"),
    ("LBN 623", "n", -499.90, -332.56, -16.43, 50, "0xff887bbd,0xff6a4d9a,0xff302751,0xff000000:10:2"),
    ("Helix", "p", -224.56, 306.81, -587.75, 16, "0xff2f548a,0xff254057,0xff1c1537,0xff000000:10:2"),
    ("CrA", "n", 1, 387.87, -128.4, 40, "0xffcd7957,0xff9d403a,0xff242b35,0xff000000:10:2"),
    ("Pencil", "n", 816.31, -44.03, 2, 25, "0xff725dd6,0xff6a3a87,0xff532528,0xff000000:10:2"),
    ("California", "n", -337.9, -927.03, -211.93, 80, "0xffcc7756,0xff933d36,0xff242d37,0xff000000:10:2"),
    ("Horsehead", "n", 700, -1300, -444, 50, "0xffcc7756,0xff933d36,0xff242d37,0xff000000:10:2"),
    ("Orion", "n", 610, -1090, -438, 50, "0xffcc7756,0xff933d36,0xff242d37,0xff000000:10:2"),
    ("Flame", "n", 625, -1198, -401, 17, "0xffe1cd28,0xffc85014,0xff223c59,0xff000000:10:2"),
    ("Barnards Loop", "n", 600, -1200, -427, 280, "0xffcc7756,0xff933d36,0xff242d37,0xff000000:10:2"),
    ("IC 6404", "n", 60, 570, 182, 40, "0xffa53c2e,0xff7d3c02,0xff223c59,0xff000000:10:2"),
    ("Messier 78", "n", 659, -1434, -428, 40, "0xff35b3e2,0xff483a87,0xff532528,0xff000000:10:2"),
    ("Eagle", "n", -2036, 6687, 100, 45, "0xffbb903e,0xff3183a5,0xff25533a,0xff000000:10:2"),
]
