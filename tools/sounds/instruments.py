"""The band. A pitched instrument takes a MIDI note and a length in seconds; a drum takes nothing."""
from synth import *


def held(sound, seconds, release):
    """Lets a ringing note go after `seconds`."""
    t = np.arange(len(sound)) / RATE
    return sound * np.exp(-np.maximum(t - seconds, 0) / release)


def vibrato(seconds, pitch, depth):
    t = clock(seconds)
    return pitch * (1 + depth * np.minimum(t / 0.7, 1) * np.sin(2 * np.pi * rng.uniform(4.6, 5.4) * t))


def ensemble(seconds, pitch, voices, spread):
    return sum(saw(seconds, vibrato(seconds, pitch * (1 + spread * offset), 0.002))
               for offset in np.linspace(-1, 1, voices)) / voices ** 0.5


def warm_pad(note, seconds):
    length = seconds + 2.2
    source = ensemble(length, hertz(note), 3, 0.004)
    return swell(lowpass(source, 520) + 0.5 * swell(lowpass(source, 1500), length / 2, length / 2), 1.6, 2.4)


def glass_pad(note, seconds):
    length, pitch = seconds + 2.4, hertz(note)
    partials = sum(flutter(sine(length, pitch * ratio), rng.uniform(0.1, 0.5), 0.7) * level
                   for ratio, level in ((1, 1), (1.003, 0.6), (2.001, 0.45), (3.004, 0.16), (4, 0.1), (6.01, 0.03)))
    return swell(partials, 1.8, 2.6)


def strings(note, seconds):
    length = seconds + 1.0
    return swell(lowpass(ensemble(length, hertz(note), 5, 0.005), 1900), min(0.6, seconds / 2), 1.1)


def choir(note, seconds):
    length = seconds + 1.6
    source = ensemble(length, hertz(note), 4, 0.006)
    vowel = sum(level * signal.sosfilt(signal.butter(1, [centre * 0.86, centre * 1.16], "band", fs=RATE, output="sos"), source)
                for centre, level in ((430, 1), (820, 0.7), (2700, 0.1)))
    return swell(lowpass(vowel, 3200), min(1.2, seconds / 2), 1.8) * 2


def organ(note, seconds):
    length, pitch = seconds + 1.2, hertz(note)
    pipes = sum(sine(length, pitch * ratio * rng.uniform(0.9993, 1.0007)) * level
                for ratio, level in ((1, 1), (2, 0.6), (3, 0.25), (4, 0.22), (6, 0.06), (8, 0.04)))
    return swell(pipes, 0.7, 1.4)


def piano(note, seconds):
    pitch, length = hertz(note), seconds + 1.6
    fade = 2.2 * (262 / pitch) ** 0.5
    partials = (decay(sine(length, pitch * n * np.sqrt(1 + 0.0003 * n * n) * detune), fade / n ** 0.8, 0.004) / n ** 1.7
                for n in range(1, 9) for detune in (0.9996, 1.0005) if pitch * n < 9000)
    return held(mix(*partials, 0.05 * tick(200, 1200, 0.01)), seconds + 0.3, 0.35)


def electric_piano(note, seconds):
    length = seconds + 1.3
    return held(flutter(decay(fm(length, hertz(note), 1, 1.5 * np.exp(-clock(length) * 3) + 0.2), 1.5, 0.004), 4.2, 0.25), seconds + 0.2, 0.3)


def bell(note, _):
    return decay(fm(4, hertz(note), 3.5, 1.1 * np.exp(-clock(4) * 2.2)), 1.0, 0.003) + 0.3 * decay(sine(4, hertz(note) * 2.003), 0.6)


def marimba(note, _):
    return mix(decay(sine(1.4, hertz(note)), 0.3), 0.3 * decay(sine(0.4, hertz(note) * 3.98), 0.05), 0.06 * tick(400, 2500))


def harp(note, _):
    pitch = hertz(note)
    return mix(*(decay(sine(2.6, pitch * n), 0.85 / n ** 0.9) * abs(np.sin(n * 0.85)) / n ** 1.2 for n in range(1, 10) if pitch * n < 9000))


def pluck(note, seconds):
    source = ensemble(seconds + 0.5, hertz(note), 2, 0.003)
    return decay(lowpass(source, 3400), 0.06) + decay(lowpass(source, 900), 0.2)


def flute(note, seconds):
    length, pitch = seconds + 0.35, hertz(note)
    angle = phase(length, vibrato(length, pitch, 0.005))
    breath = 0.05 * noise(length, pitch * 1.5, pitch * 4)
    return swell(np.sin(angle) + 0.22 * np.sin(2 * angle) + 0.07 * np.sin(3 * angle) + breath, 0.11, 0.4)


def horn(note, seconds):
    length, pitch = seconds + 0.3, hertz(note)
    source = ensemble(length, pitch, 3, 0.002)
    return swell(lowpass(source, pitch * 2), 0.05, 0.3) + 0.7 * swell(lowpass(source, pitch * 5), min(0.22, length / 2), length / 2)


def lead(note, seconds):
    length = seconds + 0.25
    return swell(lowpass(drive(saw(length, vibrato(length, hertz(note), 0.006)) + 0.6 * saw(length, hertz(note) * 0.502), 1.5), 2600), 0.015, 0.25)


def sub_bass(note, seconds):
    length = seconds + 0.5
    return swell(fm(length, hertz(note), 1, 0.5), min(0.15, seconds / 8), 0.7)


def drive_bass(note, seconds):
    length = seconds + 0.06
    source = saw(length, hertz(note)) + saw(length, hertz(note) * 1.006)
    return swell(drive(decay(lowpass(source, 1500), 0.07) + lowpass(source, 260) + sine(length, hertz(note)), 1.6), 0.004, 0.06)


DRUMS = {
    "kick": lambda: drive(mix(thump(48, 0.1), 0.15 * tick(900, 4000)), 1.5),
    "heart": lambda: 0.7 * thump(44, 0.11),
    "snare": lambda: 0.6 * room(mix(decay(noise(0.35, 900, 7500), 0.07), 0.7 * thump(175, 0.035)), 0.6, 0.35),
    "hat": lambda: 0.16 * tick(6500, 14000, 0.018),
    "shaker": lambda: 0.09 * decay(noise(0.14, 4500, 10000), 0.03, 0.015),
    "rim": lambda: 0.25 * mix(metal(820, 0.015, 3), 0.4 * tick()),
    "taiko": lambda: 0.8 * room(mix(thump(72, 0.13), 0.4 * decay(noise(0.3, 120, 900), 0.04)), 1.0, 0.4, 1500),
    "tom": lambda: 0.55 * mix(thump(118, 0.08), 0.2 * tick(400, 2500, 0.01)),
}


def cymbal():
    return 0.22 * decay(noise(3.5, 3200, 12000) + 0.4 * noise(3.5, 700, 3000), 0.8)
