"""The help screen's illustrations and the station screens' banners, composed from the game's own pictures."""
from PIL import ImageFilter

from paint import *

BLUE, GREEN, GOLD, RED = "#6fcbff", "#5fd68a", "#ffc857", "#ff5a4d"
HELP_SIZE, BANNER_SIZE = (640, 220), (1280, 200)


class Picture(Scene):
    def globe(self, x, y, radius, colour):
        name = f"globe{len(self.parts)}"
        return self.add(f'<radialGradient id="{name}" cx=".3" cy=".3" r=".8"><stop stop-color="{colour}"/><stop offset="1" stop-color="#060a12"/></radialGradient>'
                        f'<circle cx="{x}" cy="{y}" r="{radius}" fill="url(#{name})" stroke="{colour}" stroke-opacity=".35" stroke-width="2"/>')

    def trail(self, outline, colour=BLUE, dashes="3 9", width=3):
        return self.add(f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round" stroke-dasharray="{dashes}"/>')

    def bar(self, x, y, width, share, colour, height=10):
        return self.add(f'<rect x="{x}" y="{y}" width="{width}" height="{height}" fill="#fff" fill-opacity=".14"/>'
                        f'<rect x="{x}" y="{y}" width="{width * share}" height="{height}" fill="{colour}"/>')

    def badge(self, icon, x, y, colour=BLUE, radius=30):
        self.add(f'<circle cx="{x}" cy="{y}" r="{radius}" fill="#101c2a" stroke="{colour}" stroke-width="2.5"/>')
        return self.place(icon, x, y, radius * 1.2)

    def station(self, model, x, y, arm):
        for turn in (20, 140, 260):
            self.add(f'<g transform="translate({x} {y}) rotate({turn})">').place(model, 0, arm / 2, arm * (1.45 if model == "NovaStation" else 1)).add("</g>")
        return self

    def brackets(self, x, y, half, colour=RED):
        corners = (f"M{x + sx * half} {y + sy * half * 0.55}V{y + sy * half}H{x + sx * half * 0.55}" for sx in (-1, 1) for sy in (-1, 1))
        return self.trail("".join(corners), colour, "none")


def combat(p):
    p.place("ship_ion", 110, 135, 100, 80).place("ship_wasp", 510, 85, 110, -70).brackets(510, 85, 68)
    for step in range(4):
        p.place("pulseWeapon", 200 + step * 62, 122 - step * 8 + (step % 2) * 12, 46, 82)
    p.place("particalShieldCellBank", 510, 85, 150).place("impactBase", 440, 96, 70).bar(442, 172, 136, 0.35, BLUE).bar(442, 187, 136, 0.8, GOLD)


def missions(p):
    p.station("OrbitalWhite", 95, 125, 75).station("FarmStation", 545, 110, 75).trail("M170 120Q320 40 465 100").place("ship_scout", 320, 76, 70, 88)
    for at, icon in enumerate(["icon_courier", "icon_deliver", "icon_pirate", "icon_tourist"]):
        p.badge(icon, 224 + at * 64, 168, GOLD, 26)


def power(p):
    p.badge("PowerPlant", 90, 110, GOLD, 48)
    for row, (icon, pips, colour) in enumerate([("cpu_icon", 3, BLUE), ("icon_power_engines", 2, GREEN), ("icon_power_weapon", 1, RED)]):
        y = 42 + row * 68
        p.trail(f"M140 110C200 110 190 {y} 250 {y}", colour, "none").badge(icon, 280, y, colour, 27)
        for pip in range(4):
            p.bar(330 + pip * 68, y - 11, 60, pip < pips, colour, 22)


def trade(p):
    p.station("FarmStation", 95, 115, 72).station("StationHighTech", 545, 105, 80).trail("M175 125H470").place("ship_buran", 365, 125, 95, 90)
    p.place("CargoBox", 240, 125, 40).place("CargoBox", 282, 125, 40).badge("icon_demandHigh3", 190, 48, GREEN, 26).badge("icon_demandLow3", 450, 48, RED, 26).badge("icon_credits", 320, 42, GOLD, 24)


def bounty(p):
    p.place("ship_vertex", 105, 120, 105, 20).brackets(105, 120, 62).badge("icon_pirate", 165, 50, RED, 24).trail("M195 120h50M395 120h50")
    p.place("ExplosionPartical", 320, 120, 150).place("shipBigDestroyedPart1", 355, 80, 36, 40).place("shipBigDestroyedPart2", 285, 160, 36, 200)
    p.station("OrbitalDark", 535, 120, 75).badge("icon_credits", 470, 50, GOLD, 24)


def exploring(p):
    p.place("blackHole", 545, 85, 220).add('<circle cx="545" cy="85" r="36"/>').globe(320, 125, 70, "#4fa0d8").brackets(320, 125, 82, GREEN)
    p.place("ship_hawk", 80, 125, 95, 90).place("drone", 205, 80, 38, 30).trail("M145 100q14 25 0 50M168 88q22 37 0 74M193 112q6 13 0 26", GREEN, "none")


def mining(p):
    p.place("weaponMiningLaserBeam", 270, 112, 250, 88, stretch=4).place("ship_delver", 105, 118, 120, 88).place("asteroid1", 450, 105, 150).place("weaponMiningLaserBeamPart", 386, 108, 56)
    p.place("asteroid2", 585, 50, 70, 30).place("asteroid3", 575, 180, 55).place("AsteroidCargoPack", 345, 170, 36).place("AsteroidCargoPack", 330, 48, 30, 70)


def ranks(p):
    for row, (icon, share, colour) in enumerate([("icon_attack", 0.45, RED), ("icon_market", 0.8, GOLD), ("icon_discovery", 0.6, BLUE)]):
        y = 45 + row * 65
        p.badge(icon, 60, y, colour, 26)
        for step in range(9):
            p.bar(105 + step * 42, y + 14 - (10 + step * 2.5), 36, step < share * 9, colour, 10 + step * 2.5)
    p.badge("icon_crown", 555, 110, GOLD, 52)


def engineers(p):
    p.place("ship_kla6", 115, 110, 165).badge("icon_service", 205, 60, GREEN, 26).place("impactBase", 165, 125, 60)
    p.badge("icon_materials", 310, 110, BLUE, 32).badge("DeepSpaceDrive", 400, 110, BLUE, 32).place("moduleSwap", 468, 110, 40).badge("DeepSpaceDriveBooster", 555, 110, GOLD, 50).trail("M348 110h14M355 103v14", "#fff", "none")


def fleet(p):
    for ship, x, y, size in (("ship_corvete", 420, 110, 150), ("ship_vertex", 290, 45, 70), ("ship_wasp", 290, 175, 70), ("ship_chaser", 180, 75, 55), ("ship_pangolinMK2", 170, 150, 62)):
        p.trail(f"M{x - size / 2 - 70} {y}h62", BLUE, "none", 2).place(ship, x, y, size, 90)
    p.badge("icon_fleet", 570, 110, GREEN, 34)


def quests(p):
    p.place("char_Eva", 100, 110, 190).add(f'<path d="M205 30h380v100H225l-35 22 15-32z" fill="#101c2a" stroke="{BLUE}" stroke-width="2"/>')
    p.trail("M230 58h320M230 80h280M230 102h190", "#9db2c1", "46 12 24 12 70 12", 7).bar(240, 152, 160, 1, "#245a3c", 38).bar(420, 152, 160, 1, "#5a2a2a", 38)
    p.trail("M308 171l9 9 16-18M490 162l19 19M509 162l-19 19", "#fff", "none", 4)


def market(p):
    for at in range(14):
        p.place("MaterialBox" if at % 5 == 3 else "CargoBox", 60 + at % 7 * 52 + at // 7 * 26, 165 - at // 7 * 62, 60)
    p.place("ship_kla9", 900, 100, 250, 75).place("ship_porter", 1150, 70, 130, 75)


def bar(p):
    for at in range(22):
        colour = ("#ffb45a", "#ff6fa8", "#7fd0ff")[at % 3]
        p.add(f'<circle cx="{30 + at * 58}" cy="{60 + at * 37 % 90}" r="{14 + at * 7 % 17}" fill="{colour}" opacity="0.45"/>')


HELP = {"combat": combat, "missions": missions, "threeSystems": power, "cargoSystem": trade, "bounty": bounty, "blackHole": exploring,
        "collecting": mining, "ranks": ranks, "repair": engineers, "fleet": fleet, "dialogs": quests}

BANNERS = {
    "market": ("#8a6a2c", market),
    "bar": ("#a8406c", bar),
    "discoveries": ("#5a48b8", lambda p: p.globe(1020, 230, 210, "#d8a070").globe(700, 70, 34, "#8fc4e8").place("ship_falcon", 260, 100, 130, 80)),
    "menumissions": ("#2c6a8a", lambda p: p.trail("M60 150L300 60l240 80 260-90 300 80").place("ship_zeus", 1140, 100, 140, 105).place("ship_ion", 300, 60, 60, 100)),
    "service": ("#2c7a6a", lambda p: p.station("OrbitalWhite", 1080, 60, 230).place("ship_avant", 620, 105, 190, 90).place("impactBase", 590, 60, 80)),
    "spaceport": ("#2c5aa8", lambda p: p.globe(200, 330, 270, "#4fa0d8").station("NovaStation", 1020, 100, 240).place("ship_cardinal", 620, 90, 110, 95)),
}


def help_and_banners():
    for seed, (name, compose) in enumerate(HELP.items()):
        compose(picture := Picture(*HELP_SIZE))
        picture.save(f"images/world_asset/help/{name}.jpg", sky(seed * 2, *HELP_SIZE, "#2c5a98", "#4a3888"))
    for seed, (name, (colour, compose)) in enumerate(BANNERS.items()):
        compose(picture := Picture(*BANNER_SIZE))
        picture.save(f"images/menuExtraAsset/menuImages/{name}.png", sky(40 + seed * 2, *BANNER_SIZE, colour, "#2c4a88") * 1.5)
        path = target(f"images/menuExtraAsset/menuImages/{name}.png")
        # Text stands over a banner, so it is out of focus and its highlights are held down.
        soft = np.asarray(Image.open(path).convert("RGB").filter(ImageFilter.GaussianBlur(4))) / 255
        save(path, soft / (1 + 1.3 * soft.max(axis=2, keepdims=True)), smoothstep(1, -0.2, grid(*BANNER_SIZE)[1]))
