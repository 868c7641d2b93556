"""Every sound effect: its name, its loudness in dB before the game's base volume, and its recipe."""
from synth import *


def blast(size, pitch, debris=0.3):
    """A crack, a body that falls in pitch, a rumble and a patter of fragments."""
    body = decay(whoosh(size, (pitch * 14, pitch * 3, pitch * 1.5, pitch), 1.6), size / 4.5)
    return room(drive(mix(tick(400, 7000, 0.02), body, thump(pitch * 0.7, size / 7),
                          0.6 * decay(noise(size * 1.3, 25, 130), size / 3, 0.03),
                          (0.08, debris * decay(crackle(size, (160, 12)), size / 3))), 2.2), size, 0.3, 2500)


def knock(pitch, fade):
    return room(drive(mix(0.8 * tick(500, 5000, 0.008), thump(pitch / 2.6, 0.045), 0.8 * metal(pitch, fade)), 1.6), 0.35, 0.2)


def crash(pitch, pieces):
    rattle = [(rng.uniform(0.05, 0.45), 0.3 * metal(rng.uniform(400, 1400), 0.035)) for _ in range(pieces)]
    return mix(knock(pitch, 0.09), 0.6 * decay(noise(0.5, 80, 1400), 0.1), *rattle)


def thunder(seconds, crack):
    rumble = noise(seconds, 25, 170) * (1 + 0.7 * wander(seconds, 7)) + 0.3 * whoosh(seconds, (900, 250, 120, 80), 1.2)
    return room(mix(crack * decay(crackle(0.7, (2500, 200), 300, 6000), 0.2), decay(rumble, seconds / 3, 0.12)), 2, 0.5, 1200)


def flash(top, seconds):
    return room(mix(shape(whoosh(0.3, (300, top)), 0, 0.3, 1), (0.27, thump(52, 0.13)),
                    (0.27, 0.5 * decay(fm(seconds, (top / 3, 160, 90), 1.41, (5, 0.5)), seconds / 4))), 1.2, 0.4)


def latch(pitch=420):
    return mix(0.6 * tick(), 0.6 * metal(pitch, 0.03), 0.8 * thump(pitch / 4, 0.025))


def servo(seconds, pitch):
    return swell(colour(saw(seconds, pitch), 250, 1800) + 0.25 * noise(seconds, 900, 3000), 0.04, 0.05) * 0.35


def blip(pitch, fade=0.02, bite=0.6):
    return mix(decay(fm(fade * 6, pitch, 2, (bite, 0.02)), fade), 0.12 * tick(2500, 7000, 0.002))


def shriek(seconds, pitch, chitter):
    voice = throat(seconds, pitch, (900, 1700, 700), (2300, 3100, 1900), rasp=0.6)
    return room(shape(flutter(voice, chitter, 0.75), 0, 1, 0.9, 0.5, 0), 0.7, 0.35)


def groan(seconds, pitch):
    voice = throat(seconds, pitch, (350, 620, 300), (900, 1250, 700), rasp=0.5) + 0.5 * sine(seconds, pitch)
    return room(shape(flutter(voice, (22, 9), 0.4), 0, 1, 0.8, 0.6, 0), 1.4, 0.45, 2500)


def squelch(pitch):
    bubbles = [(rng.uniform(0, 0.14), 0.5 * decay(sine(0.06, (f := rng.uniform(1, 2.4) * pitch, f * 2)), 0.015)) for _ in range(6)]
    return mix(thump(pitch / 3, 0.04), decay(whoosh(0.28, (pitch * 7, pitch * 1.5)), 0.06), *bubbles)


def machine_speech(notes, step, ratio):
    pitch = lowpass(np.repeat(hertz(np.array(notes)), samples(step)), 60) + 20
    seconds = len(pitch) / RATE
    voice = fm(seconds, pitch, ratio, 2.5) * sine(seconds, 47)
    return room(shape(colour(voice, 80, 4500), 0, 1, 1, 1, 0.8, 0), 0.9, 0.4)


def alarm(pitches, beat):
    return room(mix(*((number * beat, swell(lowpass(saw(beat * 0.8, pitch) + saw(beat * 0.8, pitch * 1.01), 1900), 0.02, 0.08))
                      for number, pitch in enumerate(pitches))), 0.5, 0.25)


def patter(count, seconds, make):
    return mix(*((rng.uniform(0, seconds), rng.uniform(0.3, 1) * make()) for _ in range(count)))


def hum(seconds, pitch, brightness):
    return colour(saw(seconds, pitch) + saw(seconds, pitch + 1), 30, brightness) / 2


def bar_room():
    def patron():
        seconds, pitch = rng.uniform(1, 2.6), rng.uniform(95, 220)
        vowels = [tuple(rng.uniform(low, high, 9)) for low, high in ((300, 800), (900, 2000))]
        talk = throat(seconds, tuple(pitch * rng.uniform(0.85, 1.2, 6)), *vowels, rasp=0.15)
        return swell(talk * np.clip(0.5 + wander(seconds, 6), 0, 1), 0.15, 0.3)
    glasses = patter(11, 18, lambda: metal(rng.uniform(1900, 3200), 0.09, 4))
    return wrap(room(mix(0.25 * lowpass(patter(70, 18, patron), 1300), 0.16 * glasses), 1.1, 0.9), 18) + 0.04 * noise(18, 40, 220)


LOOPS = {
    "ship_engine": (-21, lambda: noise(6, 28, 150) + 0.35 * noise(6, 150, 650) * (1 + 0.3 * wander(6, 9)) + 0.5 * hum(6, 46, 190) + 0.025 * noise(6, 1500, 4000)),
    "laserBeam": (-9, lambda: hum(2, 165, 2400) + 0.35 * flutter(fm(2, 660, 1.5, 1.2), 14, 0.5) + 0.12 * noise(2, 3000, 7000)),
    "laserBeam2": (-8, lambda: drive(hum(3, 55, 1500) + 0.5 * flutter(fm(3, 220, 0.5, 3), 9, 0.6), 1.8) + 0.4 * crackle(3, 220, 1200, 6000)),
    "rockMining": (-14, lambda: noise(3, 60, 500) * (1 + 0.6 * wander(3, 22)) + 1.6 * crackle(3, 130, 500, 4500) + 0.15 * noise(3, 2500, 6500)),
    "star": (-22, lambda: noise(10, 22, 95) * (1 + 0.4 * wander(10, 1.2)) + 0.3 * noise(10, 110, 480) * (1 + 0.7 * wander(10, 0.8)) + 0.2 * crackle(10, 25, 200, 1500)),
    "fuelScoop": (-21, lambda: flutter(noise(4, 220, 1300), 3, 0.3) + 0.25 * noise(4, 1800, 4500) * (1 + 0.5 * wander(4, 3)) + 0.4 * hum(4, 82, 320)),
    "scannerBg": (-40, lambda: sum(flutter(sine(8, pitch), rate) / number for number, (pitch, rate) in enumerate([(110, 0.25), (165, 0.375), (247.5, 0.125), (440, 0.5)], 1))
                  + 0.2 * flutter(noise(8, 500, 1100), 0.25) + 0.25 * wrap(room(patter(7, 8, lambda: blip(rng.choice([1320, 1760, 1980]))), 1.5, 1.2), 8)),
    "bar": (-25, bar_room),
    "GroundDriving2": (-9, lambda: noise(4, 35, 260) * (1 + 0.5 * wander(4, 14)) + 1.3 * crackle(4, 260, 300, 2600) + 0.3 * hum(4, 124, 700)),
}

ONE_SHOTS = {
    # Jumps
    "countDownBeep": (-21, lambda: room(mix(chime(81, 0.07), 0.4 * chime(69, 0.09)), 0.4, 0.25)),
    "ship_warpIn": (-10, lambda: room(mix(shape(0.5 * lowpass(saw(1.6, (45, 70, 150, 480)), 2200) + flutter(whoosh(1.6, (150, 500, 4200)), (6, 40), 0.6), 0, 0.3, 0.5, 0.8, 1),
                                          (1.5, 1.5 * thump(42, 0.25)), (1.55, decay(whoosh(1.3, (4200, 500, 150), 1.3), 0.35))), 1.5, 0.35)),
    "hyperspace": (-19, lambda: swell(flutter(whoosh(7.5, (250, 700, 400, 1100, 500, 1300, 350), 0.7), 5.5, 0.3) + noise(7.5, 25, 110)
                                      + 0.25 * (sine(7.5, (110, 147)) + sine(7.5, (166, 219)) + 0.5 * sine(7.5, (331, 442))), 0.35, 1.2)),
    "ship_warpOut": (-17, lambda: room(mix(thump(40, 0.22), 0.8 * decay(whoosh(1.8, (3500, 600, 160, 90), 1.1), 0.45, 0.01)), 1.8, 0.4, 2500)),
    "warpStop": (-22, lambda: room(mix(0.6 * latch(260), decay(lowpass(saw(1.3, (330, 110, 48, 34)), 800), 0.45, 0.02)), 0.8, 0.25)),
    "warpNPC1": (-19, lambda: flash(3200, 0.8)),
    "warpNPC2": (-19, lambda: mix(flash(1500, 1.2), (0.27, 0.2 * decay(flutter(whoosh(0.9, (5000, 900)), 26), 0.25)))),
    "warpPrepare": (-24, lambda: swell(flutter(fm(0.9, (90, 260), 2, 1.5), (8, 20), 0.6), 0.3, 0.2)),
    # Weapons
    "MachineGun": (-7, lambda: drive(mix(tick(700, 6500, 0.012), 1.2 * thump(95, 0.028), 0.7 * decay(noise(0.17, 150, 1600), 0.04), (0.05, 0.15 * metal(1500, 0.02))), 3.5)),
    "shotgun": (-11, lambda: room(drive(mix(thump(62, 0.06), decay(whoosh(0.4, (3200, 600, 250), 1.8), 0.08), 0.9 * decay(crackle(0.2, 900), 0.05)), 3), 0.4, 0.2)),
    "pulseLaser": (-9, lambda: drive(mix(decay(fm(0.22, (2100, 620, 330, 240), 0.5, (2.5, 0.4)), 0.07), 0.5 * thump(150, 0.02), 0.3 * tick(3000, 9000)), 1.8)),
    "plasma": (-10, lambda: room(drive(mix(decay(flutter(fm(0.55, (520, 150, 85), 1.5, (6, 1)), 38, 0.6), 0.17, 0.015), 0.5 * decay(whoosh(0.5, (2400, 400)), 0.12), thump(58, 0.08)), 1.7), 0.5, 0.25)),
    "gaussCannon": (-14, lambda: room(mix(0.35 * shape(sine(0.07, (900, 4200)), 0, 1), (0.06, drive(mix(tick(), decay(saw(0.45, (190, 105)) * sine(0.45, 1130), 0.1), thump(75, 0.06), decay(crackle(0.4, 500), 0.1)), 2))), 0.6, 0.3)),
    "railgun": (-14, lambda: room(drive(mix(1.5 * tick(1500, 12000, 0.01), thump(50, 0.09), 0.6 * metal(880, 0.16), 0.5 * decay(whoosh(0.6, (7000, 1200, 700), 0.4), 0.16)), 2.4), 0.8, 0.3)),
    "RocketLaunchShort": (-13, lambda: mix(thump(78, 0.04), 0.5 * latch(330), (0.03, decay(whoosh(0.9, (500, 1900, 1100, 600), 1.1) + 0.8 * crackle(0.9, 400, 300, 3000), 0.3, 0.06)))),
    "antiRocketLaunch": (-15, lambda: mix(0.7 * thump(170, 0.015), decay(whoosh(0.3, (1600, 5200), 0.6), 0.08, 0.008), 0.25 * decay(sine(0.2, (1300, 2600)), 0.05))),
    "flares": (-13, lambda: mix(*((0.13 * n, mix(0.6 * thump(130 + 9 * n, 0.018), 0.5 * decay(noise(0.25, 2500, 8000), 0.06))) for n in range(6)), swell(crackle(1.1, 260, 2000, 9000), 0.1, 0.4))),
    "shieldsCellBank": (-16, lambda: room(mix(latch(300), shape(flutter(fm(1.5, (130, 390, 520), 2, 1.1) + 0.5 * sine(1.5, (195, 585, 780)), (9, 24), 0.5), 0, 0.6, 0.7, 0)), 1, 0.4)),
    # Hits, explosions, storms
    "shields_impact": (-14, lambda: room(mix(decay(flutter(fm(0.3, (430, 270), 2.76, (3, 0.3)), 55, 0.6), 0.07), 0.4 * decay(whoosh(0.25, (5000, 1500), 0.5), 0.05), 0.5 * thump(110, 0.03)), 0.35, 0.3)),
    "hullImpact1": (-20, lambda: knock(240, 0.07)),
    "hullImpact2": (-20, lambda: mix(knock(345, 0.05), (0.04, 0.2 * decay(sine(0.25, (3300, 1900)), 0.07)))),
    "hullImpact3": (-20, lambda: mix(knock(165, 0.09), 0.6 * decay(crackle(0.25, 300), 0.07))),
    "hullImpact4": (-20, lambda: mix(knock(290, 0.04), (0.07, 0.5 * knock(410, 0.04)))),
    "hullImpact5": (-20, lambda: knock(125, 0.13)),
    "plasmaHit": (-19, lambda: room(mix(thump(66, 0.07), decay(whoosh(0.6, (900, 4500, 5500), 0.9), 0.16), decay(crackle(0.6, 420), 0.2)), 0.5, 0.25)),
    "Explosion1": (-10, lambda: blast(1.0, 85)),
    "Explosion2": (-9, lambda: mix(blast(0.6, 130, 0.8), (0.16, 0.7 * blast(0.7, 95)))),
    "Explosion3": (-10, lambda: blast(1.6, 58, 0.15)),
    "shipDestroyed": (-13, lambda: mix(0.6 * blast(0.6, 120), (0.2, blast(2.1, 52, 0.6)), (0.3, 0.3 * patter(12, 1.3, lambda: metal(rng.uniform(180, 900), 0.12))),
                                       (0.35, 0.2 * shape(throat(1.4, (75, 48), (520, 260), rasp=0.2), 0, 1, 0.4, 0)))),
    "asteroidbang": (-11, lambda: mix(decay(crackle(0.35, (200, 2500), 300, 5000), 0.5), (0.25, blast(2.8, 42, 0.9)), (0.5, 0.4 * patter(18, 1.8, lambda: thump(rng.uniform(60, 170), 0.03))))),
    "storm1": (-19, lambda: thunder(3.6, 2.0)),
    "storm2": (-20, lambda: thunder(5.0, 0.2)),
    "storm3": (-19, lambda: mix(thunder(2.2, 1.2), (0.9, thunder(3.2, 2.6)))),
    # Aliens
    "swarm": (-17, lambda: mix(shriek(1.5, (210, 480, 390, 170), (14, 34, 18)), 0.7 * groan(1.6, (62, 84, 50)))),
    "automaton": (-17, lambda: mix(machine_speech([38, 38, 45, 44, 44, 32, 32], 0.22, 1.41), 0.6 * room(swell(hum(1.6, 49, 600), 0.1, 0.6), 1.4, 0.5))),
    "swarmAtck1": (-21, lambda: mix(shriek(0.5, (420, 900, 520), 42), 0.6 * squelch(300))),
    "swarmAtck2": (-21, lambda: mix(0.7 * decay(whoosh(0.3, (700, 4500)), 0.2, 0.1), (0.12, shriek(0.45, (980, 360), 24)))),
    "swarmAtck3": (-21, lambda: mix(shriek(0.25, (520, 700), 60), (0.2, shriek(0.4, (600, 1050, 800), 55)))),
    "swarmPain1": (-20, lambda: groan(1.2, (95, 170, 80))),
    "swarmPain2": (-20, lambda: groan(1.5, (190, 130, 120, 60))),
    "swarmPain3": (-20, lambda: mix(groan(0.5, (110, 150)), (0.45, groan(0.9, (140, 210, 90))))),
    "hurtflesh1": (-14, lambda: squelch(230)),
    "hurtflesh2": (-14, lambda: mix(squelch(360), decay(crackle(0.15, 500, 600, 3500), 0.05))),
    "hurtflesh3": (-14, lambda: mix(squelch(170), (0.09, 0.6 * squelch(280)))),
    "swarmDead": (-18, lambda: mix(squelch(160), 0.7 * shriek(1.1, (760, 420, 150, 70), (45, 8)), (0.2, 0.5 * patter(6, 0.6, lambda: squelch(rng.uniform(200, 420)))))),
    "alienSound1": (-22, lambda: machine_speech([62, 69, 57, 74, 50], 0.1, 1.41)),
    "alienSound2": (-22, lambda: machine_speech([45, 45, 46, 52, 40, 40], 0.15, 3.3)),
    "alienSound3": (-22, lambda: machine_speech([81, 76, 79, 72, 75, 67, 70, 60, 55, 48], 0.055, 0.71)),
    "alienSound4": (-22, lambda: machine_speech([50, 56, 62, 68, 68, 68], 0.12, 2.24)),
    "alienSound5": (-22, lambda: machine_speech([70, 43, 70, 43, 71, 42, 36], 0.09, 1.73)),
    # Ship systems
    "EnginesBoost": (-18, lambda: mix(1.2 * thump(48, 0.16), shape(drive(whoosh(5, (260, 900, 750, 600, 450, 220), 1.3) + noise(5, 28, 140) + 0.8 * crackle(5, 180, 150, 1400), 1.6)
                                                                   * np.minimum(clock(5) / 0.08, 1), 1, 0.9, 0.75, 0.6, 0.4, 0))),
    "PowerOff": (-22, lambda: room(mix(0.5 * latch(350), decay(flutter(fm(0.8, (520, 170, 60, 40), 1, (2, 0.3)), (30, 6), 0.5), 0.3)), 0.5, 0.2)),
    "shieldsCharge": (-27, lambda: swell(flutter(fm(1.15, (220, 330), 2, 0.7) + 0.4 * sine(1.15, (331, 497)), 12, 0.5), 0.5, 0.4)),
    "repairBG": (-30, lambda: swell(0.6 * flutter(hum(3, 98, 520), 4, 0.4) + crackle(3, 110, 2000, 7000) * np.clip(wander(3, 3), 0, 1) + 0.1 * noise(3, 700, 1800), 0.4, 0.8)),
    "IceCrack": (-21, lambda: room(mix(decay(crackle(1.1, (900, 120, 20), 900, 10000), 0.4), 0.25 * patter(7, 0.5, lambda: decay(sine(0.15, (rng.uniform(2500, 5500), 700)), 0.03)),
                                       0.2 * decay(noise(1.3, 3000, 9000), 0.4, 0.1), 0.5 * thump(85, 0.05)), 0.9, 0.4)),
    "damagedShip": (-13, lambda: alarm([740, 554, 740, 554], 0.24)),
    "damagedShip2": (-23, lambda: room(mix(*((0.75 * n, swell(lowpass(saw(0.6, (196, 294, 311)), 1200), 0.08, 0.12)) for n in range(2))), 0.7, 0.35)),
    "fuelScoopOpen": (-15, lambda: mix(latch(240), (0.05, servo(0.55, (105, 160, 150))), (0.58, latch(190)), (0.6, 0.35 * decay(noise(0.7, 900, 5000), 0.2, 0.04)))),
    "scanningModule": (-17, lambda: room(mix(*((0.11 * n, 0.6 * blip(hertz(84 + step), 0.025)) for n, step in enumerate([0, 3, 7, 10, 12, 10, 7, 3])), 0.25 * swell(whoosh(0.9, (900, 2600, 900), 0.2), 0.2, 0.2)), 0.3, 0.3)),
    "DroneSend": (-21, lambda: room(mix(latch(500), (0.04, decay(whoosh(1.1, (800, 2600, 3400), 0.6) + 0.4 * flutter(sine(1.1, (420, 980)), 31), 0.35, 0.06))), 0.7, 0.3)),
    "scanProcess": (-27, lambda: swell(room(mix(0.3 * flutter(whoosh(8.2, (500, 1500) * 4 + (500,), 0.15), 16, 0.6), *((n, chime(83 + 2 * (n % 2), 0.16)) for n in range(8)),
                                                0.2 * patter(46, 8, lambda: blip(rng.uniform(1500, 3200), 0.008))), 1, 0.5), 0.01, 1)),
    "cargoDrop": (-17, lambda: room(mix(latch(210), thump(70, 0.06), (0.05, 0.4 * decay(whoosh(0.5, (3500, 900)), 0.14, 0.02))), 0.4, 0.2)),
    "cargoPickup": (-23, lambda: room(mix(0.4 * shape(whoosh(0.14, (500, 2600)), 0, 1, 0.3), (0.11, 0.8 * latch(380)), (0.15, 0.45 * chimes([76, 83], 0.06, 0.08))), 0.4, 0.2)),
    "GunsInOut": (-21, lambda: mix(0.7 * latch(520), (0.04, servo(0.36, (150, 235, 220))), (0.39, latch(290)), (0.47, 0.6 * latch(440)))),
    # Planet surface
    "Mining": (-15, lambda: swell(drive(0.5 * flutter(lowpass(saw(2.3, (60, 128, 116, 124, 110, 70)), 1800), 23, 0.6) + 1.5 * crackle(2.3, 420, 300, 4200) + 0.4 * noise(2.3, 50, 320), 1.5), 0.12, 0.3)),
    "CarHit1": (-18, lambda: crash(210, 2)),
    "CarHit2": (-18, lambda: crash(150, 6)),
    "CarHit3": (-17, lambda: mix(crash(105, 12), thump(48, 0.1))),
    "EngineWithContact": (-25, lambda: swell(hum(0.8, 92, 600) + 0.4 * noise(0.8, 60, 400), 0.1, 0.2)),
    # Interface
    "button": (-27, lambda: mix(blip(740, 0.016), 0.5 * blip(370, 0.02))),
    "click": (-25, lambda: mix(blip(1180, 0.009, 1.2), 0.5 * thump(210, 0.008))),
    "canvas_btn": (-28, lambda: mix(blip(560, 0.014), (0.04, 0.6 * blip(840, 0.014)))),
    "keyboardClick": (-26, lambda: mix(tick(1200, 4500, 0.004), 0.7 * thump(290, 0.008))),
    "stepper": (-30, lambda: blip(1480, 0.006)),
    "error": (-26, lambda: room(mix(blip(392, 0.04, 0.9), (0.09, blip(330, 0.06, 0.9))), 0.3, 0.15)),
    "openFadeOut": (-17, lambda: mix(shape(whoosh(0.2, (600, 3000), 0.5), 0, 1, 0), (0.1, 0.5 * blip(1320)))),
    "openFadeIn": (-18, lambda: mix(shape(whoosh(0.2, (2600, 500), 0.5), 0, 1, 0), 0.4 * blip(880))),
    "menu_open": (-27, lambda: room(mix(0.4 * shape(whoosh(0.25, (400, 1800)), 0, 1, 0), (0.06, chimes([67, 74], 0.06, 0.06))), 0.5, 0.25)),
    "map_btn": (-27, lambda: room(mix(chime(86, 0.09), (0.16, 0.3 * chime(86, 0.09)), 0.6 * blip(587)), 0.7, 0.4)),
    "open3": (-27, lambda: room(mix(0.5 * shape(sine(0.3, (180, 520)), 0, 1, 0), (0.1, 0.5 * chimes([72, 79, 84], 0.04, 0.05))), 0.6, 0.3)),
    "planetSelect1": (-28, lambda: room(chimes([79, 86], 0.035, 0.05), 0.5, 0.3)),
    "planetSelect2": (-28, lambda: room(chimes([74, 81], 0.07, 0.06), 0.5, 0.3)),
    "planetSelect3": (-28, lambda: room(chimes([88, 83, 88], 0.04, 0.04), 0.5, 0.3)),
    "dialogShow": (-26, lambda: room(mix(0.3 * decay(noise(0.1, 1000, 3200), 0.04), (0.04, blip(988, 0.03)), (0.11, blip(1319, 0.045))), 0.4, 0.2)),
    "textReadout1": (-24, lambda: mix(*((n / 15, rng.uniform(0.5, 1) * blip(rng.choice([1245, 1397, 1480, 1661]), 0.007)) for n in range(30)))),
    # Rewards and services
    "discovered": (-23, lambda: room(chimes([74, 81, 86, 90], 0.075, 0.2), 1.4, 0.45)),
    "mission_reward": (-22, lambda: room(mix(chimes([72, 76, 79, 84], 0.08, 0.22), (0.24, 0.5 * chimes([60, 67], 0, 0.3)), (0.2, 0.25 * patter(10, 0.45, lambda: metal(rng.uniform(3000, 4600), 0.04, 3)))), 1.2, 0.35)),
    "mission_failed": (-23, lambda: room(mix(chimes([67, 63, 58], 0.19, 0.22), (0.38, 0.7 * chime(46, 0.35))), 1.2, 0.35, 2500)),
    "karmaUp": (-25, lambda: room(mix(chimes([76, 83], 0.12, 0.25), 0.3 * swell(sine(0.9, 330) + sine(0.9, 415), 0.25, 0.6)), 1.2, 0.45)),
    "karmaLow": (-22, lambda: room(mix(chimes([58, 52], 0.16, 0.25), 0.4 * swell(sine(1, (117, 104)) + sine(1, (123, 110)), 0.2, 0.7)), 1.2, 0.4, 2000)),
    "refuelOnStation": (-23, lambda: mix(latch(270), (0.1, 0.4 * swell(flutter(whoosh(1.2, (320, 1100), 0.5), 11, 0.6), 0.15, 0.2)),
                                         (0.15, 0.2 * patter(16, 1, lambda: decay(sine(0.06, (f := rng.uniform(280, 620), f * 1.8)), 0.02))), (1.3, 0.8 * latch(360)))),
    "repairOnStation": (-24, lambda: room(mix(servo(0.3, (300, 520)), (0.32, 0.6 * metal(620, 0.05)), (0.48, 0.6 * metal(640, 0.05)), (0.62, swell(crackle(0.55, 900, 2000, 9000), 0.03, 0.15)), (1.15, 0.35 * chime(84, 0.1))), 0.6, 0.25)),
    "ammoLoad": (-19, lambda: mix(*((0.065 * n, 0.5 * latch(700 + 35 * n)) for n in range(7)), (0.56, latch(260)), (0.66, 0.8 * latch(400)))),
    "moduleInstalled": (-22, lambda: room(mix(servo(0.28, (210, 140)), (0.27, 1.2 * latch(200)), (0.36, 0.3 * shape(fm(0.4, (160, 520), 2, 1), 0, 1, 0)), (0.62, 0.4 * chimes([79, 84], 0.07, 0.1))), 0.6, 0.2)),
    "out_of_station": (-21, lambda: room(mix(latch(150), (0.12, 0.3 * decay(noise(0.9, 1200, 6000), 0.25, 0.03)), (0.3, shape(0.5 * lowpass(saw(1.9, (36, 74, 92)), 420) + 0.5 * whoosh(1.9, (140, 700, 420), 1), 0, 0.9, 0.8, 0))), 1.3, 0.35)),
    "drink": (-22, lambda: room(mix(0.6 * metal(2350, 0.1, 4), *((0.25 + 0.085 * n, decay(sine(0.09, (260 + 38 * n, 520 + 60 * n)), 0.025, 0.006)) for n in range(8)),
                                    (1.15, 0.6 * thump(150, 0.02)), (1.15, 0.3 * metal(2100, 0.05, 4))), 0.5, 0.2)),
    "station": (-25, lambda: room(chimes([67, 72, 76], 0.2, 0.25), 1.4, 0.6)),
    "payFines": (-25, lambda: mix(*((0.05 * n, blip(1800 - 130 * n, 0.012)) for n in range(6)), (0.34, latch(300)))),
}
