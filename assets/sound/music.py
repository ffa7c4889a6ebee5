"""The music: loops for a small lounge band, and the stingers that end a match."""

import functools
from typing import NamedTuple

from instruments import (brush, chord, cymbal, electric_piano, glitter, horn, knock, marimba, pad, run, thump,
                         upright_bass, vibraphone)
from synth import Sound, mix, pan, random, reverb, wrap

# The bass note and the keyboard's voicing.
CHORDS = {
    "C": (36, (52, 55, 59, 62)),
    "C6": (36, (52, 55, 57, 62)),
    "Dm": (38, (53, 57, 60, 64)),
    "Em": (40, (55, 59, 62, 64)),
    "F": (41, (52, 57, 60, 67)),
    "Fm": (41, (56, 60, 62, 67)),
    "G": (43, (53, 57, 59, 64)),
    "Am": (33, (55, 59, 60, 64)),
    "A7": (33, (55, 58, 61, 64)),
    "E7": (40, (56, 59, 62, 65)), }
PITCH_CLASSES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}


class Tune(NamedTuple):
    """`melody` is bars parted by |, of notes such as "c#5:1.5" (one and a half beats) and rests such as "-:1"."""

    tempo: int
    chords: str
    melody: str
    swing: float = 0.0
    drums: float = 1.0


LOUNGE = Tune(
    96, "C Am Dm G Em A7 Dm G F Fm Em A7 Dm G C6 G", """
    -:.5 e5:.5 g5:.5 b5:1.5 g5:1 | a5:1.5 e5:2.5 | -:.5 d5:.5 f5:.5 a5:1.5 f5:1 | e5:1.5 d5:2.5 |
    -:.5 e5:.5 g5:.5 b5:1 d6:1.5 | c#6:1 bb5:.5 a5:1 g5:1.5 | f5:1 e5:.5 f5:1 a5:1.5 | g5:3 -:1 |
    -:.5 a5:.5 c6:.5 e6:1.5 c6:1 | d6:1.5 c6:1 ab5:1.5 | g5:1 b5:.5 g5:1 e5:1.5 | -:1 e5:.5 g5:.5 bb5:.5 a5:1.5 |
    f5:1.5 a5:1 e5:1.5 | d5:1 e5:.5 b4:1 d5:1.5 | c5:4 | -:4""", swing=0.14)

MATCH = Tune(
    80, "Am Am Dm Dm F Em Dm E7 Am Am Dm G C F Dm E7", """
    -:4 | -:2 e5:.5 g5:.5 b4:1 | a4:4 | -:4 | -:2 a4:.5 c5:.5 e5:1 | d5:4 | -:4 | -:2 b4:2 |
    c5:4 | -:4 | -:2 f5:.5 e5:.5 a4:1 | b4:4 | -:2 g5:1 e5:1 | c5:4 | -:4 | -:4""", swing=0.16, drums=0.55)

WON = Tune(
    112, "C F Dm G Em Am Dm G", """
    g5:.5 e5:.5 g5:.5 c6:2.5 | a5:1.5 g5:2.5 | f5:.5 d5:.5 f5:.5 a5:2.5 | g5:3 -:1 |
    g5:.5 e5:.5 g5:.5 b5:2.5 | c6:1.5 e5:2.5 | f5:1 a5:.5 e5:2.5 | d5:3 -:1""")

LOST = Tune(72, "Am F Dm E7", "e5:1.5 c5:2.5 | -:1 c5:1 a4:2 | f5:1.5 e5:1 d5:1.5 | b4:3 -:1", swing=0.16, drums=0.3)


def notes_of(melody):
    """Yields (beat, MIDI note, beats)."""
    for bar, text in enumerate(melody.split("|")):
        beat = 4 * bar
        for name, length in (token.split(":") for token in text.split()):
            if name != "-":
                accidental = {"#": 1, "b": -1}.get(name[1], 0)
                yield beat, 12 * (int(name[-1]) + 1) + PITCH_CLASSES[name[0]] + accidental, float(length)
            beat += float(length)


def accompaniment(tune, bar, name):
    """Yields (beat in the bar, signal, gain, pan position)."""
    beat = 60 / tune.tempo
    root, voicing = CHORDS[name]
    fifth = root + (7 if root < 40 else -5)
    for start, note, length in ((0, root, 1.4), (1.5, root, 0.4), (2, fifth, 1.4), (3.5, fifth, 0.4)):
        yield start, upright_bass(note, length * beat), 0.5 if length > 1 else 0.3, 0
    for start, length in (((0, 1.2), (1.5, 2)), ((0.5, 1.2), (2.5, 1.2)))[bar % 2]:
        yield start, chord(electric_piano, voicing, length * beat), 0.3, -0.35
    yield 0, chord(pad, voicing[1:], 4.8 * beat), 0.07, 0.3
    for eighth in range(8):
        yield eighth / 2, cymbal(eighth), tune.drums * (0.05, 0.08)[eighth % 2], 0.45
    for start in (0, 2):
        yield start, thump(0.2, 95, 50), tune.drums * 0.25, 0
        yield start + 1, brush(start), tune.drums * 0.13, -0.15
    for start in ((0, 1.5, 3), (1, 2.5))[bar % 2]:
        yield start, knock(1150, 0.06), tune.drums * 0.06, 0.2


def perform(tune):
    beat, dice, names = 60 / tune.tempo, random(tune.chords), tune.chords.split()
    parts = [
        (4 * bar + start, *rest) for bar, name in enumerate(names) for start, *rest in accompaniment(tune, bar, name)]
    parts += [(start, vibraphone(note, length * beat), 0.26, 0.25) for start, note, length in notes_of(tune.melody)]
    # A touch of unevenness in time and weight keeps the band from sounding like a machine.
    events = (((start + (tune.swing if start % 1 else 0)) * beat + dice.uniform(0, 0.008),
               pan(signal * gain * dice.uniform(0.85, 1), side)) for start, signal, gain, side in parts)
    return wrap(reverb(mix(*events), 1.6, 0.28), 4 * len(names) * beat)


def anticipation():
    bar, events = 2.0, []
    for i, name in enumerate(("Am", "F", "Dm", "G")):
        root, voicing = CHORDS[name]
        ripple = [voicing[step] + 12 for step in (0, 2, 1, 3) * 4]
        events += [(i * bar, pan(0.22 * run(marimba, ripple, bar / 16, 0.3), 0.3)),
                   (i * bar, pan(0.25 * chord(pad, voicing, bar * 1.4), -0.3)),
                   (i * bar, pan(0.4 * run(upright_bass, [root] * 4, bar / 4, 0.4)))]
    return wrap(reverb(mix(*events), 1.6, 0.35), 4 * bar)


def fanfare(*calls):
    """Brass chords as (start, notes, seconds); the last one is crowned with drum, cymbal and chimes."""
    end, notes, seconds = calls[-1]
    events = [(start, pan(chord(horn, voicing, length), -0.2)) for start, voicing, length in calls]
    events += [(end, pan(thump(0.6))), (end, pan(0.6 * upright_bass(36, seconds))),
               (end, pan(0.25 * cymbal(1, 1.6), 0.4)),
               (end, pan(0.3 * run(vibraphone, [note + 12 for note in notes], 0.07, seconds), 0.4)),
               (end + 0.2, pan(0.15 * glitter(seconds, 10), 0.2))]
    return reverb(mix(*events), 1.6, 0.3)


def victory():
    return fanfare((0, (55, 64), 0.1), (0.15, (60, 67), 0.1), (0.3, (64, 72), 0.22), (0.6, (62, 65, 71), 0.12),
                   (0.8, (60, 64, 67, 76), 1.2))


def promotion():
    return fanfare((0, (55, 60), 0.1), (0.16, (55, 60), 0.1), (0.32, (55, 64), 0.1), (0.48, (60, 64, 67), 0.4),
                   (1, (60, 65, 69), 0.35), (1.45, (62, 67, 71), 0.35), (1.9, (60, 64, 67, 72), 1.7))


def defeat():
    steps = ((0, (60, 65, 69), 0.35), (0.42, (59, 64, 68), 0.35), (0.84, (57, 60, 64), 1.5))
    events = [(start, pan(chord(electric_piano, notes, length, 0.025), -0.1)) for start, notes, length in steps]
    return reverb(mix(*events, (0.84, pan(0.7 * upright_bass(33, 1.5)))), 1.6, 0.3)


def summary():
    events = []
    for start, name, length in ((0, "F", 0.8), (0.8, "G", 0.8), (1.6, "C6", 2.4)):
        root, voicing = CHORDS[name]
        events += [(start, pan(0.5 * chord(electric_piano, voicing, length), -0.3)),
                   (start, pan(0.6 * upright_bass(root, length))),
                   (start, pan(0.3 * run(vibraphone, [note + 24 for note in voicing], 0.2, length / 2), 0.3))]
    return reverb(mix(*events, (2.3, pan(0.1 * glitter(1.2, 9)))), 1.6, 0.3)


def sounds():
    for name, tune, level in (("bgm_background1", LOUNGE, -18), ("bgm_match", MATCH, -22),
                              ("bgm_gameover_win", WON, -18), ("bgm_gameover_lose", LOST, -20)):
        yield Sound(name, "bgm", functools.partial(perform, tune), level, loop=True)
    yield Sound("bgm_caseopeningsequence_loop", "bgm", anticipation, -20, loop=True)
    yield Sound("bgm_rewardsummary", "bgm", summary, -17)
    yield Sound("STNG_Gameplay_Victory", "bgm", victory, -15)
    yield Sound("STNG_Gameplay_Defeat", "bgm", defeat, -17)
    yield Sound("STNG_Promotion_v01b", "bgm", promotion, -15)
