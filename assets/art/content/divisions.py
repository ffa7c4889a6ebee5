"""Badges, avatar frames and banners of the league divisions. Each tier adds to the ornament of the one below."""

from typing import NamedTuple

from draw import (GOLD, SILVER, alpha, circle, clipped, darken, glow, group, lighten, linear, metal, mirrored, path,
                  place, polar, radial, rays, rect, shaded, shadow, sparkle, sprite, star)
from treasure import gem

PLATINUM = ("#f0ffff", "#8fe6e0", "#2f8f9f")
AMETHYST = ("#f3e2ff", "#bd8bff", "#6a35c2")


class Division(NamedTuple):
    trim: tuple
    field: str
    feathers: int = 0
    step: int = 0
    crowned: bool = False


DIVISIONS = [
    Division(("#8ea3d6", "#4f649c", "#2c3c6b"), "#1b2850"),
    Division(("#c2c7d2", "#7d8494", "#454a59"), "#3a4052"),
    Division(("#ffd6ad", "#d98a4a", "#8a4519"), "#74381a"),
    Division(SILVER, "#4a5f94", 1),
    Division(GOLD, "#b5650d", 2),
    Division(PLATINUM, "#146c86", 3),
    *(Division(AMETHYST, field, 3, step) for step, field in enumerate(("#3a35a8", "#5a23a8", "#8a1f9c"), 1)),
    *(Division(GOLD, field, 4, step, True) for step, field in enumerate(("#c8401c", "#b5142f", "#5c0a2a"), 1)), ]

SHIELD = "M0 -84C22 -70 46 -66 68 -66V0C68 46 36 76 0 94C-36 76 -68 46 -68 0V-66C-46 -66 -22 -70 0 -84Z"


def edged(outline, trim):
    return path(outline, metal(trim), stroke=darken(trim[2], 0.4), stroke_width=2.5)


def wing(division):
    feather = "M0 14C-30 16 -58 -2 -68 -34C-44 -22 -22 -22 0 -20Z"
    return [
        place(-52, -22 + 21 * i, edged(feather, division.trim), scale=1.04 - 0.09 * i, turn=14 - 15 * i)
        for i in reversed(range(division.feathers))]


def crown():
    return [
        edged("M-34 12L-44 -24L-20 -8L0 -34L20 -8L44 -24L34 12Z", GOLD),
        [circle(x, y, 5, GOLD[0]) for x, y in ((-44, -25), (0, -34), (44, -25))],
        circle(0, -2, 6.5, "#ff3b5c")]


def numeral(division):
    plate = rect(-38, -17, 76, 34, darken(division.field, 0.5), 10, stroke=metal(division.trim), stroke_width=5)
    return [plate, [rect((i - division.step / 2) * 15 + 3.5, -10, 8, 20, "#ffffff", 1.5) for i in range(division.step)]]


def device(number, division):
    if division.step:
        return [gem(0, -4, 42, colour="#ffd65a" if division.crowned else "#f08cff"), place(0, 62, numeral(division))]
    if number == 0:
        return circle(0, 2, 24, stroke=division.trim[1], stroke_width=9)
    if number <= 2:
        return [
            place(0, 30 * i - 15 * (number - 1), edged("M-34 -20L0 0L34 -20V2L0 24L-34 2Z", division.trim))
            for i in range(number)]
    points = 8 if number == 5 else 5
    return [
        star(0, 4, 42, linear(*division.trim), 21, points, stroke=darken(division.field), stroke_width=2),
        gem(0, 6, 18) if number == 5 else ""]


def badge(number, division):
    field = [
        path(SHIELD, shaded(division.field), stroke=darken(division.trim[2], 0.4), stroke_width=3),
        clipped(path(SHIELD, "#000"), rect(-70, -90, 70, 190, "#ffffff", opacity=0.1))]
    return place(128, 138, mirrored(wing(division)), edged(SHIELD, division.trim), place(0, 1, field, scale=0.8),
                 group(device(number, division), filter=shadow(2, 2)),
                 place(0, -88, crown()) if division.crowned else "",
                 sparkle(-50, -60, 14) if number > 3 else "", scale=0.98, filter=shadow(4, 4))


def frame(number, division):
    leaf = edged("M0 0C-18 -8 -24 -30 -20 -46C-2 -36 6 -18 0 0Z", division.trim)
    laurel = [
        place(*polar(132, 208 + 17 * i), leaf, turn=-62 + 17 * i) for i in reversed(range(2 * division.feathers - 1))]
    studs = [
        circle(*polar(131, 45 + 90 * i), 5, division.trim[0], stroke=division.trim[2], stroke_width=2)
        for i in range(4)]
    ring = [
        circle(0, 0, 131, stroke=darken(division.trim[2], 0.45), stroke_width=21),
        circle(0, 0, 131, stroke=metal(division.trim), stroke_width=16),
        circle(0, 0, 135, stroke=alpha(division.trim[0], 0.55), stroke_width=2)]
    if division.step:
        clasp = place(0, 134, numeral(division))
    else:
        clasp = star(0, 134, 23, linear(
            *division.trim), stroke=darken(division.trim[2]), stroke_width=3) if number > 2 else ""
    top = place(0, -129, crown(), scale=0.76) if division.crowned else gem(0, -132, 22, colour=lighten(
        division.field, 0.4)) if number > 4 else ""
    return place(160, 160, mirrored(laurel), ring, studs if number else "", clasp, top)


def header(division):
    tail = edged("M-290 44H-354L-332 84L-354 124H-270Z", division.trim)
    band = rect(-306, 14, 612, 96, shaded(division.field), 16, stroke=metal(division.trim), stroke_width=6)
    return place(360, 0, mirrored(tail), group(band, filter=shadow(3, 4)),
                 rect(-298, 22, 596, 36, "#ffffff", 10, opacity=0.08))


def background(division):
    ground = rect(0, 0, 720, 480,
                  radial(lighten(division.field, 0.1), darken(division.field, 0.75), centre=(0.5, 0.4), radius=0.7))
    return clipped(rect(0, 0, 720, 480, "#000", 28), ground, rays(360, 200, 480, division.trim[0], 18, 0.25),
                   glow(360, 200, 220, division.trim[1], 0.4))


def sprites():
    for number, division in enumerate(DIVISIONS):
        yield sprite(f"badge_{number}", 256, 256, badge(number, division))
        yield sprite(f"avatar_frame_{number}", 320, 320, frame(number, division), atlas="HomeAtlas2")
        yield sprite(f"division_header_{number}", 720, 140, header(division))
        yield sprite(f"division_background_{number}", 720, 480, background(division))
