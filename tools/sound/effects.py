"""The short sounds. The pitched ones keep to F major and D minor, so that they sit well on either piece of music."""

from instruments import bell, block, cymbal, flute, harp, horn, kalimba, kick, marimba, snare, tom
from signals import decayed, faded, mix, noise, reverberated, struck, sweep


def run(instrument, notes, step, hold=None):
    """Notes one after another, or a chord when the step is 0."""
    return mix(*((i * step, 1, instrument(note, hold or step)) for i, note in enumerate(notes.split())))


def repeated(signal, times):
    return mix(*((time, 1, signal) for time in times))


def room(*layers):
    return reverberated(mix(*layers), 0.3, 0.7)


def blip(start, end, seconds):
    return decayed(sweep(start, end, seconds), seconds / 3)


def whoosh(start, end, seconds):
    return faded(noise(start, end, seconds, width=0.5), seconds * 0.5, seconds * 0.6)


def burst(start, end, seconds):
    return decayed(noise(start, end, seconds), seconds / 4)


def clink(pitch):
    return struck(pitch, 0.4, [(1, 1, 0.09), (2.76, 0.35, 0.05), (5.4, 0.12, 0.02)])


def twinkle():
    return run(bell, "F6 A6 C7 G6 D7 A6 F7", 0.06)


def hit():
    return mix((0, 1, blip(320, 70, 0.22)), (0, 0.9, burst(2400, 500, 0.18)), (0, 0.4, block(520)))


def critical():
    return room((0, 1, hit()), (0.06, 0.8, hit()), (0, 0.5, cymbal()), (0.05, 0.3, run(bell, "D6 A6 D7", 0.035)))


def boss_hurt():
    growl = mix(*((0, 1 / n, sweep(190 * n + n * n, 105 * n, 0.36)) for n in range(1, 7)))
    return mix((0, 1, faded(growl, 0.03, 0.25)), (0, 0.5, burst(700, 300, 0.3)))


def boss_down():
    rumbles = [(i * 0.17, 0.7, burst(1500 - i * 200, 250, 0.4)) for i in range(4)]
    return room(
        *rumbles,
        (0, 0.4, boss_hurt()),
        (0.1, 0.25, faded(sweep(900, 130, 0.75), 0.05, 0.2)),
        (0.8, 1, blip(190, 40, 0.7)),
        (0.8, 1, burst(1200, 120, 1.0)),
    )


def victory():
    return room(
        (0, 0.7, run(horn, "F4 A4 C5 F5", 0.11)),
        (0.5, 0.4, run(horn, "Bb4 D5 F5", 0, hold=0.24)),
        (0.8, 0.4, run(horn, "C5 E5 G5", 0, hold=0.24)),
        (1.1, 0.34, run(horn, "F4 C5 F5 A5", 0, hold=1.0)),
        (0.5, 0.5, repeated(tom(), (0, 0.3, 0.6))),
        (1.1, 0.35, cymbal()),
        (1.2, 0.16, twinkle()),
    )


def defeat():
    return room(
        (0, 0.6, run(flute, "A4 G4 F4 E4", 0.28)),
        (1.12, 0.6, flute("D4", 0.9)),
        (0, 0.35, run(harp, "G3 Bb3 D4", 0.04)),
        (1.12, 0.4, run(harp, "D3 A3 F4", 0.07)),
    )


def chest_shake():
    knocks = [(i * 0.07, 0.6 + i * 0.04, block(330 + i % 2 * 90 + i * 10)) for i in range(10)]
    return mix(*knocks, (0.04, 0.1, repeated(clink(2349), (0, 0.2, 0.37, 0.55))))


def chest_open():
    return room(
        (0, 0.8, repeated(block(420), (0, 0.06))),
        (0.05, 0.5, whoosh(400, 4000, 0.5)),
        (0.1, 0.35, run(harp, "F4 A4 C5 D5 F5 G5 A5 C6", 0.045)),
        (0.5, 0.3, run(bell, "F5 C6 A6", 0)),
        (0.6, 0.15, twinkle()),
    )


def water():
    pitches = (520, 760, 610, 900, 680, 1040, 820)
    drops = [(0.05 + i * 0.085, 0.7, blip(pitch, pitch * 2.2, 0.07)) for i, pitch in enumerate(pitches)]
    return mix((0, 0.3, whoosh(2600, 3800, 0.8)), *drops)


def phase():
    return room((0, 0.6, whoosh(300, 2500, 0.3)), (0.25, 1, tom()), (0.25, 0.5, run(harp, "D4 A4 D5", 0)))


def fertilise():
    return mix((0, 1, repeated(whoosh(3200, 2200, 0.12), (0, 0.14, 0.28))), (0.4, 0.6, kalimba("A5")))


def grow():
    return room((0, 0.5, faded(sweep(220, 880, 0.45), 0.1, 0.1)), (0.3, 1, run(kalimba, "C5 F5 G5 C6", 0.07)))


# Each effect with the loudness of its strongest moment in dB below full scale: what is heard often is kept quiet.
EFFECTS = {
    "click": (lambda: mix((0, 1, blip(620, 980, 0.07)), (0, 0.4, block(1400))), -19),
    "popup": (lambda: mix((0, 1, blip(350, 900, 0.12)), (0.06, 0.4, marimba("C6"))), -18),
    "popup-close": (lambda: blip(760, 330, 0.13), -20),
    "toast": (lambda: run(kalimba, "C6 F6", 0.08), -19),
    "error": (lambda: mix((0, 1, run(marimba, "E4 C#4", 0.13)), (0, 0.4, run(horn, "E3 C#3", 0.13))), -16),
    "confirm": (lambda: run(marimba, "F5 A5 C6", 0.07), -16),
    "coin": (lambda: mix((0, 0.6, clink(1760)), (0.06, 0.7, clink(2349)), (0.13, 1, clink(2794))), -18),
    "reward": (lambda: room((0, 1, run(kalimba, "F5 A5 C6 F6", 0.09)), (0.32, 0.35, twinkle())), -14),
    "level-up": (lambda: room((0, 1, run(horn, "C5 F5 A5 G5 C6", 0.1)), (0.4, 0.4, twinkle())), -14),
    "sparkle": (lambda: room((0, 1, twinkle())), -19),
    "whoosh": (lambda: whoosh(350, 1800, 0.45), -20),
    "match-found": (lambda: room((0, 1, run(horn, "A4 A4 D5", 0.12)), (0.36, 1, horn("A5", 0.45))), -14),
    "phase": (phase, -14),
    "card-deal": (lambda: mix((0, 1, whoosh(1800, 5200, 0.11)), (0.09, 0.3, block(1100))), -22),
    "card-pick": (lambda: mix((0, 0.5, burst(3500, 2000, 0.05)), (0, 1, run(marimba, "A5 D6", 0.05))), -17),
    "card-flip": (lambda: mix((0, 0.8, whoosh(4200, 1500, 0.1)), (0.08, 0.7, snare())), -20),
    "tick": (lambda: mix((0, 1, block(1175)), (0, 0.3, marimba("D6"))), -18),
    "emotion": (lambda: mix((0, 1, blip(500, 1100, 0.08)), (0.08, 0.8, blip(750, 1500, 0.09))), -18),
    "swing": (lambda: whoosh(600, 3400, 0.22), -17),
    "shoot": (lambda: mix((0, 0.6, blip(1500, 380, 0.3)), (0, 1, whoosh(3000, 900, 0.35))), -17),
    "hit": (hit, -13),
    "critical": (critical, -11),
    "boss-hurt": (boss_hurt, -16),
    "boss-down": (boss_down, -12),
    "victory": (victory, -12),
    "defeat": (defeat, -14),
    "draw": (lambda: room((0, 1, run(marimba, "D5 G5 D5", 0.16)), (0.5, 0.4, run(flute, "C5 G5", 0, hold=0.6))), -15),
    "chest-press": (lambda: mix((0, 0.7, kick()), (0, 1, block(380)), (0.03, 0.4, blip(260, 520, 0.16))), -16),
    "chest-shake": (chest_shake, -17),
    "chest-open": (chest_open, -13),
    "water": (water, -17),
    "fertilise": (fertilise, -18),
    "grow": (grow, -15),
}
