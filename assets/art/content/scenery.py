"""Skies, hills, trees and buildings that the room pictures are composed of."""

import random

from draw import (blur, circle, darken, ellipse, glow, group, line, linear, mirrored, path, place, polygon, rect,
                  sparkle)

WIDTH, HEIGHT = 480, 720
LAMPLIGHT = "#ffd98a"


def sky(*colours, horizon=430):
    return rect(0, 0, WIDTH, HEIGHT, linear(*colours, between=(0, 0, 0, horizon)))


def stars(seed, count=60, bottom=260):
    dice = random.Random(seed)
    return [
        sparkle(dice.uniform(0, WIDTH), dice.uniform(0, bottom), dice.uniform(1.5, 4.5), opacity=dice.uniform(0.3, 0.9))
        for _ in range(count)]


def sun(x, y, radius, colour, halo=None):
    return [glow(x, y, radius * 3.6, halo or colour, 0.75), circle(x, y, radius, colour)]


def cloud(x, y, scale, colour, opacity=0.5):
    return place(x, y, path("M-70 0q0 -12 18 -12q4 -16 26 -13q16 -18 38 0q24 -2 28 13q30 0 30 12Z", colour),
                 scale=scale, opacity=opacity)


def birds(colour, *spots):
    return [place(x, y, line("M-10 -2q6 -4 10 3q4 -7 10 -3", colour, 2), scale=size) for x, y, size in spots]


def mist(y, colour, opacity=0.5):
    return rect(0, y - 50, WIDTH, 100, linear(colour + "00", colour, colour + "00"), opacity=opacity)


def hills(seed, y, swell, fill):
    dice = random.Random(seed)
    waves = "".join(f"S{x - 50} {(level := y + dice.uniform(-swell, swell)):.0f} {x} {level:.0f}"
                    for x in range(100, 621, 130))
    return path(f"M-20 {y}{waves}V{HEIGHT}H-20Z", fill)


def mountain(x, top, spread, base, colour, snow=None):
    """A peak lit from the left, drawn at unit size and stretched to fit."""
    parts = [path("M0 0L.2 .26L.32 .3L1 1H-1L-.42 .42L-.3 .38Z", colour)]
    if snow:
        parts.append(path("M0 0L.2 .26L.32 .3L.42 .41L.24 .38L.16 .5L.02 .36L-.12 .52L-.2 .4L-.42 .42L-.3 .38Z", snow))
    parts.append(path("M0 0L.2 .26L.32 .3L1 1H.12L-.04 .62L.08 .4L-.03 .22Z", darken(colour, 0.6), opacity=0.35))
    return group(parts, transform=f"translate({x} {top}) scale({spread} {base - top})")


def skyline(seed, base, low, high, colour, lights=(), lit=0.45):
    dice, x, parts = random.Random(seed), -12, []
    while x < WIDTH:
        width, height = dice.randrange(32, 62), dice.randrange(low, high)
        top = base - height
        parts += [
            rect(x, top, width, height + 200, colour),
            rect(x + 7, top - dice.choice((0, 8, 14)), width - 14, 16, colour)]
        if dice.random() < 0.3:
            parts.append(line(f"M{x + width // 2} {top}v-34", colour, 2))
        if lights:
            light = dice.choice(lights)
            parts += [
                rect(wx, wy, 4.5, 7, light, opacity=dice.uniform(0.5, 1)) for wx in range(x + 7, x + width - 8, 10)
                for wy in range(top + 10, base + 40, 15) if dice.random() < lit]
        x += width + dice.randrange(-3, 5)
    return parts


def water(y, top, bottom, glint, glint_x):
    dice = random.Random(y)
    ripples = [
        ellipse(glint_x + dice.gauss(0, 14 + depth * 0.3), y + depth, dice.uniform(10, 42), 1.5, glint,
                opacity=0.8 - depth / 180) for depth in range(3, 130, 4)]
    return [rect(0, y, WIDTH, HEIGHT - y, linear(top, (0.45, bottom))), ripples]


def pine(x, y, scale, colour):
    return place(
        x, y,
        polygon([(0, -100), (16, -66), (8, -66), (26, -36), (14, -36), (34, -4), (4, -4), (4, 10), (-4, 10), (-4, -4),
                 (-34, -4), (-14, -36), (-26, -36), (-8, -66), (-16, -66)], colour), scale=scale)


def palm(x, y, scale, colour, flip=False):
    frond = path("M0 0C20 -22 52 -20 72 6L58 -2L56 6L44 -5L40 4L30 -6L24 3Z", colour)
    crown = mirrored([place(0, 0, frond, turn=turn) for turn in (-52, -14, 28)])
    return place(x, y, path("M-7 0Q-4 -80 22 -140h6Q6 -80 7 0Z", colour), place(25, -140, crown, turn=10), scale=scale,
                 flip=flip)


def fern(x, y, scale, colour, flip=False):
    leaflets = [ellipse(8 * i, -0.3 * i * (22 - i) * 1.6, 3.6, 19 - i, colour) for i in range(1, 15)]
    return place(x, y, [place(0, 0, leaflets, turn=turn) for turn in (-48, -18, 12)], scale=scale, flip=flip)


def neon(outline, colour, width=4):
    return [
        line(outline, colour, width * 3.2, filter=blur(7)),
        line(outline, colour, width + 1.5),
        line(outline, "#ffffff", width * 0.45)]


def festoon(y, sag, count, bulb):
    """A wire across the picture; `bulb` draws what hangs at a point."""
    spots = ((i + 0.5) / count for i in range(count))
    return [
        line(f"M0 {y}Q240 {y + 2 * sag} 480 {y}", "#150d24", 2),
        [bulb(WIDTH * t, y + 4 * sag * t * (1 - t)) for t in spots]]


def fireflies(seed, colour, count, top, bottom):
    dice = random.Random(seed)
    spots = [(dice.uniform(0, WIDTH), dice.uniform(top, bottom), dice.uniform(1.2, 2.6)) for _ in range(count)]
    return [[glow(x, y, size * 5, colour, 0.7), circle(x, y, size, colour)] for x, y, size in spots]


def arch(x, y, width, height, fill):
    """A doorway or window standing on (x, y)."""
    return path(f"M{x - width / 2} {y}v{width / 2 - height}a{width / 2} {width / 2} 0 0 1 {width} 0V{y}Z", fill)
