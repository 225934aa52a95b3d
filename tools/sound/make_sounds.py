#!/usr/bin/env python3
"""Writes the game's sounds to assets/sounds/ as 16-bit mono WAVs and prints their levels.

Usage: make_sounds.py [name ...]    (no names: all of them)

Only the standard library is needed, and every run gives the same files. They are committed,
so the game builds without Python; run this after changing effects.py or music.py.
"""

import math
import struct
import sys
import wave
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import effects
import music
from synth import RATE

OUTPUT = Path(__file__).resolve().parents[2] / "assets" / "sounds"
FULL_SCALE = 32767


def measure(pcm):
    """Peak and RMS in dBFS; DC offset and the step from last sample to first in 16-bit units."""
    peak = 20 * math.log10(max(map(abs, pcm)) / FULL_SCALE)
    rms = 10 * math.log10(sum(x * x for x in pcm) / len(pcm) / FULL_SCALE ** 2)
    return (f"{len(pcm) / RATE:6.2f} s  peak {peak:5.1f}  rms {rms:5.1f}  "
            f"dc {sum(pcm) / len(pcm):5.2f}  seam {abs(pcm[0] - pcm[-1])}")


def make(name):
    sound = music.LOOPS[name]() if name in music.LOOPS else effects.render(name)
    pcm = [round(x * FULL_SCALE) for x in sound]
    with wave.open(str(OUTPUT / f"{name}.wav"), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"{len(pcm)}h", *pcm))
    return f"{name:20}{measure(pcm)}"


def main():
    known = [*music.LOOPS, *effects.RECIPES]
    names = sys.argv[1:] or known
    unknown = [name for name in names if name not in known]
    if unknown:
        sys.exit(f"no such sound: {', '.join(unknown)}")
    OUTPUT.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor() as pool:
        for line in pool.map(make, names):
            print(line)


if __name__ == "__main__":
    main()
