"""The impacts of the table, each in three tiers of force and a few takes, and the sounds of the cues' pocket effects."""

from functools import partial

from instruments import chime, glitter, knock, run, thump, whoosh
from synth import Sound, band, decay, fade, glide, mix, noise, random, resonance, reverb, sine

TAKES = 3


def _tick(seed, low, high, lifetime):
    return decay(band(noise(0.05, seed), low, high), lifetime, attack=0.0002)


def _room(signal):
    return reverb(signal, 0.22, 0.13)


def clack(force, seed):
    """Two resin balls. The harder they meet, the shorter the contact and the brighter the sound."""
    pitch = (2150 + 750 * force) * random(seed).uniform(0.94, 1.06)
    modes = [(pitch, 1, 0.0042), (1.47 * pitch, 0.6, 0.003), (2.2 * pitch, 0.45 * force, 0.002), (0.42 * pitch, 0.35, 0.006)]
    return mix((0, resonance(modes, 0.06, attack=0.0002)), (0, 0.7 * _tick(seed, 1400, 4500 + 5000 * force, 0.0014)))


def cue_strike(force, seed):
    """A leather tip, and the shaft ringing behind it."""
    pitch = (640 + 220 * force) * random(seed).uniform(0.95, 1.05)
    modes = [(pitch, 1, 0.009), (2.4 * pitch, 0.5, 0.005), (0.31 * pitch, 0.55, 0.022)]
    return mix((0, resonance(modes, 0.12, attack=0.0005)), (0, (0.4 + 0.6 * force) * _tick(seed, 700, 3800, 0.003)))


def break_strike(force, seed):
    return mix((0, cue_strike(force + 0.4, seed)), (0, 0.5 * force * thump(0.16, 170, 70)), (0, 0.4 * clack(force, seed)))


def cushion(force, seed):
    """Rubber under cloth, on a heavy frame."""
    pitch = (135 + 40 * force) * random(seed).uniform(0.93, 1.07)
    modes = [(pitch, 1, 0.028), (1.9 * pitch, 0.6, 0.018), (3.4 * pitch, 0.35, 0.011)]
    return mix((0, resonance(modes, 0.18, attack=0.002)), (0, 0.9 * _tick(seed, 200, 900 + 700 * force, 0.008)))


def pocket(force, seed):
    """The ball hits the liner, drops, and rolls away under the table."""
    dice = random(seed)
    drop = 0.13 - 0.05 * force
    roll = fade(band(noise(0.5, seed), 90, 380), 0.08, 0.35)
    return mix((0, (0.4 + force) * knock(dice.uniform(300, 360), 0.1)), (0, force * _tick(seed, 500, 2600, 0.005)),
               (drop, thump(0.2, 150, 75)), (drop, 0.6 * knock(dice.uniform(430, 500))), (drop + 0.09, 0.3 * knock(400)),
               (drop + 0.06, 0.7 * roll), (drop + 0.48, 0.14 * clack(0.1, seed)))


def rack(seed):
    """Balls jostling in the triangle, ever more closely."""
    dice = random(seed)
    clicks = ((0.5 * dice.random() ** 0.6, dice.uniform(0.25, 1) * clack(dice.uniform(0, 0.4), (seed, i))) for i in range(18))
    return mix(*clicks, (0.56, 0.6 * knock(380)))


def venom():
    bubbles = ((0.05 * i, decay(sine(glide(pitch, 2 * pitch, 0.07), 0.07), 0.025))
               for i, pitch in enumerate((320, 480, 390, 620, 520, 760, 680)))
    return mix(*bubbles, (0, 0.25 * fade(band(noise(0.6, 4), 3500, 8000), 0.05, 0.5)))


def steel():
    ring = resonance([(1870, 1, 0.16), (2790, 0.6, 0.12), (4310, 0.4, 0.08), (6050, 0.2, 0.05)], 0.7)
    return mix((0, whoosh(0.16, 900, 3200)), (0.11, 0.5 * ring))


def spell():
    return mix((0, run(chime, (79, 83, 86, 91), 0.05, 0.6)), (0.1, 0.4 * glitter(0.5, 7)))


def fire():
    return mix((0, fade(band(noise(0.8, 6), 90, 900), 0.07, 0.6)), (0, 0.25 * whoosh(0.5, 300, 1100)))


def stomp():
    return mix((0, thump(0.45, 120, 45)), (0.02, 0.9 * fade(band(noise(0.6, 9), 70, 450), 0.01, 0.5)), (0.2, 0.2 * knock(520)))


def _take(voice, *arguments):
    return _room(voice(*arguments))


def _effect(voice):
    return reverb(voice(), 0.7, 0.2)


def sounds():
    impacts = {"Hit": (clack, -18), "Cue": (cue_strike, -19), "Break": (break_strike, -17), "Rail": (cushion, -17),
               "Pocket": (pocket, -17)}
    for take in range(1, TAKES + 1):
        for kind, (voice, level) in impacts.items():
            for tier in (1, 2, 3):
                name = f"Ball_{kind}_{tier}_{take}"
                yield Sound(name, "sfx/ballsounds", partial(_take, voice, tier / 3, name), level - 3 * (3 - tier))
        yield Sound(f"Ball_Rack_{take}", "sfx/ballsounds", partial(_take, rack, take), -22)
        yield Sound(f"Ball_Respot_{take}", "sfx/ballsounds", partial(_take, cushion, 1.5, take), -24)
    for family, voice in {"Murrowin": venom, "Warrior": steel, "Magic": spell, "Thessamir": fire, "Korvanth": stomp}.items():
        yield Sound(f"SFX_Pocket_{family}", "sfx/cue", partial(_effect, voice), -23)
