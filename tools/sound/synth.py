"""Building blocks. A sound is a list of float samples; times are seconds, pitches hertz.

Wherever a pitch or a cutoff is asked for, a tuple glides evenly through its values.
"""

import math
import random

RATE = 32000
TAU = 2 * math.pi
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# Timbres: the strength of each harmonic.
SINE = (1,)
ROUND = (1, 0.5, 0.25, 0.1)
HOLLOW = (1, 0, 0.33, 0, 0.15, 0, 0.06)
REEDY = tuple(1 / n for n in range(1, 15))

# Materials: (pitch ratio, strength, share of the ring time) of each mode.
WOOD = ((1, 1, 1), (2.3, 0.45, 0.5), (3.9, 0.15, 0.3))
IRON = ((1, 1, 1), (1.52, 0.7, 0.8), (2.41, 0.55, 0.7), (3.17, 0.3, 0.5), (4.63, 0.15, 0.3))
CHIME = ((1, 1, 1), (2, 0.25, 0.6), (3.01, 0.08, 0.35))
GLASS = ((1, 1, 1), (1.004, 0.5, 0.9), (2.76, 0.12, 0.3))
BELL = ((0.5, 0.4, 1), (1, 1, 0.9), (1.19, 0.4, 0.7), (1.5, 0.25, 0.5), (2, 0.5, 0.5), (3, 0.2, 0.3))


def samples(seconds):
    return round(seconds * RATE)


def hz(note):
    """The pitch of a note such as A4, C#5 or Bb2."""
    step = SEMITONES[note[0]] + {"": 0, "#": 1, "b": -1}[note[1:-1]]
    return 440 * 2 ** ((step - 9) / 12 + int(note[-1]) - 4)


def glide(points, count):
    if not isinstance(points, tuple):
        return [points] * count
    values = []
    for i in range(count):
        leg, along = divmod(i / count * (len(points) - 1), 1)
        start, end = points[int(leg)], points[int(leg) + 1]
        values.append(start * (end / start) ** along)
    return values


# Sources


def tone(pitch, length, timbre=SINE, vibrato=0.0, vibrato_rate=5.0):
    """Summed harmonics; those that would alias are left out."""
    pitches = glide(pitch, samples(length))
    top = max(pitches) * (1 + vibrato)
    harmonics = [(n, gain) for n, gain in enumerate(timbre, 1) if gain and n * top < RATE * 0.45]
    out, phase = [], 0.0
    for i, now in enumerate(pitches):
        out.append(sum(gain * math.sin(n * phase) for n, gain in harmonics))
        phase += TAU * now / RATE * (1 + vibrato * math.sin(TAU * vibrato_rate * i / RATE))
    return out


def noise(centre, length, q=1.0):
    """A band of noise with a peak of 1, seeded by its own arguments."""
    rng = random.Random(repr((centre, length, q)))
    white = [rng.random() * 2 - 1 for _ in range(samples(length))]
    return normalise(lowpass(bandpass(white, centre, q), 6000))


def strike(pitch, length, material):
    """A struck object ringing out."""
    modes = [(0, gain, decay(tone(pitch * ratio, length * ring)))
             for ratio, gain, ring in material if pitch * ratio < 9000]
    return normalise(mix(*modes))


def pluck(pitch, length, brightness=0.7):
    """A plucked string: the higher a harmonic, the sooner it dies."""
    modes = [(0, brightness ** n / n ** 0.6, decay(tone(pitch * n, length / n ** 0.5), 0.004))
             for n in range(1, 10) if pitch * n < 7000]
    return normalise(mix(*modes))


def horn(pitch, length):
    """Soft brass that brightens as the breath builds."""
    raw = tone(pitch, length, REEDY, vibrato=0.003)
    bright = lowpass(raw, (pitch * 2, pitch * 5, pitch * 4, pitch * 3.5, pitch * 2))
    return normalise(fade(bright, 0.02, min(0.25, length * 0.35)))


def thump(pitch, length):
    """A drum-like knock, with overtones enough to carry on a phone's speaker."""
    return normalise(decay(tone(pitch, length, ROUND)))


def puff(centre, length, q=1.0):
    return normalise(decay(noise(centre, length, q)))


def swish(centre, length, q=1.5):
    return fade(noise(centre, length, q), length * 0.4, length * 0.6)


def growl(pitch, mouth, length, rasp=30):
    """A creature's voice; `mouth` is the resonance that makes its vowel."""
    throat = tone(pitch, length, REEDY, vibrato=0.04, vibrato_rate=rasp * 0.37)
    voiced = mix((0, 1, bandpass(throat, mouth, 3)), (0, 0.15, throat))
    return normalise(fade(tremolo(voiced, rasp, 0.5), length * 0.15, length * 0.55))


# Shaping


def fade(sound, attack, release):
    out = list(sound)
    rise, fall = min(samples(attack), len(out)), min(samples(release), len(out))
    for i in range(rise):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / rise)
    for i in range(fall):
        out[-1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fall)
    return out


def decay(sound, attack=0.002):
    """Dies away by 40 dB over the sound's length, then eases to nothing."""
    count = len(sound)
    return fade([x * 0.01 ** (i / count) for i, x in enumerate(sound)], attack, count / RATE * 0.2)


def tremolo(sound, rate, depth):
    return [x * (1 - depth * math.sin(math.pi * rate * i / RATE) ** 2) for i, x in enumerate(sound)]


def _state_variable(sound, cutoff, q):
    """Yields (low, band) for each sample; stays stable while the cutoff moves."""
    band_state = low_state = 0.0
    for x, now in zip(sound, glide(cutoff, len(sound))):
        g = math.tan(math.pi * min(now / RATE, 0.45))
        band = (band_state + g * (x - low_state)) / (1 + g * (g + 1 / q))
        low = low_state + g * band
        band_state, low_state = 2 * band - band_state, 2 * low - low_state
        yield low, band / q


def lowpass(sound, cutoff):
    return [low for low, _ in _state_variable(sound, cutoff, 0.707)]


def bandpass(sound, centre, q):
    return [band for _, band in _state_variable(sound, centre, q)]


def highpass(sound, cutoff):
    return [x - low - band for x, (low, band) in zip(sound, _state_variable(sound, cutoff, 0.707))]


def normalise(sound, peak_db=0.0):
    gain = 10 ** (peak_db / 20) / max(map(abs, sound))
    return [x * gain for x in sound]


# Arranging


def mix(*layers):
    """Sums (start, gain, sound) layers."""
    out = [0.0] * max(samples(start) + len(sound) for start, _, sound in layers)
    for start, gain, sound in layers:
        span = slice(samples(start), samples(start) + len(sound))
        out[span] = [a + gain * b for a, b in zip(out[span], sound)]
    return out


def run(notes, gap, voice):
    """Plays note names `gap` apart on voice(pitch); a gap of 0 makes a chord."""
    return normalise(mix(*[(i * gap, 1, voice(hz(note))) for i, note in enumerate(notes.split())]))


def scatter(count, spread, low, high, voice):
    """Grains of voice(pitch) at random pitches, ever fainter: sparks, bubbles, debris."""
    rng = random.Random(repr((count, spread, low, high)))
    return normalise(mix(*[((i + rng.random()) / count * spread, 1 - 0.75 * i / count,
                            voice(low * (high / low) ** rng.random())) for i in range(count)]))


def hall(sound, wet, tail):
    """Stone-room reverberation that falls by 60 dB in `tail` seconds."""
    source = lowpass(sound + [0.0] * samples(tail), 3000)
    room = [0.0] * len(source)
    for delay in (941, 1093, 1259, 1427, 1613, 1811):
        feedback = 0.001 ** (delay / samples(tail))
        comb = [0.0] * delay + source
        for i in range(delay, len(source)):
            comb[i] += feedback * comb[i - delay]
        room = [a + b / 6 for a, b in zip(room, comb)]
    for delay in (229, 79):
        before = list(room)
        for i in range(delay, len(room)):
            room[i] = before[i - delay] + 0.6 * (room[i - delay] - before[i])
    return mix((0, 1, sound), (0, wet, fade(room, 0, tail * 0.3)))


def wrap(sound, length):
    """Folds whatever rings on past `length` back onto the start, making a seamless loop."""
    out = [0.0] * samples(length)
    for i, x in enumerate(sound):
        out[i % len(out)] += x
    return out
