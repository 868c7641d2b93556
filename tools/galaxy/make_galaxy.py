#!/usr/bin/python3
"""Writes the galaxy's eight databases and three images into assets/. The output is the same every time.

Needs Debian's kstars-data, python3-numpy, python3-scipy and python3-pil. Saves and quests name places, and a star's
place in the file is part of its id, so a change here is a new galaxy.
"""
import argparse
import json
import math
import random
from pathlib import Path

import bodies
import hipparcos
import images
import names
import places
import settlement
import spectra
import stars
from catalogue import KINDS

ASSETS = Path(__file__).resolve().parents[2] / "assets"
STORMY_KINDS = ("A", "B", "Kg")


def write(name, key, rows):
    """One row a line, so that a change shows in a diff."""
    lines = ",\n".join(json.dumps(row, ensure_ascii=False) for row in rows)
    text = f'{{"{key}": [\n{lines}\n]}}\n' if key else f"[\n{lines}\n]\n"
    (ASSETS / f"{name}.json").write_text(text, encoding="utf-8")
    print(f"{name}: {len(rows)} rows")


def star_row(star):
    code, letter, _, _ = KINDS[star.kind]
    facts = {"typeMain": code, "SpectralType": letter, "typeAll": code}
    if star.companions and not star.bodies:
        facts["Satellites"] = star.companions
    # Near Sol the map shows only stars within 7 ly of the plane.
    near_sol = max(abs(star.x), abs(star.y)) < 210
    height = 6.5 * math.tanh(star.height / 30) if near_sol else star.height
    return {"name": star.name, "security": star.security, "mainCategory": "Star",
            "coords": {"x": star.x, "y": round(height, 2), "z": star.y}, "references": {"simbad": facts}}


def body_row(system, name, kind, distance, moons, size, rings, *minerals):
    row = {"Name": name, "system": system, "type": kind, "dist": distance, "sput": moons, "size": size, "rings": rings}
    return row | {f"mater{number}": mineral for number, mineral in enumerate(minerals, 1)}


# The market clock deals a station its three market categories by its place in the station list: places 0 and 1 trade
# each other's cheap goods, and place 4 sells what place 0 pays most for, in every period. Sol's third station is
# moved there from place 2, whose cheap goods no other station of Sol would take, so that the first trade lesson
# can be done from whichever station of Sol the player docks at first.
SOL_STATION_MOVED, SOL_STATION_PLACE = "Tiangong Ring", 4


def station_rows(catalogue):
    rows = [{"Name": station.name, "system": star.name, "type": station.model, "fraction": station.faction,
             "planetID": station.body} for star in catalogue.stars for station in star.stations]
    moved = next(row for row in rows if row["Name"] == SOL_STATION_MOVED)
    rows.remove(moved)
    rows.insert(SOL_STATION_PLACE, moved)
    return rows


def write_databases(star_files):
    rng = random.Random(1591)
    measured = hipparcos.read_stars(star_files)
    catalogue = stars.make_stars(rng, measured)
    settlement.settle(rng, catalogue)
    bodies.add_bodies(rng, catalogue)
    stars.Sky(rng, catalogue).add_known(measured)

    systems = [(star.name, star.bodies) for star in catalogue.stars] + [("Black Sol", places.BODIES["Black Sol"])]
    stormy = [star for star in catalogue.stars if star.bodies and star.kind in STORMY_KINDS and star.name != "Sirius"]
    write("starsDBv2", None, [star_row(star) for star in catalogue.stars])
    write("PlanetsDB", "planets", [body_row(system, *body) for system, rows in systems for body in rows])
    write("StationsDB", "stations", station_rows(catalogue))
    write("AnomaliesDB", "anomalies", [
        {"system": star.name, "name": f"{star.name} Storm", "type": "Storm", "param": rng.choice(["5", "10", "20"]),
         "x": 0, "y": 0} for star in stormy[::3]])
    write("StarTypes", "starTypes", [dict(zip(("type", "temp", "magnitude", "luminosity"), row))
                                     for row in spectra.CLASSES])
    write("Sectors", "sec", [{"Name": name} for name in names.SECTORS])
    write("NebulaDB", "nebulas", [dict(zip(("Name", "type", "x", "y", "z", "size", "colors"), row))
                                  for row in places.NEBULAE])
    write("MapPointsDB", "points", [{"Name": label, "x": x, "y": y, "description": label}
                                    for label, x, y in places.LANDMARKS])


def write_images():
    tables, picture = ASSETS / "images/galaxyMap", ASSETS / "images/galaxyMap2"
    for folder in (tables, picture):
        folder.mkdir(parents=True, exist_ok=True)
    images.paint_density_and_zones(tables / "galaxyMapBW_2048.png", tables / "galaxyMapRGB_2048.png")
    images.paint_picture(picture / "galaxyMapColor.jpg")
    (picture / "galaxyMapColor_atlas.xml").write_text(
        '<TextureAtlas imagePath="galaxyMapColor.jpg">\n'
        f'  <SubTexture name="map" x="0" y="0" width="{images.SIZE}" height="{images.SIZE}"/>\n</TextureAtlas>\n')


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--star-files", default="/usr/share/kstars", help="the folder that holds namedstars.dat")
    parser.add_argument("--only", choices=["databases", "images"])
    arguments = parser.parse_args()
    if arguments.only != "images":
        write_databases(arguments.star_files)
    if arguments.only != "databases":
        write_images()
