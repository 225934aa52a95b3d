"""The two loops. Both centre on D, so that the cross-fade between them stays in key.

A tune is written bar by bar as `note:beats` (one beat when left out); `-` is a rest.
"""

from functools import cache

from synth import (BELL, CHIME, REEDY, WOOD, fade, hall, highpass, horn, hz, lowpass,
                   mix, noise, normalise, pluck, puff, strike, thump, tone, wrap)

PEAK_DB = -12

# The bass note, then a close voicing from low to high.
CHORDS = {
    "Dm": "D2 A3 D4 F4",
    "C": "C2 G3 C4 E4",
    "F": "F2 A3 C4 F4",
    "G": "G2 G3 B3 D4",
    "Gm": "G2 G3 Bb3 D4",
    "Am": "A2 A3 C4 E4",
    "A": "A2 A3 C#4 E4",
    "Bb": "Bb2 Bb3 D4 F4",
}

CALM = (
    ("Dm", "D5:1.5 E5:.5 F5"), ("C", "G5 E5:.5 D5:.5 C5"), ("G", "D5:1.5 B4:.5 G4"), ("Dm", "A4:2 -:.5 A4:.5"),
    ("Dm", "D5:1.5 F5:.5 A5"), ("F", "A5 G5:.5 F5:.5 C5"), ("Gm", "D5 G5 F5"), ("Am", "E5:2.5 -:.5"),
    ("Bb", "F5:1.5 G5:.5 Bb5"), ("F", "A5:2 F5"), ("Gm", "G5:1.5 F5:.5 D5"), ("Dm", "F5 E5:.5 D5:.5 A4"),
    ("Bb", "Bb4 D5 F5"), ("A", "E5:1.5 D5:.5 C#5"), ("Dm", "D5:3"), ("Am", "- A4 C5"),
)

BATTLE_THEME = (
    ("Dm", "D4:.75 D4:.25 A4 G4:.5 A4:.5 F4:.5 E4:.5"),
    ("Dm", "D4:1.5 F4:.5 A4 D5"),
    ("Bb", "D5:.75 C5:.25 Bb4 F4:.5 G4:.5 Bb4"),
    ("C", "G4:1.5 E4:.5 C4 -"),
    ("Dm", "D4:.75 D4:.25 A4 G4:.5 A4:.5 C5:.5 A4:.5"),
    ("F", "C5:1.5 A4:.5 F4 A4"),
)
BATTLE_OPEN_END = (("Gm", "Bb4:.75 A4:.25 G4 D5 Bb4"), ("A", "A4:3 -"))
BATTLE_CLOSED_END = (("A", "E5:.75 D5:.25 C#5 A4 C#5"), ("Dm", "D5:3 -"))
BATTLE_BRIDGE = (
    ("Bb", "F5:2.5 D5:.5 Bb4"), ("F", "C5:1.5 F5:.5 A5:2"),
    ("Gm", "G5:2.5 F5:.5 D5"), ("Dm", "F5:1.5 E5:.5 D5:2"),
    ("Bb", "D5:1.5 F5:.5 Bb5:2"), ("C", "G5:1.5 E5:.5 C5 E5"),
    ("A", "A5:1.5 G5:.5 F5 E5"), ("A", "C#5 E5 A4 -"),
)
BATTLE = BATTLE_THEME + BATTLE_OPEN_END + BATTLE_THEME + BATTLE_CLOSED_END + BATTLE_BRIDGE


# Instruments: voice(pitch, seconds held)


@cache
def flute(pitch, length):
    body = tone(pitch, length + 0.08, (1, 0.25, 0.12, 0.03), vibrato=0.004)
    breath = noise(pitch * 2, length + 0.08, 4)
    return fade(mix((0, 1, body), (0, 0.05, breath)), 0.05, max(0.12, length * 0.45))


@cache
def strings(pitch, length):
    players = [(0, gain, tone(pitch * detune, length + 0.35, REEDY[:7]))
               for gain, detune in ((0.5, 1), (0.25, 0.997), (0.25, 1.004))]
    return fade(lowpass(mix(*players), 1300), 0.35, 0.45)


@cache
def lute(pitch, length):
    return pluck(pitch, length, 0.75)


@cache
def bass(pitch, length):
    return normalise(fade(lowpass(tone(pitch, length, REEDY[:8]), (1000, 350)), 0.008, length * 0.6))


brass = cache(horn)


class Score:
    """Collects sounds placed by bar and beat, and renders them as a loop."""

    def __init__(self, bars, beats_per_bar, tempo):
        self.beats_per_bar = beats_per_bar
        self.beat = 60 / tempo
        self.bar = beats_per_bar * self.beat
        self.length = bars * self.bar
        self.layers = []

    def add(self, bar, beat, gain, sound):
        self.layers.append((bar * self.bar + beat * self.beat, gain, sound))

    def tune(self, bar, notes, gain, voice, octave=0):
        beat = 0.0
        for word in notes.split():
            note, _, held = word.partition(":")
            held = float(held or 1)
            if note != "-":
                self.add(bar, beat, gain, voice(hz(note) * 2 ** octave, held * self.beat))
            beat += held
        if beat != self.beats_per_bar:
            raise ValueError(f"bar {bar + 1} holds {beat} beats: {notes}")

    def drum(self, bar, pattern, gain, sound):
        """One character for each sixteenth: X is a full stroke, x a light one."""
        for step, mark in enumerate(pattern):
            if mark != ".":
                self.add(bar, step / 4, gain * (1 if mark == "X" else 0.5), sound)

    def render(self, wet, tail):
        # Filters and echo run before the wrap, so their tails cross the loop point too.
        whole = highpass(hall(mix(*self.layers), wet, tail), 45)
        return normalise(wrap(whole, self.length), PEAK_DB)


def voicing(chord):
    return [hz(note) for note in CHORDS[chord].split()]


def music_calm():
    """A slow air in three: flute over lute and strings, with chimes in its second half."""
    score = Score(len(CALM), 3, 80)
    for bar, (chord, notes) in enumerate(CALM):
        root, low, middle, high = voicing(chord)
        score.tune(bar, notes, 0.36, flute)
        score.add(bar, 0, 0.4, bass(root, score.bar))
        for step, pitch in enumerate((root * 2, low, middle, high, middle, low)):
            score.add(bar, step / 2, 0.3 if step % 2 else 0.4, lute(pitch, 1.8))
        for pitch in (low, middle, high):
            score.add(bar, 0, 0.08, strings(pitch, score.bar))
        if 8 <= bar < 15:
            score.add(bar, 1.5, 0.07, strike(middle * 4, 1.4, CHIME))
            score.add(bar, 2.5, 0.05, strike(high * 4, 1.4, CHIME))
    score.add(14, 0, 0.18, strike(hz("D4"), 4, BELL))
    return score.render(0.55, 2.0)


def music_battle():
    """A galloping horn theme, repeated with a flute on top, then a broader bridge."""
    score = Score(len(BATTLE), 4, 150)
    kick = thump((140, 60, 48), 0.22)
    snare = mix((0, 0.9, puff(1800, 0.16, 0.7)), (0, 0.45, thump((230, 170), 0.09)))
    tom = mix((0, 1, thump((190, 120), 0.22)), (0, 0.3, strike(330, 0.06, WOOD)))
    shaker = puff(4800, 0.05, 1.5)
    cymbal = puff((4200, 3000), 1.3, 0.8)
    for bar, (chord, notes) in enumerate(BATTLE):
        root, low, middle, high = voicing(chord)
        bridge, fill = bar >= 16, bar % 8 == 7
        if bridge:
            score.tune(bar, notes, 0.36, flute)
            score.tune(bar, notes, 0.3, brass, octave=-1)
        else:
            score.tune(bar, notes, 0.62, brass)
            if bar >= 8:
                score.tune(bar, notes, 0.16, flute, octave=1)
        for step, ratio in enumerate((1, 1, 2, 1, 1, 2, 1.5, 2)):
            score.add(bar, step / 2, 0.42, bass(root * ratio, score.beat * 0.5))
        for beat, pitch in enumerate((low, middle, high, middle)):
            score.add(bar, beat, 0.2, lute(pitch, 0.45))
            score.add(bar, beat + 0.5, 0.2, lute(high, 0.3))
            score.add(bar, beat + 0.75, 0.15, lute(middle, 0.3))
        for pitch in (low, middle, high):
            score.add(bar, 0, 0.1 if bridge else 0.06, strings(pitch, score.bar))
        score.drum(bar, "X.....x...x....." if bridge else "X.....x.X.x.....", 0.6, kick)
        score.drum(bar, "........X......." if bridge else "....X.......X..x", 0.5, snare)
        score.drum(bar, "x.X.x.Xxx.X.x.Xx", 0.14, shaker)
        if fill:
            score.drum(bar, "........X.xxX.Xx", 0.45, tom)
        if bar % 8 == 0:
            score.add(bar, 0, 0.2, cymbal)
    return score.render(0.3, 1.1)


LOOPS = {loop.__name__: loop for loop in (music_calm, music_battle)}
