"""Sounds of a cue case being opened. The rarer the card, the longer and fuller its flourish."""

import functools

from instruments import brush, chime, chord, cymbal, glitter, horn, knock, marimba, pad, run, thump, whoosh
from synth import Sound, mix, reverb, wrap

FOLDER = "sfx/lootcase_opening"
ARPEGGIO = (72, 76, 79, 84, 88, 91, 96)


def drop():
    landing = mix((0, thump(0.4)), (0, 0.7 * knock(190, 0.25)), (0.13, 0.3 * knock(240, 0.15)),
                  (0.02, 0.12 * knock(1900)))
    return reverb(mix((0, 0.4 * whoosh(0.2, 1400, 400)), (0.17, landing)), 0.6, 0.15)


def latches():
    return reverb(
        mix((0, knock(1300)), (0.02, knock(380)), (0.14, knock(1500)), (0.16, knock(430)),
            (0.2, 0.6 * whoosh(0.5, 300, 1500))), 0.6)


def burst():
    return reverb(
        mix((0, thump(0.5)), (0, chord(chime, (72, 79, 84, 88), 1.2)), (0, 0.3 * cymbal(2, 0.9)),
            (0.1, 0.3 * glitter(0.7, 10))), 1.3, 0.3)


def cards(count):
    flicks = ((0.055 * i,
               mix((0, 0.8 * brush(i, 0.07)), (0, 0.5 * marimba((72, 74, 76, 79, 81)[i % 5] + 12 * (i // 5), 0.16))))
              for i in range(count))
    return reverb(mix(*flicks), 0.4, 0.15)


def flourish(grade):
    notes = ARPEGGIO[:3 + grade]
    peak = 0.07 * len(notes)
    layers = [(0, 0.6 * run(chime, notes, 0.07, 0.9))]
    if grade >= 1:
        layers += [(0, 0.4 * chord(pad, (60, 67, 76), 0.8 + 0.4 * grade)),
                   (peak, 0.25 * glitter(0.35 * grade, 5 * grade, grade))]
    if grade >= 2:
        layers += [(peak, thump(0.5)), (peak, 0.7 * chord(horn, (55, 60, 64, 67, 72)[:grade + 2], 0.35 * grade))]
    if grade >= 3:
        layers += [(0.12 * i, 0.5 * chord(horn, (55, 62, 67), 0.07)) for i in range(3)] + [(peak, 0.3 * cymbal(3, 1.5))]
    return reverb(mix(*layers), 1.4, 0.3)


def sounds():
    yield Sound("sfx_case_drop", FOLDER, drop, -14)
    yield Sound("sfx_case_open_1", FOLDER, latches, -18)
    yield Sound("sfx_case_open_2", FOLDER, burst, -15)
    yield Sound("sfx_case_shimmer_2", FOLDER, lambda: reverb(glitter(0.7, 12, 5), 1.2, 0.4), -21)
    yield Sound("sfx_case_shimmer_loop", FOLDER, lambda: wrap(reverb(glitter(3, 30, 6), 1.5, 0.6), 3), -26, loop=True)
    for size, count in (("small", 2), ("medium", 5), ("large", 9)):
        yield Sound(f"sfx_copy_{size}", FOLDER, functools.partial(cards, count), -20)
    for grade, rarity in enumerate(("common_uncommon", "rare", "epic", "legendary")):
        yield Sound(f"sfx_rarity_{rarity}", FOLDER, functools.partial(flourish, grade), -17 + grade)
