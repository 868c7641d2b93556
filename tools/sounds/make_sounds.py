#!/usr/bin/python3
"""Synthesises every sound and piece of music into assets/sounds/. The output is the same every time.

    make_sounds.py [NAME...]

Needs Debian's python3-numpy, python3-scipy and vorbis-tools. Prints what it measures of each sound.
"""
import subprocess
import sys
from multiprocessing import Pool
from pathlib import Path

import numpy as np

import effects
import music
import synth

SOUNDS = Path(__file__).resolve().parents[2] / "assets/sounds"
CEILING = 10 ** (-3.2 / 20)     # Leaves room for the encoder's overshoot.
LEAD_IN = 160                   # Samples of silence that take up the encoder's pre-echo.
SILENCE = 10 ** (-58 / 20)


def trim(sound):
    """Cuts the silent tail and closes both ends, so that neither clicks."""
    level = np.abs(sound).max(axis=0)
    sound = sound[:, :np.nonzero(level > SILENCE * level.max())[0][-1] + 1]
    closed = [synth.swell(side, 0.0007, min(0.5, len(side) / synth.RATE / 6)) for side in sound]
    return np.pad(closed, [(0, 0), (LEAD_IN, 0)])


def turn_to_calm(loop):
    """Puts the seam at the quietest moment of the loop's opening, where the encoder's edges do least harm."""
    power = np.convolve((loop[:, :synth.samples(0.5)] ** 2).sum(axis=0), np.ones(32), "valid")
    return np.roll(loop, -(np.argmin(power) + 16), axis=1)


def render(name):
    synth.seed(name)
    if piece := music.PIECES.get(name):
        level, window, loops, sound = piece.level + 3, 10, piece.loops, music.perform(piece)
    else:
        loops = name in effects.LOOPS
        level, recipe = (effects.LOOPS if loops else effects.ONE_SHOTS)[name]
        window, sound = 0.2, np.atleast_2d(recipe())
    sound = CEILING * np.tanh(sound * 10 ** ((level - synth.loudness(sound, window)) / 20) / CEILING)
    if loops:
        return turn_to_calm(sound - sound.mean(axis=1, keepdims=True))
    return trim(synth.signal.sosfilt(synth.signal.butter(1, 18, "high", fs=synth.RATE, output="sos"), sound))


def make(name):
    sound = render(name)
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={len(sound)}", f"--raw-rate={synth.RATE}", "--serial=1",
                    "--quality=4", "--output", SOUNDS / f"snd_{name}.ogg", "-"],
                   input=(sound.T * 32767).round().astype("<i2").tobytes(), check=True)
    return (f"{name:20}{sound.shape[1] / synth.RATE:7.2f} s   peak {20 * np.log10(np.abs(sound).max()):5.1f} dB   "
            f"loudest {synth.loudness(sound):5.1f} dB")


if __name__ == "__main__":
    SOUNDS.mkdir(exist_ok=True)
    with Pool(4) as pool:
        print("\n".join(pool.map(make, sys.argv[1:] or [*music.PIECES, *effects.LOOPS, *effects.ONE_SHOTS], 1)))
