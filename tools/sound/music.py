"""The two looping pieces, both in four-four time.

A melody is written as notes with their length in eighths ("A5:3", one eighth when left out, "-" for a rest) and bars
parted by "|". A figure has one sign for each equal step of a bar: a digit picks a note of the chord, "x" and "o" are a
strong and a light drum stroke, and "." is silent.
"""

import random

from instruments import bass, bell, flute, harp, horn, kalimba, marimba, strings
from instruments import block, cymbal, kick, shaker, snare, tom
from signals import looped, mix_into, reverberated

# The bass note and its fifth, then the voicing from the bottom up.
CHORDS = {
    "F": "F2 C3 A3 C4 F4 A4",
    "Gm": "G2 D3 Bb3 D4 G4 Bb4",
    "Gm7": "G2 D3 Bb3 D4 F4 Bb4",
    "A": "A2 E3 A3 C#4 E4 A4",
    "Am7": "A2 E3 G3 C4 E4 A4",
    "Bb": "Bb2 F2 Bb3 D4 F4 Bb4",
    "Bbmaj7": "Bb2 F2 A3 D4 F4 A4",
    "C": "C3 G2 G3 C4 E4 G4",
    "Dm": "D3 A2 A3 D4 F4 A4",
}


class Piece:
    """A stereo loop that parts are laid onto, bar by bar."""

    def __init__(self, tempo, chords):
        self._bar_seconds = 240 / tempo
        self._chords = [CHORDS[name].split() for name in chords.split()]
        self._sides = [], []
        self._touch = random.Random(tempo)
        self.bars = range(len(self._chords))

    def melody(self, instrument, first_bar, text, gain, pan=0.0, octave=0):
        for bar, notes in enumerate(text.split("|"), first_bar):
            position = 0
            for word in notes.split():
                note, _, eighths = word.partition(":")
                length = int(eighths or 1) / 8
                if note != "-":
                    note = note[:-1] + str(int(note[-1]) + octave)
                    self._play(instrument(note, length * self._bar_seconds), bar + position, gain, pan)
                position += length
            if position != 1:
                raise ValueError(f"The bar '{notes.strip()}' does not hold eight eighths")

    def figure(self, instrument, bars, steps, gain, pan=0.0, hold=1):
        seconds = self._bar_seconds * hold / len(steps)
        for bar in bars:
            for step, sign in enumerate(steps):
                if sign != ".":
                    self._play(instrument(self._chords[bar][int(sign)], seconds), bar + step / len(steps), gain, pan)

    def pad(self, bars, gain):
        for voice, pan in (("2", -0.6), ("3", 0.6), ("4", 0.0)):
            self.figure(strings, bars, voice, gain, pan)

    def drum(self, instrument, bars, steps, gain, pan=0.0):
        for bar in bars:
            for step, sign in enumerate(steps):
                if sign != ".":
                    self._play(instrument(), bar + step / len(steps), gain if sign == "x" else gain / 2, pan)

    def channels(self, room):
        seconds = len(self.bars) * self._bar_seconds
        return [looped(reverberated(side, room, 1.8, spread), seconds) for side, spread in zip(self._sides, (0, 46))]

    def _play(self, signal, position, gain, pan):
        gain *= self._touch.uniform(0.88, 1)
        for side, share in zip(self._sides, (1 - pan, 1 + pan)):
            mix_into(side, signal, position * self._bar_seconds, gain * share)


def hall():
    """A stroll at dusk in F major: the tune on a kalimba, a flute's answer, and the tune again with bells."""
    piece = Piece(100, "F Am7 Bbmaj7 C F Dm Gm7 C  Bbmaj7 C Am7 Dm Gm7 Am7 Bbmaj7 C  F Am7 Bbmaj7 C Dm Bb C F")
    opening = "A4 C5 F5:2 G5 A5:3 | G5:2 E5 C5:3 - C5 | D5 F5 A5:2 G5 F5:2 D5 | E5:3 F5 G5:4"
    first_ending = "A4 C5 F5:2 G5 A5:2 C6 | A5:3 F5 D5:3 E5 | F5:2 D5 Bb4:2 D5 F5 G5 | E5:2 D5 C5:3 -:2"
    answer = """D5:3 F5 A5:4 | G5:3 F5 E5:2 C5:2 | E5:3 G5 C6:3 A5 | A5:2 G5 F5:4 - |
                Bb5:3 A5 G5:2 D5:2 | E5:3 G5 A5:2 C5:2 | D5:2 F5:2 A5:2 F5:2 | G5:6 -:2"""
    last_ending = "F5 A5 D6:2 C6 A5:3 | Bb5:2 A5 F5:3 D5:2 | E5 G5:2 A5 G5:2 E5:2 | F5:6 -:2"
    counter = "C5:6 A4:2 | G4:4 A4:4 | F4:4 Bb4:4 | G4:4 C5:4 | A4:4 D5:4 | D5:4 Bb4:4 | C5:4 Bb4:4 | A4:6 -:2"

    piece.melody(kalimba, 0, f"{opening} | {first_ending}", 0.5, -0.1)
    piece.melody(flute, 8, answer, 0.25, 0.1)
    piece.melody(kalimba, 16, f"{opening} | {last_ending}", 0.48, -0.1)
    piece.melody(bell, 16, f"{opening} | {last_ending}", 0.06, 0.4, octave=1)
    piece.melody(flute, 16, counter, 0.11, 0.3)
    piece.figure(harp, piece.bars, "2345.434", 0.16, 0.35)
    piece.figure(marimba, piece.bars[8:16], "..4..5.3", 0.13, -0.5)
    piece.figure(bass, piece.bars, "0...1...", 0.27, hold=4)
    piece.pad(piece.bars, 0.075)
    piece.drum(shaker, piece.bars, "o.xoo.xo", 0.11, -0.4)
    piece.drum(kick, piece.bars[4:], "x..ox...", 0.22)
    piece.drum(block, piece.bars[8:23], "..o...x.", 0.09, 0.4)
    return piece.channels(room=0.42)


def battle():
    """A bright march in D minor: a horn call twice, a lull for flute and marimba, and a climb back to the call."""
    piece = Piece(140, "Dm Dm Bb C Dm F Gm A  Dm Dm Bb C Gm Bb A Dm  Bb C Am7 Dm Bb C F A  Gm Dm Bb F Gm Bb A A")
    call = "D5:3 A4 D5 E5 F5:2 | E5 D5:2 A4:3 -:2 | Bb4:3 D5 F5:2 D5:2 | G5:3 F5 E5:2 C5:2"
    first_ending = "D5:3 A4 D5 F5 A5:2 | A5 G5:2 F5:3 C5:2 | D5:2 G5:2 F5 E5 D5:2 | E5:4 C#5:2 A4:2"
    second_ending = "G5:3 A5 Bb5:2 G5:2 | F5:3 G5 F5:2 D5:2 | E5:2 A5:2 E5 D5 C#5:2 | D5:6 -:2"
    lull = """F5:4 D5:2 F5:2 | G5:4 E5:2 G5:2 | A5:3 G5 E5:2 C5:2 | D5:6 - E5 |
              F5:4 Bb5:2 A5:2 | G5:4 C6:2 Bb5:2 | A5:3 G5 F5:2 A5:2 | E5:6 -:2"""
    climb = """G4 Bb4 D5:2 - D5 C5 Bb4 | A4 D5 F5:2 - F5 E5 D5 | Bb4 D5 F5:2 - F5 G5 F5 | A5:3 F5 C5:4 |
               Bb4 D5 G5:2 - G5 A5 G5 | F5:3 D5 F5:2 Bb5:2 | A5:6 E5:2 | A5:2 G5:2 E5:2 C#5:2"""
    driving = [*piece.bars[:16], *piece.bars[24:]]

    piece.melody(horn, 0, f"{call} | {first_ending} | {call} | {second_ending}", 0.27, -0.1)
    piece.melody(bell, 8, f"{call} | {second_ending}", 0.07, 0.4, octave=1)
    piece.melody(flute, 16, lull, 0.26, 0.1)
    piece.melody(kalimba, 24, climb, 0.32, 0.2)
    piece.melody(horn, 24, climb, 0.2, -0.2, octave=-1)
    piece.figure(marimba, piece.bars, "32425243", 0.18, 0.4)
    piece.figure(harp, piece.bars[8:], "..5..4.5", 0.12, -0.5)
    piece.figure(bass, driving, "0.00.010", 0.33)
    piece.figure(bass, piece.bars[16:24], "0..1..0.", 0.3, hold=2)
    piece.pad(piece.bars, 0.08)
    piece.drum(kick, driving, "x..ox...", 0.42)
    piece.drum(kick, piece.bars[16:24], "x...o...", 0.32)
    piece.drum(snare, driving, "..x...x.", 0.24, 0.1)
    piece.drum(shaker, piece.bars, "o.xoo.x.o.xoo.xo", 0.12, -0.4)
    piece.drum(tom, piece.bars[7::8], "..........o.xoxx", 0.3, -0.2)
    piece.drum(cymbal, piece.bars[::8], "x", 0.11, 0.3)
    return piece.channels(room=0.28)


# Each piece with its loudness in dB below full scale.
MUSIC = {"music-hall": (hall, -19), "music-battle": (battle, -18)}
