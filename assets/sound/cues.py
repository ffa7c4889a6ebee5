"""Sounds of a cue growing: a level gained, a cue burnt for a rank-up, and the rank star landing."""

from instruments import chime, chord, glitter, marimba, pad, run, thump, whoosh
from synth import Sound, mix, reverb

FOLDER = "sfx/cue"


def level_up():
    rise = run(marimba, (67, 72, 76, 79), 0.06, 0.3)
    return reverb(mix((0, 0.8 * rise), (0.24, 0.6 * chord(chime, (79, 84, 88), 0.9)),
                      (0.24, 0.2 * glitter(0.5, 8))), 0.9, 0.25)


def burn():
    return reverb(mix((0, 0.7 * whoosh(1.0, 300, 1600)), (0.6, 0.25 * glitter(0.5, 10))), 1.0, 0.3)


def rank_up():
    return reverb(mix((0, thump(0.45)), (0, chord(chime, (72, 79, 84, 91), 1.3)),
                      (0, 0.35 * chord(pad, (60, 67, 76), 1.4)), (0.08, 0.3 * glitter(0.8, 12))), 1.3, 0.3)


def sounds():
    yield Sound("sfx_cue_levelup", FOLDER, level_up, -17)
    yield Sound("sfx_cue_burn", FOLDER, burn, -19)
    yield Sound("sfx_cue_rankup", FOLDER, rank_up, -16)
