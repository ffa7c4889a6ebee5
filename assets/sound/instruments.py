"""The voices that music and effects are played on. Notes are MIDI numbers; every voice returns a mono signal."""

import numpy as np

from synth import band, decay, fade, glide, hertz, mix, noise, random, resonance, sine, timeline


def electric_piano(note, seconds):
    t = timeline(seconds + 0.25)
    phase = 2 * np.pi * hertz(note) * t
    body = np.sin(phase + (1.3 * np.exp(-t / 0.35) + 0.25) * np.sin(phase))
    tine = 0.05 * np.sin(7 * phase) * np.exp(-t / 0.04)
    return fade((body + tine) * np.exp(-t / 1.5), 0.004, 0.25)


def vibraphone(note, seconds=1.2):
    f = hertz(note)
    bar = resonance([(f, 1, 0.9), (4 * f, 0.16, 0.22), (10 * f, 0.025, 0.04)], seconds + 0.3, attack=0.003)
    return bar * (1 + 0.16 * sine(4.8, seconds + 0.3))


def marimba(note, seconds=0.4):
    f = hertz(note)
    return resonance([(f, 1, seconds / 4), (3.93 * f, 0.25, seconds / 14), (9.2 * f, 0.05, 0.008)], seconds)


def chime(note, seconds=0.9):
    f = hertz(note)
    modes = [(f, 1, seconds / 4), (2.003 * f, 0.3, seconds / 6), (3.01 * f, 0.1, seconds / 9), (5.4 * f, 0.04, 0.03)]
    return resonance(modes, seconds, attack=0.002)


def upright_bass(note, seconds):
    f = hertz(note)
    modes = [(f * k, amplitude, 0.7 / k) for k, amplitude in enumerate((1, 0.6, 0.28, 0.12, 0.05), 1)]
    return resonance(modes, seconds + 0.06, attack=0.008)


def pad(note, seconds):
    t = timeline(seconds)
    tone = sum(np.sin(2 * np.pi * hertz(note + detune) * k * t + k * detune * 20) / k ** 1.7
               for detune in (-0.07, 0.06) for k in range(1, 6))
    return fade(tone / 2, seconds * 0.3, seconds * 0.45)


def horn(note, seconds):
    t = timeline(seconds + 0.12)
    vibrato = 1 + 0.003 * np.sin(2 * np.pi * 5.2 * t) * np.minimum(t / 0.4, 1)
    phase = 2 * np.pi * hertz(note) * np.cumsum(vibrato) * t[1]
    brightness = 0.66 * (1 - np.exp(-t / 0.03)) * (0.75 + 0.25 * np.exp(-t / 0.3))
    return fade(sum(np.sin(k * phase) * brightness ** (k - 1) for k in range(1, 10)) * 0.7, 0.02, 0.14)


def thump(seconds=0.3, start=130, end=46):
    return decay(sine(glide(start, end, seconds), seconds), seconds / 4, attack=0.003)


def brush(seed, seconds=0.18):
    return decay(band(noise(seconds, seed), 2200, 7000), seconds / 4, attack=0.01)


def cymbal(seed, seconds=0.09):
    return decay(band(noise(seconds, seed), 6500, 11000), seconds / 4)


def knock(frequency, seconds=0.09):
    modes = [(frequency, 1, seconds / 6), (2.31 * frequency, 0.4, seconds / 10), (3.9 * frequency, 0.15, seconds / 16)]
    return resonance(modes, seconds, attack=0.0006)


def whoosh(seconds, start, end, seed=0):
    """Moving air whose pitch slides from one frequency to another."""
    air = band(noise(seconds, seed), 0, min(start, end) * 0.7) * sine(glide(start, end, seconds), seconds)
    return fade(air / np.std(air) * 0.3, seconds * 0.55, seconds * 0.45)


def run(voice, notes, step, seconds):
    """The notes one after another, `step` seconds apart, each `seconds` long."""
    return mix(*((i * step, voice(note, seconds)) for i, note in enumerate(notes)))


def chord(voice, notes, seconds, strum=0.012):
    return run(voice, notes, strum, seconds) / np.sqrt(len(notes))


def glitter(seconds, count, seed=0, notes=(84, 86, 88, 91, 93, 96, 98, 100)):
    """Small chimes scattered over a span of time."""
    dice = random(seed)
    return mix(*(((i + dice.uniform(0, 0.9)) * seconds / count, chime(dice.choice(notes), 0.5) * dice.uniform(0.3, 1))
                 for i in range(count)))
