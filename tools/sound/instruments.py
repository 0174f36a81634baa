"""The toy orchestra. A pitched instrument takes a note and how long it is held; struck ones ring as they will."""

from functools import cache

from signals import decayed, faded, frequency, held, mix, noise, struck, sweep


@cache
def kalimba(note, _seconds=0):
    return struck(frequency(note), 1.4, [(1, 1, 0.42), (2, 0.16, 0.2), (3, 0.05, 0.1), (5.95, 0.1, 0.03)])


@cache
def marimba(note, _seconds=0):
    return struck(frequency(note), 0.6, [(1, 1, 0.16), (4, 0.28, 0.04), (9.9, 0.06, 0.012)])


@cache
def bell(note, _seconds=0):
    return struck(frequency(note), 1.2, [(1, 1, 0.36), (2, 0.2, 0.2), (3, 0.08, 0.12), (4.2, 0.09, 0.06)])


@cache
def harp(note, _seconds=0):
    return struck(frequency(note), 1.3, [(n, 1 / n**1.7, 0.45 / n**0.8) for n in range(1, 8)])


@cache
def bass(note, seconds):
    # The upper modes carry the line on a phone's speaker, which cannot play the fundamental.
    return struck(frequency(note), seconds, [(1, 1, 0.7), (2, 0.6, 0.35), (3, 0.3, 0.2), (4, 0.15, 0.12)])


@cache
def flute(note, seconds):
    return faded(held(frequency(note), seconds + 0.05, [1, 0.22, 0.1, 0.03], vibrato=0.005), 0.04, 0.12)


@cache
def horn(note, seconds):
    pitch, length = frequency(note), seconds + 0.03
    body = held(pitch, length, [0.8, 0.45, 0.25, 0.1], vibrato=0.004)
    bite = decayed(held(pitch, length, [0, 0, 0.15, 0.2, 0.16, 0.1, 0.06], vibrato=0.004), 0.25)
    return faded(mix((0, 1, body), (0, 1, bite)), 0.02, 0.07)


@cache
def strings(note, seconds):
    voices = [
        (0, gain, held(frequency(note) * detune, seconds + 0.4, [1, 0.4, 0.22, 0.1, 0.05]))
        for detune, gain in ((0.9965, 0.25), (1, 0.5), (1.004, 0.25))
    ]
    return faded(mix(*voices), 0.35, 0.55)


@cache
def kick():
    return decayed(sweep(150, 42, 0.22), 0.06)


@cache
def tom():
    return mix((0, 1, decayed(sweep(210, 110, 0.3), 0.08)), (0, 0.25, decayed(noise(900, 400, 0.1), 0.02)))


@cache
def snare():
    return mix((0, 0.8, decayed(noise(2800, 1700, 0.2), 0.045)), (0, 0.5, decayed(sweep(240, 170, 0.12), 0.03)))


@cache
def shaker():
    return faded(decayed(noise(6500, 6000, 0.09, width=0.6), 0.025), 0.012, 0.02)


@cache
def block(pitch=900):
    return struck(pitch, 0.1, [(1, 1, 0.018), (2.4, 0.35, 0.008)])


@cache
def cymbal():
    return decayed(noise(6800, 4800, 1.5, width=0.8), 0.3)
