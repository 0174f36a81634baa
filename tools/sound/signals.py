"""Oscillators, envelopes and filters. A signal is a list of mono samples, and times are in seconds."""

import math
import random
from operator import add

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def frequency(note):
    """The pitch in hertz of a note written like "A4", "F#3" or "Bb5"."""
    semitone = "C.D.EF.G.A.B".index(note[0]) + {"": 0, "#": 1, "b": -1}[note[1:-1]]
    return 440 * 2 ** (int(note[-1]) - 4 + (semitone - 9) / 12)


def sweep(start, end, seconds):
    """A sine whose pitch glides evenly from one frequency to another."""
    length = frames(seconds)
    phase = 0.0
    signal = []
    for i in range(length):
        signal.append(math.sin(phase))
        phase += math.tau * start * (end / start) ** (i / length) / RATE
    return signal


def held(pitch, seconds, harmonics, vibrato=0.0):
    """A steady tone with the given level for each harmonic. The vibrato grows in, as a player's does."""
    size = 4096
    cycle = [
        sum(level * math.sin(math.tau * number * i / size) for number, level in enumerate(harmonics, 1))
        for i in range(size)
    ]
    phase = 0.0
    signal = []
    for i in range(frames(seconds)):
        time = i / RATE
        signal.append(cycle[int(phase * size) % size])
        phase += pitch * (1 + vibrato * min(1, time / 0.4) * math.sin(math.tau * 5.2 * time)) / RATE
    return signal


def struck(pitch, seconds, modes):
    """A ringing body. Each mode is (multiple of the pitch, level, decay time)."""
    signal = [0.0] * frames(seconds)
    for multiple, level, decay in modes:
        if pitch * multiple < RATE * 0.4:
            step = math.tau * pitch * multiple / RATE
            fall = -1 / (decay * RATE)
            signal = [x + level * math.sin(step * i) * math.exp(fall * i) for i, x in enumerate(signal)]
    return faded(signal, 0.002, seconds / 4)


def noise(start, end, seconds, width=1.0):
    """Noise in a band whose centre glides between two frequencies (7 kHz at most). It is the same on every run."""
    source = random.Random(f"{start} {end} {seconds}")
    length = frames(seconds)
    low = band = 0.0
    signal = []
    for i in range(length):
        tuning = 2 * math.sin(math.pi * start * (end / start) ** (i / length) / RATE)
        low += tuning * band
        band += tuning * (source.uniform(-1, 1) - low - width * band)
        signal.append(band)
    return scaled(signal, 1 / peak(signal))


def faded(signal, attack, release):
    rise, fall, last = max(1, frames(attack)), max(1, frames(release)), len(signal) - 1
    return [x * min(1, i / rise) * min(1, (last - i) / fall) for i, x in enumerate(signal)]


def decayed(signal, decay):
    return faded([x * math.exp(-i / (decay * RATE)) for i, x in enumerate(signal)], 0.001, 0.01)


def scaled(signal, gain):
    return [x * gain for x in signal]


def peak(signal):
    return max(map(abs, signal))


def rms(signal):
    return math.sqrt(sum(x * x for x in signal) / len(signal))


def mix_into(track, signal, time, gain):
    """Adds a signal to a track, which grows to hold it."""
    start = frames(time)
    end = start + len(signal)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = map(add, track[start:end], scaled(signal, gain))


def mix(*layers):
    """Sums layers of (time, gain, signal)."""
    track = []
    for time, gain, signal in layers:
        mix_into(track, signal, time, gain)
    return track


def reverberated(signal, amount, tail, spread=0):
    """The signal in a soft room that dies away within `tail`. Two spreads give the room's two sides."""
    dry = signal + [0.0] * frames(tail)
    wet = [0.0] * len(dry)
    for delay in (1217 + spread, 1429 + spread, 1613 + spread, 1867 + spread, 2053 + spread):
        feedback = 0.001 ** (delay / frames(tail))
        line = [0.0] * delay
        damped = 0.0
        for i, x in enumerate(dry):
            damped += 0.55 * (line[i] - damped)
            line.append(x + feedback * damped)
        wet = list(map(add, wet, line))
    for delay in (557 + spread, 223 + spread):
        line = [0.0] * delay
        for i, x in enumerate(wet):
            line.append(x + 0.6 * line[i])
            wet[i] = line[i] - 0.6 * line[-1]
    return list(map(add, dry, scaled(wet, amount / 5)))


def looped(signal, seconds):
    """Folds what rings on past the end back onto the start, so that the signal repeats without a seam."""
    loop = signal[: frames(seconds)]
    mix_into(loop, signal[len(loop) :], 0, 1)
    return loop
