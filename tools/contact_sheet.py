#!/usr/bin/python3
"""Lays the pictures of art folders out on the dark sky, to be looked at side by side.

    contact_sheet.py SHEET.png CELL_PIXELS FILE_OR_FOLDER...

Needs Debian's python3-pil and librsvg2-bin.
"""
import io
import subprocess
import sys
from pathlib import Path

from PIL import Image, ImageDraw

SKY, SHEET_WIDTH, CAPTION = (14, 19, 30, 255), 1600, 14


def load(path, cell):
    if path.suffix == ".svg":
        drawn = subprocess.check_output(["rsvg-convert", "--keep-aspect-ratio", f"--width={cell}", f"--height={cell}", path])
        return Image.open(io.BytesIO(drawn)).convert("RGBA")
    picture = Image.open(path).convert("RGBA")
    picture.thumbnail((cell, cell))
    return picture


def main(sheet_path, cell, *sources):
    cell = int(cell)
    paths = [path for source in map(Path, sources) for path in (sorted(source.rglob("*")) if source.is_dir() else [source])
             if path.suffix in (".svg", ".png", ".jpg")]
    columns = SHEET_WIDTH // cell
    sheet = Image.new("RGBA", (columns * cell, -(-len(paths) // columns) * (cell + CAPTION)), SKY)
    for number, path in enumerate(paths):
        x, y = number % columns * cell, number // columns * (cell + CAPTION)
        picture = load(path, cell - 12)
        sheet.alpha_composite(picture, (x + (cell - picture.width) // 2, y + (cell - picture.height) // 2))
        ImageDraw.Draw(sheet).text((x + 2, y + cell), path.stem.removeprefix("icon_")[:cell // 6], (140, 160, 180))
    sheet.save(sheet_path)


if __name__ == "__main__":
    main(*sys.argv[1:])
