"""The HUD's bars and panels, and the studio's logo."""
from paint import *
from sky import MAIN

BARS = {"barOrange": "#ff9a2e", "barBlue": "#3da5f0", "barGreen": "#46c46e", "barWhite": "#ffffff"}

# The letters of the studio's name, as strokes in a box of 40 x 50.
LETTERS = {"K": "M0 0v50M36 0L8 25l28 25", "E": "M36 0H0v50h36M0 25h28", "L": "M0 0v50h36", "M": "M-3 50V0l22 30L41 0v50",
           "O": "M10 0h20l10 10v30L30 50H10L0 40V10z", "R": "M0 50V0h26l10 9v10l-10 9H0M20 28l17 22", "A": "M-2 50L19 0l21 50"}


def bars():
    # A bar fills only a band of its picture: in the HUD's lists a label lies over the top and the next bar under the rest.
    _, y = grid(16, 24)
    band = ((y > -0.5) & (y < 0.35)).astype(float)
    for name, colour in BARS.items():
        save(f"{MAIN}/{name}.png", lit(0.88 - 0.2 * y, colour), band)
    save(f"{MAIN}/barBG.png", rgb("#1b2c40"), band * 0.85)
    save(f"{MAIN}/pixelDirtGreen.png", rgb("#46c46e"), np.ones((4, 4)))
    _, y = grid(8, 64)
    save(f"{MAIN}/panelBG.png", lit(0.85 - 0.15 * y, "#0e1824"), smoothstep(-1.1, 0, y) * 0.85)
    Scene(90, 36).add('<rect x="1" y="1" width="88" height="34" rx="6" fill="#09111b" stroke="#6fcbff" stroke-opacity=".4"/>').save(f"{MAIN}/blackPanel.png")
    Scene(60, 56).add('<path d="M2 4h4v46H2zM11 6l12 7-12 7z" fill="#fff"/>').save(f"{MAIN}/barBGSelection.png")


def logo(scene, x, y):
    word = "".join(f'<path transform="translate({62 * at - 206} 70)" d="{LETTERS[letter]}"/>' for at, letter in enumerate("KELMORA"))
    return scene.add(f'<g transform="translate({x} {y})" fill="none" stroke="#eaf4fa" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">'
                     '<path d="M-62 10A62 62 0 0 1 62 10M-110 10h220" stroke="#6fcbff"/><circle cx="44" cy="-34" r="10" fill="#ffc857" stroke="none"/>'
                     f'{word}</g>')


def start_up():
    save(f"{MAIN}/menu_bg.png", np.broadcast_to(rgb("#080d16"), (8, 8, 3)))
    logo(Scene(1280, 720), 640, 320).save("images/preload_asset/kelmora/kelmora.png")
    logo(Scene(480, 220), 240, 80).save("images/preload_asset/logo7777/logoKelmora.png")
