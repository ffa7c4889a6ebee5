"""The home screen's pool hall and the pictures on its navigation bar."""

import random

from draw import (GOLD, NIGHT, SILVER, alpha, blur, circle, clipped, darken, ellipse, glow, group, lighten, line, linear,
                  metal, mirrored, path, place, polar, polygon, radial, rect, shaded, shadow, sparkle, sprite, star, text)

INK = "#0b1230"
WARM = "#ffd98a"


def ball(x, y, radius, colour, number, striped=False):
    body = circle(0, 0, 50, "#f4f1ea" if striped else colour)
    if striped:
        body += clipped(circle(0, 0, 50), rect(-50, -29, 100, 58, colour))
    return place(x, y, body, circle(0, 0, 23, "#fbfaf5"), text(0, 13, number, 37, INK, "Lato"),
                 circle(0, 0, 50, radial("#ffffff55", (0.35, "#ffffff00"), (0.7, "#00000018"), "#000000a0",
                                         centre=(0.36, 0.3), radius=0.8)),
                 place(-19, -32, ellipse(0, 0, 14, 7, "#ffffff", opacity=0.65), turn=-30), scale=radius / 50)


def cue(length, butt):
    """Upright, with its middle at the origin."""
    top, bottom = -length / 2, length / 2
    outline = path(f"M-3 {top}H3L6.5 {bottom - 4}Q0 {bottom + 3} -6.5 {bottom - 4}Z")
    bands = ((0, "#4fb4ff"), (0.035, "#ffffff"), (0.09, "#f3cf94"), (0.52, GOLD[1]), (0.56, butt), (0.9, GOLD[1]), (0.93, INK))
    return clipped(outline, [rect(-8, top + share * length, 16, length, colour) for share, colour in bands],
                   rect(-7, top, 14, length + 4, linear("#ffffff70", "#ffffff00", "#00000070", to=(1, 0))))


def shop():
    stripes = [path(f"M{22 + 20 * i} 26h20L{34 + 24 * i} 62a12 12 0 0 1 -24 0Z", shaded("#ee4452" if i % 2 == 0 else "#f6f1e8", 0.18))
               for i in range(5)]
    return [rect(20, 56, 100, 66, shaded("#3566d6"), 6), rect(29, 70, 82, 40, linear("#0c1740", "#25408f"), 6),
            glow(70, 96, 40, WARM, 0.7), circle(70, 97, 20, metal(GOLD)), circle(70, 97, 14.5, "none", stroke=GOLD[2], stroke_width=2),
            star(70, 97, 10, GOLD[0]), rect(13, 113, 114, 13, metal(GOLD), 5),
            group(stripes, filter=shadow(2, 3, 0.45)), rect(18, 17, 108, 12, metal(GOLD), 6)]


def cues():
    return [place(70, 70, cue(160, "#2f7bff"), turn=-43), place(70, 70, cue(160, "#e23b4c"), turn=43, filter=shadow(2, 1)),
            group(ball(70, 100, 25, "#f4f1ea", ""), filter=shadow(2, 2)), circle(70, 100, 4.5, "#e23b4c"), sparkle(70, 26, 13, GOLD[0])]


def home():
    return [path("M26 66L70 28L114 66V118Q114 126 106 126H34Q26 126 26 118Z", linear("#2fc060", "#0f6e34"), stroke="#7a4420", stroke_width=7),
            line("M14 68L70 19L126 68", darken(GOLD[2], 0.3), 17), line("M14 66L70 17L126 66", metal(GOLD), 14),
            group(ball(70, 87, 29, "#1a1c26", 8), filter=shadow(3, 3))]


def trade():
    def card(colour):
        return [rect(-25, -34, 50, 68, "#f6f1e8", 8), rect(-21, -30, 42, 60, shaded(colour), 5), star(0, 0, 14, "#ffffff")]

    arrow = [line("M-40 -42Q-4 -70 30 -48", GOLD[1], 9), polygon([(46, -35), (20, -35), (37, -61)], GOLD[1], stroke=GOLD[1], stroke_width=3)]
    return [place(49, 71, card("#9f4aff"), turn=-13), place(91, 71, card("#199ec4"), turn=13, filter=shadow(3, 1)),
            place(70, 70, arrow), place(70, 72, arrow, turn=180)]


def club():
    shield = "M0 -52Q24 -40 48 -42V2Q48 40 0 60Q-48 40 -48 2V-42Q-24 -40 0 -52Z"

    def member(colour):
        return circle(0, -14, 12, colour) + path("M-20 26Q-20 2 0 2Q20 2 20 26Z", colour)

    return place(70, 67, path(shield, metal(GOLD)),
                 place(0, 0, path(shield, linear("#9a55f0", "#4a1fa0")), clipped(path(shield), rect(0, -60, 60, 130, "#000000", opacity=0.16)),
                       scale=0.84),
                 mirrored(place(20, 0, member("#cdb4ff"), scale=0.7)), place(0, 3, member(linear(*SILVER[:2])), filter=shadow(2, 1)))


def lamp(x, y, size):
    return place(x, y, polygon([(-62, 0), (62, 0), (330, 760), (-330, 760)], linear(alpha(WARM, 0.2), (0.5, alpha(WARM, 0.05)), alpha(WARM, 0)),
                               filter=blur(16)),
                 rect(-2, -900, 4, 860, "#060a18"), glow(0, 10, 210, WARM, 0.32), ellipse(0, 0, 72, 13, "#fff0c8"),
                 path("M-76 0Q-66 -52 -13 -58V-72H13V-58Q66 -52 76 0Q0 -16 -76 0Z", linear("#1d7a50", "#0a3326", to=(1, 0.3))),
                 line("M-76 0Q0 -16 76 0", "#c99a3a", 3), scale=size)


def table(x, y, size):
    balls = [circle(bx, by, 9, colour) for bx, by, colour in ((-120, 34, "#e8e6dc"), (60, 14, "#d9a520"), (96, 30, "#b5303a"), (140, 20, "#2f57bb"))]
    return place(x, y, ellipse(0, 235, 420, 36, "#000000", opacity=0.4), mirrored(path("M270 110H330L316 230H284Z", "#150d14")),
                 path("M-370 80H370L352 136H-352Z", "#1f1218"), polygon([(-270, -8), (270, -8), (376, 84), (-376, 84)], "#43261f"),
                 polygon([(-258, 0), (258, 0), (336, 70), (-336, 70)], radial("#1f9468", "#0c4a3c", radius=0.7)), balls, scale=size)


def hall():
    """Out of focus and dim, so that whatever stands in front of it reads well."""
    dice = random.Random(8)
    windows = []
    for x in range(-80, 2500, 320):
        arch = path(f"M{x - 104} 800V400a104 104 0 0 1 208 0V800Z")
        towers = [rect(x - 110 + 36 * i, dice.randint(520, 700), 34, 300, "#0f1b44") for i in range(6)]
        lights = [circle(x + dice.randint(-100, 100), dice.randint(600, 790), dice.randint(3, 7), dice.choice((WARM, "#7fd0ff", "#ff8fb8")), opacity=0.5)
                  for _ in range(14)]
        windows += [clipped(arch, rect(x - 110, 280, 220, 520, linear("#1a2f6e", "#3b49a0", "#7452a6")), towers, lights,
                            rect(x - 3, 280, 6, 520, "#0d1633"), rect(x - 110, 430, 220, 6, "#0d1633")),
                    group(arch, stroke="#22346a", stroke_width=10)]
    room = [rect(-50, -50, 2500, 920, linear("#0a1230", "#15255a")), windows,
            rect(-50, 830, 2500, 140, linear("#182654", "#0e173a")), rect(-50, 824, 2500, 8, "#31457f"),
            rect(-50, 960, 2500, 540, linear("#0f1940", "#070b1c")),
            [table(x, 930, 0.72) for x in (560, 1200, 1840)], [table(x, 1150, 1.15) for x in (240, 1200, 2160)],
            [lamp(x, 290, 0.8) for x in (560, 1200, 1840)]]
    return [rect(0, 0, 2400, 1440, NIGHT), group(room, filter=blur(7)),
            rect(0, 0, 2400, 1440, radial(alpha(NIGHT, 0.22), (0.6, alpha(NIGHT, 0.42)), alpha(NIGHT, 0.85), radius=0.68))]


def sprites():
    yield sprite("home_hall", 1600, 960, hall(), view=(0, 0, 2400, 1440))
    for picture in (shop, cues, home, trade, club):
        yield sprite(f"nav_{picture.__name__}", 280, 280, group(picture(), filter=shadow(2.5, 3, 0.5)), view=(0, 0, 140, 140))
    hexagon = [polar(54, 60 * corner, 64, 62) for corner in range(6)]
    yield sprite("home_level", 128, 128, polygon(hexagon, shaded("#7d3cdc"), stroke="#dcc8ff", stroke_width=7, filter=shadow(3, 3)))
    yield sprite("home_eight_ball", 128, 128, group(ball(64, 62, 52, lighten("#14151d", 0.05), 8), filter=shadow(3, 3)))
