"""The thirteen pieces, and the arranger that plays them.

Harmony and melody are written in degrees of the piece's mode, 1 being the tonic and 8 its octave. A tune is
"degree:beats" with "-" for a rest. A figure lists which note of the chord each step takes ("." rests). A form is a
list of sections: a chord progression and who plays over it.
"""
from dataclasses import dataclass, field
from functools import lru_cache

from instruments import *

MAJOR, LYDIAN, MIXOLYDIAN = (0, 2, 4, 5, 7, 9, 11), (0, 2, 4, 6, 7, 9, 11), (0, 2, 4, 5, 7, 9, 10)
MINOR, DORIAN, PHRYGIAN = (0, 2, 3, 5, 7, 8, 10), (0, 2, 3, 5, 7, 9, 10), (0, 1, 3, 5, 7, 8, 10)
HARMONIC_MINOR = (0, 2, 3, 5, 7, 8, 11)
FLIGHT_LEVEL, BATTLE_LEVEL = -28, -25


@dataclass
class Piece:
    tonic: int
    mode: tuple
    tempo: float
    beats_per_chord: int
    chords: dict
    tunes: dict
    figure: str
    pad: object
    arpeggio: object
    melody: object
    second_voice: object
    form: str
    steps_per_beat: int = 2
    bass: object = sub_bass
    bass_figure: str = ""
    drums: dict = field(default_factory=dict)
    level: float = FLIGHT_LEVEL
    loops: bool = False


# Sections: progression letter, then p pad, b bass, a arpeggio, m melody, s the melody on the second voice,
# h a harmony line under it, d drums, ! a cymbal swell leading in.
PIECES = {
    "musicMenu": Piece(50, MINOR, 76, 8, {"A": [1, 6, 3, 7], "B": [4, 6, 1, 5]},
                       {"A": "1:2 5:3 4:1 5:1 8:1 8:3 7:1 6:2 3:2 5:3 3:1 7:3 5:1 4:4 2:2 -:2",
                        "B": "8:2 11:3 10:1 8:2 10:3 8:1 6:2 8:2 12:3 10:1 9:2 8:2 9:4 7:2 5:2"},
                       "0 2 3 4 3 2 4 2", strings, harp, horn, bell, "A:pa A:pbam B:!pbamhd A:pbasd", loops=True,
                       drums={"taiko": "x.......x.....x.", "shaker": "..x...x...x...x."}, level=-24),
    "music1": Piece(53, LYDIAN, 66, 8, {"A": [1, 2, 1, 2], "B": [6, 3, 5, 2]},
                    {"A": "5:3 7:1 8:4 9:2 6:2 4:4 3:3 5:1 7:2 5:2 6:6 -:2", "B": "10:3 8:1 6:4 7:2 9:2 10:4 9:3 7:1 5:4 6:2 4:2 2:4"},
                    "0 . 2 3 . 4 . 2", warm_pad, harp, bell, flute, "A:pa A:pbm B:pbas A:pbamh"),
    "music2": Piece(45, DORIAN, 84, 8, {"A": [1, 4, 1, 7], "B": [3, 7, 4, 5]},
                    {"A": "-:1 5:1 7:1 8:3 7:1 5:1 6:3 4:1 8:4 -:1 5:1 7:1 10:3 9:1 8:1 9:3 7:1 4:4",
                     "B": "10:2 12:2 10:1 9:1 7:2 9:3 11:1 9:4 8:2 6:2 8:1 9:1 11:2 9:4 7:2 5:2"},
                    "0 2 4 2 3 . 2 4", warm_pad, pluck, electric_piano, flute, "A:pa A:pbam B:pbamd A:bad B:pbashd A:pm",
                    drums={"heart": "x.....x.........", "rim": "........x.......", "shaker": "..x...x...x...xx"}),
    "music4": Piece(48, MINOR, 58, 6, {"A": [1, 6, 4, 1], "B": [6, 7, 3, 4]},
                    {"A": "5:2 8:1 10:3 10:2 9:1 8:3 6:2 8:1 11:2 10:1 9:1 8:5", "B": "13:3 12:1 10:2 11:3 9:3 10:2 12:1 7:3 8:2 6:1 4:3"},
                    "0 2 4 3 4 2", glass_pad, piano, piano, strings, "A:a A:pam B:pbam B:pbash A:pbm", steps_per_beat=1),
    "music5": Piece(52, MAJOR, 92, 8, {"A": [1, 5, 6, 4], "B": [2, 4, 1, 5]},
                    {"A": "3:1.5 5:1.5 8:3 5:2 7:1.5 5:1.5 2:5 3:1.5 6:1.5 8:3 10:2 9:2 8:2 6:4",
                     "B": "9:3 11:1 9:2 6:2 8:3 6:1 11:4 10:3 12:1 10:2 8:2 9:6 -:2"},
                    "0 3 2 4 . 3 2 . 0 3 2 5 . 4 2 3", glass_pad, marimba, flute, electric_piano, "A:a A:pba A:pbamd B:pbamd B:pas A:pbamhd A:pa",
                    drums={"heart": "x.......x.......", "shaker": "x.xxx.xxx.xxx.xx"}),
    "music6": Piece(47, PHRYGIAN, 54, 8, {"A": [1, 2, 1, 7], "B": [4, 2, 6, 1]},
                    {"A": "8:5 5:3 9:4 6:4 5:3 3:1 5:4 4:4 2:4", "B": "11:4 8:4 9:3 11:1 13:4 10:4 8:2 9:2 8:8"},
                    "0 . . 4 . . 2 . . . 5 . . 3 . .", choir, bell, strings, flute, "A:pb A:pbam B:pbasd A:pbh",
                    drums={"heart": "x..x............"}),
    "music7": Piece(55, MIXOLYDIAN, 100, 6, {"A": [1, 7, 4, 1], "B": [6, 7, 5, 4]},
                    {"A": "5:2 3:1 5:2 8:1 7:3 4:3 6:2 4:1 6:1 8:2 5:6", "B": "8:2 10:1 8:2 6:1 9:2 11:1 9:3 7:2 9:1 12:3 11:2 8:1 6:3"},
                    "0 2 3 4 3 2", strings, harp, flute, horn, "A:a A:pa A:pbam B:pbam A:pbas B:pbashd A:pbamhd B:pa A:pam",
                    drums={"tom": "x...........", "shaker": "....x...x.x."}),
    "music8": Piece(54, MINOR, 104, 8, {"A": [1, 1, 6, 7], "B": [4, 5, 6, 3]},
                    {"A": "8:6 7:1 5:1 3:4 5:4 6:3 8:3 10:2 9:8", "B": "11:4 10:2 8:2 9:4 7:4 8:3 10:3 13:2 12:8"},
                    "0 0 3 0 2 0 4 2 0 0 3 0 5 4 3 2", warm_pad, pluck, lead, bell, "A:a A:pad A:pbasd B:pbamd A:ps B:!pbamhd A:pbad A:pa",
                    steps_per_beat=4, drums={"heart": "x...x...x...x...", "hat": "..x...x...x...x."}),
    "music9": Piece(51, MAJOR, 62, 4, {"A": [1, 3, 4, 2, 6, 4, 1, 5], "B": [4, 5, 3, 6, 2, 3, 4, 5]},
                    {"A": "5:3 3:1 7:3 5:1 6:2 8:2 6:4 8:3 10:1 8:2 6:2 5:3 3:1 2:4", "B": "8:2 11:2 9:3 7:1 10:2 7:2 8:4 9:2 11:2 12:2 10:2 11:2 8:2 9:4"},
                    "0 2 3 2", organ, electric_piano, piano, choir, "A:pb A:pam B:pbash A:pbam", steps_per_beat=1),
    "music11": Piece(49, DORIAN, 72, 10, {"A": [1, 3, 4], "B": [7, 5, 4]},
                     {"A": "5:3 8:2 7:3 5:2 7:3 10:2 9:5 8:3 6:2 4:5", "B": "9:3 11:2 14:5 12:3 9:2 7:5 8:3 11:2 13:3 11:2"},
                     "0 2 4 . 3 0 2 5 . 3", choir, marimba, bell, strings, "A:pa A:pbam B:pbasd A:bad B:pbamh A:ps",
                     drums={"tom": "x.....x.............", "rim": "............x...x..."}),
    "music12": Piece(46, LYDIAN, 50, 8, {"A": [1, 5, 2], "B": [3, 6, 2]},
                     {"A": "8:3 12:5 9:3 7:2 5:3 6:3 11:5", "B": "10:4 14:4 13:3 10:2 8:3 9:4 11:2 9:2"},
                     "5 . 4 . . 2 . . 6 . . 4 . 3 . .", glass_pad, piano, horn, bell, "A:pb A:pbas B:pbam B:pah A:pbs"),
    "battle2": Piece(52, MINOR, 138, 8, {"A": [1, 1, 6, 7], "B": [4, 6, 1, 5]},
                     {"A": "1:1.5 1:0.5 5:2 4:1 3:1 4:2 5:1.5 3:1.5 1:5 6:1.5 6:0.5 8:2 7:1 6:1 3:2 4:1.5 5:1.5 7:5",
                      "B": "8:3 6:1 4:2 8:2 10:3 8:1 6:4 12:1.5 10:1.5 8:1 5:2 8:2 9:4 7:2 5:2"},
                     "0 0 3 0 0 2 0 3 0 0 4 0 3 2 1 2", strings, pluck, horn, lead, "A:bd A:bad A:!pbamd B:pbamd A:pa B:!pbashd A:pbasd A:!pbamhd",
                     steps_per_beat=4, bass=drive_bass, bass_figure="x.xx.xx.x.xx.xxx", level=BATTLE_LEVEL,
                     drums={"kick": "x.....x.x.....x.", "snare": "....x.......x...", "hat": "x.x.x.x.x.x.x.xx"}),
    "battle3": Piece(48, HARMONIC_MINOR, 152, 6, {"A": [1, 6, 1, 5], "B": [4, 1, 6, 5]},
                     {"A": "8:2 5:1 8:1 9:1 10:1 10:3 8:1 6:2 5:2 8:1 10:1 9:1 8:1 7:3 5:3", "B": "11:3 13:1 11:2 12:3 10:1 8:2 13:2 12:1 10:1 8:2 9:3 7:3"},
                     "0 2 0 3 0 2 0 4 3 2 1 2", choir, pluck, lead, horn, "A:d A:bad A:!pbasd B:pbasd A:pbamd B:pbamhd A:pd B:pas A:!pbamhd B:pbamhd A:bad",
                     bass=drive_bass, bass_figure="x..x..x.x.x.", level=BATTLE_LEVEL,
                     drums={"taiko": "x.....x.....x.....x.x.x.", "tom": "....x.....x.....x.....xx", "snare": "............x...........", "hat": "x.x.x.x.x.x."}),
}


class Performance:
    #         level in dB, place from left (-1) to right (1), share sent to the hall
    DESKS = {"pad": (-5, 0, 0.5), "bass": (-5, 0, 0.03), "arpeggio": (-7, -0.3, 0.55), "melody": (-2, 0.15, 0.6),
             "second": (-4, 0.35, 0.7), "drums": (-6, 0, 0.15)}

    def __init__(self, piece):
        self.piece = piece
        self.beat = 60 / piece.tempo
        self.sections = [section.split(":") for section in piece.form.split()]
        self.seconds = self.beat * piece.beats_per_chord * sum(len(piece.chords[name]) for name, _ in self.sections)
        self.desks = {desk: np.zeros((2, samples(self.seconds + 14))) for desk in self.DESKS}
        self.note = lru_cache(None)(lambda instrument, pitch, beats: instrument(pitch, beats * self.beat))
        self.drum = {name: DRUMS[name]() for name in piece.drums}

    def pitch(self, degree):
        octave, step = divmod(degree - 1, 7)
        return self.piece.tonic + 12 * octave + self.piece.mode[step]

    def play(self, desk, beat, sound, strength=1.0, pan=0.0):
        start, angle = samples(beat * self.beat), (self.DESKS[desk][1] + pan + 1) * np.pi / 4
        self.desks[desk][:, start:start + len(sound)] += strength * np.outer([np.cos(angle), np.sin(angle)], sound)

    def chord_tone(self, root, index):
        octave, tone = divmod(index, 3)
        return (root - 1 + 2) % 7 - 1 + 2 * tone + 7 * octave

    def pad(self, beat, root, beats, strength):
        # Every chord is voiced within the same octave, so the voices move by small steps.
        degrees = sorted((root + third - 3) % 7 + 3 for third in (0, 2, 4)) + [(root + 8 - 9) % 7 + 9]
        for degree, pan, share in zip(degrees, (-0.6, 0.6, -0.25, 0.3), (1, 1, 1, 0.4 * self.has_ninth(root))):
            self.play("pad", beat, self.note(self.piece.pad, self.pitch(degree), beats), strength * share, pan)

    def has_ninth(self, root):
        return self.pitch(root + 1) - self.pitch(root) == 2

    def bass(self, beat, root, beats):
        pitch, figure = (self.pitch(root) - 31) % 12 + 31, self.piece.bass_figure
        if not figure:
            return self.play("bass", beat, self.note(self.piece.bass, pitch, beats))
        step_beats = 1 / self.piece.steps_per_beat
        for step in range(beats * self.piece.steps_per_beat):
            if figure[step % len(figure)] == "x":
                self.play("bass", beat + step * step_beats, self.note(self.piece.bass, pitch, step_beats * 0.9))

    def arpeggio(self, beat, root, beats, strength):
        figure, per_beat = self.piece.figure.split(), self.piece.steps_per_beat
        for step in range(beats * per_beat):
            if (tone := figure[step % len(figure)]) != ".":
                accent = (1 if step % per_beat == 0 else 0.72) * rng.uniform(0.8, 1)
                sound = self.note(self.piece.arpeggio, self.pitch(self.chord_tone(root, int(tone)) + 7), 1 / per_beat)
                self.play("arpeggio", beat + step / per_beat, sound, strength * accent, 0.12 * int(tone) - 0.2)

    def drums(self, beat, beats):
        for name, pattern in self.piece.drums.items():
            for step in range(beats * 4):
                if pattern[step % len(pattern)] == "x":
                    self.play("drums", beat + step / 4, self.drum[name], rng.uniform(0.8, 1) * (1 if step % 4 == 0 else 0.75))

    def tune(self, desk, instrument, start, name, harmonise=False):
        beat, roots = 0, self.piece.chords[name]
        for degree, beats in (note.split(":") for note in self.piece.tunes[name].split()):
            if degree != "-":
                degree = int(degree)
                if harmonise:
                    root = roots[int(beat // self.piece.beats_per_chord)]
                    degree = next(below for below in range(degree - 2, degree - 6, -1) if (below - root) % 7 in (0, 2, 4))
                self.play(desk, start + beat, self.note(instrument, self.pitch(degree + 7), float(beats)), rng.uniform(0.82, 1))
            beat += float(beats)
        assert beat == len(roots) * self.piece.beats_per_chord, f"tune {name} has {beat} beats"

    def section(self, start, name, players):
        piece, span = self.piece, self.piece.beats_per_chord
        strength = 0.62 + 0.07 * len(players)
        for number, root in enumerate(piece.chords[name]):
            beat = start + number * span
            if "p" in players:
                self.pad(beat, root, span, strength)
            if "b" in players:
                self.bass(beat, root, span)
            if "a" in players:
                self.arpeggio(beat, root, span, strength)
        beats = span * len(piece.chords[name])
        if "d" in players:
            self.drums(start, beats)
        if "m" in players:
            self.tune("melody", piece.melody, start, name)
        if "s" in players:
            self.tune("second", piece.second_voice, start, name)
        if "h" in players:
            desk, instrument = ("melody", piece.melody) if "s" in players else ("second", piece.second_voice)
            self.tune(desk, instrument, start, name, harmonise=True)
        if "!" in players:
            self.play("drums", start - 3.5 / self.beat, mix(0.7 * cymbal()[::-1], (3.5, cymbal())))
        return start + beats

    def cadence(self, beat):
        """The last chord, rolled upward and left to ring."""
        self.pad(beat, 1, 4, 0.8)
        self.play("bass", beat, self.note(sub_bass, (self.pitch(1) - 31) % 12 + 31, 4))
        self.play("melody", beat, self.note(self.piece.melody, self.pitch(8), 4), 0.8)
        for tone in range(5):
            self.play("arpeggio", beat + tone / 3, self.note(self.piece.arpeggio, self.pitch(self.chord_tone(1, tone) + 7), 2), 0.7)
        if self.piece.bass_figure:
            self.play("drums", beat, mix(DRUMS["taiko"](), cymbal()))

    def mixdown(self):
        dry, send = 0, 0
        for desk, (level, _, hall) in self.DESKS.items():
            if (track := self.desks[desk]).any():
                track *= 10 ** ((level - loudness(track, 3) + 5 * (desk == "drums" and bool(self.piece.bass_figure))) / 20)
                if desk == "arpeggio":
                    track = track + 0.3 * np.roll(lowpass(track[::-1], 2500), samples(self.beat * 0.75), axis=1)
                dry, send = dry + track, send + hall * track
        length = 2.2 if self.piece.bass_figure else 5.5
        return dry + np.array([signal.oaconvolve(side, reflections(length, 4500))[:dry.shape[1]] for side in send])


def perform(piece):
    performance, beat = Performance(piece), 0
    for name, players in performance.sections:
        beat = performance.section(beat, name, players)
    if piece.loops:
        return wrap(performance.mixdown(), performance.seconds)
    performance.cadence(beat)
    return performance.mixdown()
