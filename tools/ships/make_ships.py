#!/usr/bin/python3
"""Draws every ship of hulls.txt and every station and gate of stations.txt into assets/art/."""
from pathlib import Path

from shipyard import GLOWS, Hull

HERE = Path(__file__).resolve().parent
ART = HERE.parents[1] / "assets/art"
WORLD_PIXELS_PER_UNIT = 0.107265

# The ships of an atlas share one braking flame, so it is sized to suit them: width and length by atlas.
BRAKING_FLAME_SIZES = {1: (76, 300), 2: (130, 760), 3: (96, 440), 4: (110, 540)}
BRAKING_FLAME = """<svg xmlns="http://www.w3.org/2000/svg" width="{1}" height="{2}" viewBox="0 0 36 110" preserveAspectRatio="none">
<defs>
<linearGradient id="outer" x1="0" y1="1" x2="0" y2="0"><stop stop-color="{0}"/><stop offset="0.45" stop-color="{0}" stop-opacity="0.85"/><stop offset="1" stop-color="{0}" stop-opacity="0"/></linearGradient>
<linearGradient id="inner" x1="0" y1="1" x2="0" y2="0"><stop stop-color="#fff"/><stop offset="0.4" stop-color="#fff" stop-opacity="0.8"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>
</defs>
<path d="M11,110Q-14,76 18,0Q50,76 25,110z" fill="url(#outer)" fill-opacity="0.4"/>
<path d="M12,110Q-3,82 18,16Q39,82 24,110z" fill="url(#outer)"/>
<path d="M14,110Q5,90 18,42Q31,90 22,110z" fill="url(#inner)"/>
</svg>
"""


def value(word):
    if word[0].isalpha():
        return word
    return tuple(map(float, word.split(","))) if "," in word else float(word)


def write(folder, name, svg):
    (ART / folder).mkdir(parents=True, exist_ok=True)
    (ART / folder / f"{name}.svg").write_text(svg)


def designs(file):
    """Each design's opening words and its parts."""
    for design in (HERE / file).read_text().split("\n\n"):
        if lines := [line for line in design.splitlines() if not line.startswith("#")]:
            yield *lines[0].split(), [part.split() for line in lines[1:] for part in line.split(";")]


def build(hull, parts):
    for kind, *words in parts:
        getattr(hull, kind)(*map(value, words))
    return hull


def draw_ship(name, atlas, radius, glow, parts):
    # Lines and bevels keep about the same size on screen, so that a big ship looks big.
    hull = build(Hull(name, 2 * (radius + 0.5) / WORLD_PIXELS_PER_UNIT, (24 / radius) ** 0.72, glow), parts)
    write(f"txtr_ships{atlas}", name, hull.hull_svg())
    write(f"txtr_ships{atlas}", f"{name}_eng", hull.flame_svg())
    write(f"txtr_light_ships{atlas}", f"{name}_light", hull.normals_svg())
    if hull.painted:
        write(f"txtr_ships{atlas}", f"{name}_color", hull.paint_svg())


if __name__ == "__main__":
    for name, atlas, radius, glow, parts in designs("hulls.txt"):
        draw_ship(name, atlas, int(radius), glow, parts)
    for name, size, fine, glow, parts in designs("stations.txt"):
        write("txtr_stations", name, build(Hull(name, int(size), float(fine), glow), parts).hull_svg())
    for atlas, size in BRAKING_FLAME_SIZES.items():
        for glow in ("blue", "fire"):
            write(f"txtr_ships{atlas}", f"ship_{glow}_eng", BRAKING_FLAME.format(GLOWS[glow], *size))
