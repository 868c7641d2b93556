"""A small synthesiser on NumPy arrays: oscillators, shaped noise, envelopes, filters and a room.

A curve is a number, an array with one value a sample, or a tuple of values that are spread evenly over the sound.
Noise and `colour` are circular, so a loop built from them and from whole cycles has no seam.
"""
import numpy as np
from scipy import signal

RATE = 44100
rng = np.random.default_rng(0)


def seed(name):
    """Gives each sound its own random sequence, so that changing one leaves the others as they are."""
    rng.bit_generator.state = np.random.default_rng(list(name.encode())).bit_generator.state


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def curve(value, count):
    """Tuples glide evenly in pitch, which suits frequencies."""
    if isinstance(value, tuple):
        return np.exp(np.interp(np.linspace(0, len(value) - 1, count), range(len(value)), np.log(value)))
    return np.broadcast_to(value, count)


def phase(seconds, frequency):
    return 2 * np.pi * np.cumsum(curve(frequency, samples(seconds))) / RATE


def sine(seconds, frequency):
    return np.sin(phase(seconds, frequency))


def saw(seconds, frequency):
    """Its edge is rounded over one sample, which keeps high notes clean."""
    step = curve(frequency, samples(seconds)) / RATE
    turn = np.cumsum(step) % 1
    rising, falling = np.clip(1 - turn / step, 0, 1), np.clip(1 - (1 - turn) / step, 0, 1)
    return 2 * turn - 1 + rising ** 2 - falling ** 2


def fm(seconds, frequency, ratio, index):
    angle = phase(seconds, frequency)
    return np.sin(angle + curve(index, len(angle)) * np.sin(ratio * angle))


def colour(sound, low=20, high=20000, order=2):
    """Keeps the band between `low` and `high`."""
    bins = np.fft.rfftfreq(sound.shape[-1], 1 / RATE) + 1e-6
    gain = 1 / np.sqrt((1 + (low / bins) ** (2 * order)) * (1 + (bins / high) ** (2 * order)))
    return np.fft.irfft(np.fft.rfft(sound) * gain, sound.shape[-1])


def lowpass(sound, cutoff, order=2):
    return signal.sosfilt(signal.butter(order, min(cutoff, RATE * 0.45), fs=RATE, output="sos"), sound)


def unit(sound):
    return sound / (np.std(sound) * 2.5)


def noise(seconds, low=20, high=16000):
    return unit(colour(rng.standard_normal(samples(seconds)), low, high))


def wander(seconds, rate):
    """A random drift of about -1 to 1."""
    return unit(colour(rng.standard_normal(samples(seconds)), rate / 8, rate, 4))


def sweep(sound, centre, octaves=0.8):
    """A band of the given width whose centre follows a curve."""
    bins, times, frames = signal.stft(sound, RATE, nperseg=512, noverlap=384)
    gain = np.exp(-(np.log2((bins[:, None] + 10) / curve(centre, len(times))) / octaves) ** 2)
    return signal.istft(frames * gain, RATE, nperseg=512, noverlap=384)[1][:len(sound)]


def whoosh(seconds, centre, octaves=0.8):
    return unit(sweep(noise(seconds) + 2 * noise(seconds, 20, 500), centre, octaves))


def crackle(seconds, per_second, low=800, high=9000):
    count = samples(seconds)
    ticks = (rng.random(count) < curve(per_second, count) / RATE) * rng.standard_normal(count)
    grains = colour(ticks, low, high)
    return grains / np.abs(grains).max()


def decay(sound, fade, attack=0.002):
    """Struck: a quick rise, then down by a factor e every `fade` seconds, reaching silence at the end."""
    t = np.arange(len(sound)) / RATE
    return sound * np.minimum(t / attack, 1) * np.exp(-t / fade) * np.minimum((t[-1] - t) / (0.2 * t[-1]), 1)


def shape(sound, *levels):
    """Follows levels that are spread evenly over the sound."""
    return sound * np.interp(np.linspace(0, len(levels) - 1, len(sound)), range(len(levels)), levels) ** 1.5


def swell(sound, attack, release):
    t = np.arange(len(sound)) / RATE
    return sound * np.sin(np.pi / 2 * np.minimum(np.minimum(t / attack, (t[-1] - t) / release), 1)) ** 2


def flutter(sound, rate, depth=1.0):
    return sound * (1 - depth / 2 + depth / 2 * sine(len(sound) / RATE, rate))


def drive(sound, amount):
    return np.tanh(amount * sound / np.abs(sound).max())


def mix(*layers):
    """Each layer is a sound, or (start in seconds, sound)."""
    placed = [(samples(layer[0]), layer[1]) if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start:start + len(sound)] += sound
    return total


def wrap(sound, seconds):
    """Folds what rings past the end back onto the start."""
    count = samples(seconds)
    padded = np.pad(sound, [(0, 0)] * (sound.ndim - 1) + [(0, -sound.shape[-1] % count)])
    return padded.reshape(*sound.shape[:-1], -1, count).sum(axis=-2)


def reflections(seconds, brightness=5000):
    t = clock(seconds)
    tail = (noise(seconds, 120, brightness) * np.exp(-11 * t / seconds)
            + 0.5 * noise(seconds, 80, brightness / 4) * np.exp(-6.5 * t / seconds)) * np.minimum(t / 0.025, 1)
    return tail / np.sqrt(np.sum(tail ** 2))


def room(sound, seconds=1.0, amount=0.3, brightness=5000):
    return mix(sound, amount * signal.oaconvolve(sound, reflections(seconds, brightness)))


def thump(pitch, fade):
    seconds = fade * 5
    return decay(sine(seconds, pitch * (1 + 1.6 * np.exp(-clock(seconds) / (fade / 4)))), fade)


def tick(low=1500, high=8000, fade=0.006):
    return decay(noise(fade * 8, low, high), fade, 0.0005)


def metal(pitch, fade, partials=9):
    """A struck plate: modes at no common ratio, the high ones dying first."""
    ratios = np.cumsum(np.append(1, rng.uniform(0.35, 1.1, partials - 1)))
    return mix(*(decay(sine(fade * 5, pitch * ratio), fade / ratio ** 0.6, 0.001) / ratio ** 0.7
                 for ratio in ratios if pitch * ratio < 16000)) / 2.5


def chime(note, fade=0.3):
    seconds, pitch = fade * 6, hertz(note)
    return mix(decay(sine(seconds, pitch), fade, 0.004), 0.3 * decay(sine(seconds, pitch * 2.002), fade / 2),
               0.1 * decay(sine(seconds, min(pitch * 4.18, 15000)), fade / 6))


def chimes(notes, gap, fade=0.3):
    return mix(*((number * gap, chime(note, fade)) for number, note in enumerate(notes)))


def throat(seconds, pitch, *formants, rasp=0.3):
    """A voice: a buzzing source through moving resonances."""
    count = samples(seconds)
    source = saw(seconds, curve(pitch, count) * (1 + rasp / 6 * wander(seconds, 35))) + rasp * noise(seconds)
    return unit(sum(unit(sweep(source, formant, 0.3)) / (1 + number) for number, formant in enumerate(formants)))


def loudness(sound, window=0.2):
    """The loudest stretch's RMS, in dB of full scale."""
    power = np.mean(np.atleast_2d(sound) ** 2, axis=0)
    count = min(samples(window), len(power))
    running = np.cumsum(np.append(0, power))
    return 10 * np.log10(np.max(running[count:] - running[:-count]) / count)
