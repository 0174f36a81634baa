"""Renders the music and the effects to Ogg Vorbis files, and prints the length and the levels of each."""

import argparse
import math
import shutil
import struct
import subprocess
from pathlib import Path

from effects import EFFECTS
from music import MUSIC
from signals import RATE, faded, frames, peak, rms, scaled

# Leaves room for the encoder, whose output overshoots its input a little.
CEILING = 0.79


def levelled(channels, measured, decibels):
    gain = min(10 ** (decibels / 20) / measured, CEILING / max(map(peak, channels)))
    return [scaled(channel, gain) for channel in channels]


def render_music(name):
    compose, decibels = MUSIC[name]
    channels = compose()
    return levelled(channels, max(map(rms, channels)), decibels)


def render_effect(name):
    compose, decibels = EFFECTS[name]
    signal = compose()
    silence = peak(signal) / 500
    end = max(i for i, x in enumerate(signal) if abs(x) > silence)
    signal = faded(signal[:end], 0, 0.01)
    window = frames(0.05)
    strongest = max(rms(signal[i : i + window]) for i in range(0, len(signal), window // 2))
    return levelled([signal], strongest, decibels)


def encode(channels, path):
    samples = [round(x * 32767) for frame in zip(*channels) for x in frame]
    # With a fixed stream serial, a sound that has not changed gives the same file.
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={len(channels)}", f"--raw-rate={RATE}", "--quality=3"]
    command += ["--serial=1", f"--output={path}", "-"]
    subprocess.run(command, input=struct.pack(f"<{len(samples)}h", *samples), check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("names", nargs="*", help="the sounds to render (all when left out)")
    arguments = parser.parse_args()
    known = [*MUSIC, *EFFECTS]
    if unknown := [name for name in arguments.names if name not in known]:
        parser.error(f"no such sound: {', '.join(unknown)}")
    if not shutil.which("oggenc"):
        parser.error("oggenc is missing: install vorbis-tools")

    arguments.folder.mkdir(parents=True, exist_ok=True)
    for name in arguments.names or known:
        channels = render_music(name) if name in MUSIC else render_effect(name)
        encode(channels, arguments.folder / f"{name}.ogg")
        top, mean = (20 * math.log10(max(map(measure, channels))) for measure in (peak, rms))
        print(f"{name:14} {len(channels[0]) / RATE:6.2f} s   peak {top:5.1f} dB   mean {mean:5.1f} dB")


if __name__ == "__main__":
    main()
