"""The league standings page: the podium of the week's best, the zone ribbons and the seal of a passed division."""

from draw import (GOLD, SILVER, alpha, polar, circle, darken, glow, group, lighten, line, linear, metal, path, place, polygon,
                  radial, rays, rect, shaded, shadow, sparkle, sprite, star, text)

BRONZE = ("#ffe0c2", "#d9904f", "#8a4a1c")
PROMOTION = "#1fa347"
DEMOTION = "#d8433f"


def pedestal(x, width, height, tones, number):
    top = 360 - height
    face = rect(x, top, width, height, linear(lighten(tones[1], 0.1), darken(tones[2], 0.35)), 14)
    lip = rect(x - 8, top - 18, width + 16, 30, metal(tones), 10, stroke=darken(tones[2], 0.4), stroke_width=2)
    shine = rect(x + 10, top + 20, 14, height - 40, alpha("#ffffff", 0.18), 7)
    return [face, shine, lip, text(x + width / 2, top + 30 + height * 0.55, number, 96, alpha("#ffffff", 0.85))]


def podium():
    """Three steps, the first in the middle, on a pool of light."""
    return [glow(360, 330, 300, "#5d8cff", 0.35),
            group(pedestal(30, 200, 150, SILVER, "2"), pedestal(250, 220, 210, GOLD, "1"),
                  pedestal(490, 200, 110, BRONZE, "3"), filter=shadow(6, 6, 0.5)),
            [sparkle(x, y, s, GOLD[0]) for x, y, s in ((260, 120, 16), (460, 150, 12), (90, 190, 10), (640, 230, 9))]]


def laurel(tones):
    """A wreath around the avatar, open at the top."""
    leaf = "M0 0C8 -9 22 -9 30 0C22 9 8 9 0 0Z"
    leaves = []
    for side in (-1, 1):
        for i in range(7):
            degrees = 180 + side * (24 + 20 * i)
            x, y = polar(100, degrees, 128, 112)
            turn = degrees if side > 0 else degrees + 180
            leaves.append(place(x, y, path(leaf, metal(tones)), turn=turn - 25 * side, scale=1.2 - 0.06 * i))
    return leaves


def medal(tones, place_number):
    """The ring around a podium avatar, with its place on a ribbon below."""
    ribbon = polygon([(96, 196), (160, 196), (176, 250), (128, 234), (80, 250)], shaded(PROMOTION if place_number == 1 else "#2f57bb"))
    return [rays(128, 118, 128, tones[0], 16, 0.35), ribbon, group(laurel(tones), filter=shadow(2, 2)),
            circle(128, 200, 30, metal(tones), stroke=darken(tones[2], 0.4), stroke_width=3),
            text(128, 215, str(place_number), 44, darken(tones[2], 0.5))]


def chevrons(colour, up):
    arrows = []
    for i in range(3):
        y = 30 + (2 - i if up else i) * 4
        tip = 12 if up else 52
        base = 52 if up else 12
        arrows.append(place(30 + 40 * i, 0, polygon([(0, base), (18, tip), (36, base), (28, base), (18, base - (base - tip) * 0.5), (8, base)],
                                                     lighten(colour, 0.35), opacity=0.45 + 0.25 * i)))
    return arrows


def zone(colour, up):
    """A glowing line across the standings that marks where promotion or demotion begins."""
    bar = rect(0, 26, 1200, 12, linear(alpha(colour, 0), colour, colour, alpha(colour, 0), to=(1, 0)), 6)
    core = rect(60, 30, 1080, 4, alpha("#ffffff", 0.7), 2)
    return [glow(600, 32, 320, colour, 0.35), bar, core, place(0, 0, chevrons(colour, up)),
            place(1200, 0, chevrons(colour, up), flip=True)]


def seal():
    """The check on a division the player has passed."""
    return [glow(64, 64, 60, GOLD[1], 0.5), star(64, 64, 56, metal(GOLD), inner=48, points=16, filter=shadow(2, 3)),
            circle(64, 64, 40, shaded(PROMOTION)),
            path("M40 66L58 86L92 44", "none", stroke="#ffffff", stroke_width=12, stroke_linecap="round",
                 stroke_linejoin="round")]


def banner(colour):
    """The ribbon that carries a division's name."""
    outline = "M40 10H880L900 60L880 110H40L20 60Z"
    return [path("M0 30H60V110H0L24 70Z", darken(colour, 0.45)), path("M920 30H860V110H920L896 70Z", darken(colour, 0.45)),
            path(outline, linear(lighten(colour, 0.2), darken(colour, 0.3)), stroke=GOLD[1], stroke_width=4),
            rect(60, 20, 800, 10, alpha("#ffffff", 0.2), 5)]


def sprites():
    yield sprite("standings_podium", 720, 380, podium())
    for number, tones in ((1, GOLD), (2, SILVER), (3, BRONZE)):
        yield sprite(f"standings_medal_{number}", 256, 256, medal(tones, number))
    yield sprite("standings_zone_promotion", 1200, 64, zone(PROMOTION, True))
    yield sprite("standings_zone_demotion", 1200, 64, zone(DEMOTION, False))
    yield sprite("standings_seal", 128, 128, seal())
    yield sprite("standings_banner", 920, 120, banner("#3a4fa0"))
    yield sprite("standings_banner_top", 920, 120, banner("#8a1f9c"))
