#!/usr/bin/python3
"""Draws every ship of hulls.txt into assets/art/txtr_ships*/ and txtr_light_ships*/."""
from pathlib import Path

from shipyard import GLOWS, Hull

HERE = Path(__file__).resolve().parent
ART = HERE.parents[1] / "assets/art"

BRAKING_FLAME = """<svg xmlns="http://www.w3.org/2000/svg" width="36" height="110">
<defs>
<linearGradient id="outer" x1="0" y1="1" x2="0" y2="0"><stop stop-color="{0}"/><stop offset="1" stop-color="{0}" stop-opacity="0"/></linearGradient>
<linearGradient id="inner" x1="0" y1="1" x2="0" y2="0"><stop stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>
</defs>
<path d="M8,110Q-6,84 18,0Q42,84 28,110z" fill="url(#outer)"/>
<path d="M13,110Q6,94 18,44Q30,94 23,110z" fill="url(#inner)"/>
</svg>
"""


def value(word):
    if word[0].isalpha():
        return word
    return tuple(map(float, word.split(","))) if "," in word else float(word)


def write(folder, name, svg):
    (ART / folder).mkdir(parents=True, exist_ok=True)
    (ART / folder / f"{name}.svg").write_text(svg)


def draw(design):
    lines = [line for line in design.splitlines() if not line.startswith("#")]
    if not lines:
        return
    name, atlas, radius, glow = lines[0].split()
    hull = Hull(name, int(radius), glow)
    for kind, *words in (part.split() for line in lines[1:] for part in line.split(";")):
        getattr(hull, kind)(*map(value, words))
    write(f"txtr_ships{atlas}", name, hull.hull_svg())
    write(f"txtr_ships{atlas}", f"{name}_eng", hull.flame_svg())
    write(f"txtr_light_ships{atlas}", f"{name}_light", hull.normals_svg())
    if hull.painted:
        write(f"txtr_ships{atlas}", f"{name}_color", hull.paint_svg())


if __name__ == "__main__":
    for design in (HERE / "hulls.txt").read_text().split("\n\n"):
        draw(design)
    for atlas in range(1, 5):
        for glow in ("blue", "fire"):
            write(f"txtr_ships{atlas}", f"ship_{glow}_eng", BRAKING_FLAME.format(GLOWS[glow]))
