"""A small motif for each base emoji, by its number."""

from functools import partial

from instruments import chime, electric_piano, horn, marimba, run, vibraphone
from synth import Sound, reverb

MOTIFS = {
    1: (marimba, (72, 79), 0.09),
    2: (marimba, (81, 79, 81, 77, 79, 76), 0.07),
    3: (vibraphone, (72, 78, 85), 0.05),
    4: (electric_piano, (72, 71, 70, 69), 0.15),
    5: (horn, (48, 47), 0.14),
    6: (marimba, (67, 65, 73), 0.13),
    7: (electric_piano, (60, 63, 67, 70), 0.06),
    8: (chime, (79, 83, 86), 0.1),
}


def motif(voice, notes, step):
    return reverb(run(voice, notes, step, 0.3), 0.5)


def sounds():
    for number, parts in MOTIFS.items():
        yield Sound(f"sfx_emoji_{number}", "sfx/emoji", partial(motif, *parts), -20)
