#!/usr/bin/python3
"""Paints the game's bitmaps into assets/. Needs Debian's python3-numpy, python3-scipy, python3-pil and librsvg2-bin."""
import landing
import panels
import scenes
import sky
import worlds

if __name__ == "__main__":
    sky.stars()
    sky.nebulae()
    sky.displacement_maps()
    worlds.planets_of_sol()
    panels.bars()
    panels.start_up()
    scenes.help_and_banners()
    landing.scenery()
