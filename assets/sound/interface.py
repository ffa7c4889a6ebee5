"""Sounds of the menus, of matchmaking and of the match's displays. Everything tuned is in C, like the music."""

import functools

from instruments import (chime, chord, cymbal, electric_piano, glitter, horn, knock, marimba, run, thump, vibraphone,
                         whoosh)
from synth import Sound, decay, glide, mix, random, resonance, reverb, sine, wrap


def click():
    return mix((0, knock(880, 0.06)), (0, 0.5 * decay(sine(glide(520, 300, 0.05), 0.05), 0.014)))


def slide(start, end, notes):
    return reverb(mix((0, 0.5 * whoosh(0.17, start, end)), (0.06, 0.6 * run(marimba, notes, 0.055, 0.22))), 0.4, 0.15)


def pop():
    return decay(sine(glide(380, 1100, 0.09), 0.09), 0.025, attack=0.004)


def clink(frequency):
    return resonance([(frequency, 1, 0.06), (1.51 * frequency, 0.5, 0.045), (2.32 * frequency, 0.25, 0.025)], 0.3)


def coins(seed, count=13):
    dice = random(seed)
    drops = ((0.05 * i + dice.uniform(0, 0.035),
              clink(dice.uniform(2100, 3300)) * dice.uniform(0.5, 1) * (1 - 0.04 * i)) for i in range(count))
    return reverb(mix(*drops), 0.5, 0.15)


def gems(notes):
    return reverb(run(chime, notes, 0.06, 0.6), 0.9, 0.3)


def reward():
    return reverb(mix((0, run(vibraphone, (72, 76, 79, 84), 0.075, 0.6)), (0.25, 0.35 * glitter(0.5, 7))), 1, 0.25)


def unlock():
    return reverb(mix((0, knock(420)), (0.09, knock(640)), (0.18, 0.6 * run(chime, (79, 84, 88, 91), 0.06, 0.9))), 1,
                  0.25)


def seeking():
    """A reel of faces going by."""
    ticks = ((0.125 * i, knock((700, 620)[i % 2], 0.06) * (1 if i % 4 == 0 else 0.6)) for i in range(16))
    return wrap(reverb(mix(*ticks, (0, 0.25 * chime(79, 1.4))), 0.6, 0.2), 2)


def found():
    return reverb(mix((0, whoosh(0.25, 400, 1800)), (0.2, thump(0.4)), (0.2, chord(horn, (55, 60, 67), 0.35))), 1, 0.25)


def tick_tock():
    return wrap(mix((0, knock(1250)), (0.5, knock(930))), 1)


def player_win():
    return reverb(
        mix((0, run(marimba, (72, 76, 79), 0.07, 0.3)), (0.21, chord(chime, (79, 84, 88), 1)),
            (0.21, 0.2 * cymbal(1, 0.7))), 1, 0.25)


def sounds():
    effects = {
        "SFX_UI_Click": (click, -22),
        "SFX_UI_Open": (lambda: slide(500, 1500, (72, 79)), -22),
        "SFX_UI_Close": (lambda: slide(1400, 450, (74, 67)), -23),
        "SFX_UI_Pop": (pop, -21),
        "SFX_UI_Whoosh": (lambda: whoosh(0.35, 400, 1800), -22),
        "SFX_UI_Count": (lambda: clink(2600), -25),
        "SFX_UI_Error": (lambda: run(marimba, (58, 53), 0.12, 0.35), -17),
        "SFX_UI_Message": (lambda: reverb(run(vibraphone, (79, 84), 0.09, 0.3), 0.6), -19),
        "SFX_UI_Reward": (reward, -16),
        "SFX_UI_Unlock": (unlock, -16),
        "SFX_Versus_Found": (found, -15),
        "SFX_Gameplay_SkillMeterGreen": (lambda: reverb(run(chime, (84, 88, 91), 0.045, 0.5), 0.6), -18),
        "SFX_Gameplay_SkillMeterYellow": (lambda: run(marimba, (72, 72), 0.08, 0.25), -19),
        "SFX_Gameplay_SkillMeterRed": (lambda: run(marimba, (56, 51), 0.09, 0.3), -18),
        "sfx_playerfound": (lambda: reverb(mix((0, 0.7 * thump()), (0, run(chime, (79, 84), 0.08, 0.8))), 0.8), -17),
        "sfx_playerwin": (player_win, -16),
        "sfx_playerlose": (lambda: reverb(run(electric_piano, (67, 63, 60), 0.16, 0.4), 0.9), -18),
        "sfx_coins": (functools.partial(coins, 1), -19),
        "sfx_coins(1)": (functools.partial(coins, 2, 7), -19),
        "sfx_gems": (functools.partial(gems, (88, 91, 96, 93, 100)), -19),
        "sfx_gems.mov": (functools.partial(gems, (91, 96, 100)), -19), }
    for name, (render, level) in effects.items():
        yield Sound(name, "sfx/app", render, level)
    yield Sound("SFX_Versus_Seeking", "sfx/app", seeking, -24, loop=True)
    yield Sound("sfx_ticktock", "sfx_pitchable", tick_tock, -22, loop=True)
