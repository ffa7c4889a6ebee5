"""The title picture, the logo, and the pictures of the how-to-play dialog."""

import random

from draw import (GOLD, NIGHT, alpha, blur, circle, clipped, darken, ellipse, glow, group, lighten, line, linear, path,
                  place, polygon, radial, rect, shadow, sparkle, sprite, text)

COLOURS = ("#f7f3e8", "#ffc01f", "#1f56d6", "#e0313b", "#7a35c9", "#ff7a1a", "#12914a", "#8f1f2c", "#16182a")
CLOTH = "#12895f"


def ball(x, y, radius, number, turn=0):
    colour = COLOURS[number if number <= 8 else number - 8]
    body = circle(0, 0, 100, COLOURS[0]) + rect(-100, -58, 200, 116, colour) if number > 8 else circle(0, 0, 100, colour)
    if number:
        body += circle(0, -4, 47, "#fffdf5") + text(0, 19, number, 64, "#14162a", family="Lato")
    light = (circle(0, 0, 100, radial("#ffffff30", (0.5, "#00000000"), "#050818d0", centre=(0.38, 0.3), radius=0.8))
             + place(-42, -60, ellipse(0, 0, 25, 13, "#ffffff", opacity=0.85, filter=blur(3)), turn=-35)
             + line("M-52 74A92 92 0 0 0 76 50", "#9fd8ff", 7, opacity=0.3, filter=blur(3)))
    return place(x, y, clipped(circle(0, 0, 100), place(0, 0, body, turn=turn), light), scale=radius / 100)


def lying_ball(x, y, radius, number, turn=0):
    contact = ellipse(x, y + radius * 0.9, radius * 1.05, radius * 0.3, "#02140e", opacity=0.7, filter=blur(radius / 9))
    return contact + ball(x, y, radius, number, turn)


def cue(x, y, length, turn, width=30):
    """With its tip at (x, y), and its butt to the right before it is turned."""

    def band(start, end, colour):
        near, far = (width * (0.22 + 0.28 * share) for share in (start, end))
        outline = [(start * length, -near), (end * length, -far), (end * length, far), (start * length, near)]
        return polygon(outline, linear(lighten(colour, 0.4), (0.4, colour), darken(colour, 0.5)))

    bands = ((0, 0.012, "#3aa0ff"), (0.012, 0.04, "#ffffff"), (0.04, 0.62, "#ecc488"), (0.62, 0.635, GOLD[1]),
             (0.635, 0.8, "#a3262f"), (0.8, 0.812, GOLD[1]), (0.812, 0.975, "#2a2140"), (0.975, 1, GOLD[1]))
    return place(x, y, (band(*entry) for entry in bands), turn=turn)


def logo():
    def word(fill, down=0, **attributes):
        return text(556, 478 + down, "TINDRAL", 300, fill, letter_spacing=12, stroke_linejoin="round", **attributes)

    # The butts would show between the letters.
    cues = clipped(rect(0, 0, 1100, 200), cue(210, 26, 780, 24), cue(890, 26, 780, 156))
    crest = (glow(550, 160, 160, GOLD[1], 0.5) + circle(550, 150, 124, linear(*GOLD), filter=shadow(10, 8, 0.6))
             + circle(550, 150, 112, NIGHT) + ball(550, 150, 108, 8, -10))
    edge = group((word("#0b1230", down, stroke="#0b1230", stroke_width=34) for down in (0, 8, 16)),
                 filter=shadow(12, 12, 0.6))
    depth = "".join(word("#8a4a06", down, stroke="#8a4a06", stroke_width=8) for down in (4, 8, 12))
    face = word(linear("#fffbe0", (0.42, GOLD[1]), (0.55, "#f2a516"), "#ffd45c"), stroke="#fff0b0", stroke_width=3)
    rules = line("M170 553H430M670 553H930", GOLD[1], 4, opacity=0.8)
    return (group(cues, filter=shadow(6, 8)) + crest + edge + depth + face + rules
            + text(558, 574, "POOL", 62, "#dbe5ff", letter_spacing=20) + sparkle(632, 68, 34))


def lamp(x, y, size):
    beam = polygon([(-70, 0), (70, 0), (400, 900), (-400, 900)], linear("#ffe2a040", "#ffe2a000"), filter=blur(18))
    shade = path("M-110 0Q-100 -74 -20 -86V-110H20V-86Q100 -74 110 0Z", linear("#25b27c", "#0a4a36", to=(1, 0.6)))
    return place(x, y, beam, line("M0 -110V-700", "#0a0f22", 6), glow(0, 10, 190, "#ffd98a", 0.55), shade,
                 ellipse(0, 0, 110, 15, "#fff3c9", stroke=GOLD[2], stroke_width=5), scale=size)


def hall():
    """Centred on the origin; a 16:9 screen shows 1920 x 1080 of it."""
    dice = random.Random(8)
    room = rect(-1200, -720, 2400, 1440, radial("#2b4a8a", (0.45, "#15244d"), NIGHT, centre=(0.5, 0.42), radius=0.62))
    lights = group((circle(dice.uniform(-1200, 1200), dice.uniform(-260, 160), dice.uniform(10, 40),
                           dice.choice(("#ffc940", "#4fd0ff", "#ff8ab0", "#7f9cff")), opacity=dice.uniform(0.05, 0.17))
                    for _ in range(70)), filter=blur(5))

    def slab(half_width, y, fill):
        return polygon([(-half_width, y), (half_width, y), (half_width + 1.25 * (720 - y), 720),
                        (-half_width - 1.25 * (720 - y), 720)], fill)

    table = (slab(850, 150, linear("#8a4a26", (0.08, "#4a2413"), "#2a130b")) + line("M-850 151H850", "#e0a468", 3, opacity=0.7)
             + slab(790, 178, "#0a5a40")
             + slab(770, 198, radial(lighten(CLOTH, 0.16), (0.45, CLOTH), "#06301f", centre=(0.5, 0.12), radius=0.75))
             + "".join(ellipse(x, 164, 7, 3, "#ffeec9") for x in (-600, -400, -200, 200, 400, 600))
             + "".join(ellipse(x, 188, 56, 17, "#03050c", stroke="#d9a441", stroke_width=4) for x in (-782, 0, 782)))
    balls = (lying_ball(*entry) for entry in ((-360, 222, 30, 4, 20), (420, 226, 31, 14, -25), (-560, 252, 42, 2, -15),
                                              (610, 268, 47, 5, 18), (-850, 345, 66, 11, 24), (-650, 410, 86, 1, -12),
                                              (690, 400, 82, 0)))
    stick = line("M800 490L1400 690", "#02140e", 30, opacity=0.45, filter=blur(10)) + cue(790, 418, 1500, 13, 92)
    vignette = rect(-1200, -720, 2400, 1440, radial((0.55, alpha(NIGHT, 0)), alpha(NIGHT, 0.7), radius=0.72))
    return room + lights + table + lamp(-700, -330, 1) + lamp(700, -330, 1) + "".join(balls) + stick + vignette


def lesson(name, *body):
    frame = rect(0, 0, 400, 300, radius=22)
    cloth = rect(0, 0, 400, 300, radial(lighten(CLOTH, 0.12), darken(CLOTH, 0.45), radius=0.8))
    return sprite(f"how_to_{name}", 400, 300, clipped(frame, cloth, *body))


def arrow(outline, x, y, turn):
    head = place(x, y, polygon([(-10, -17), (18, 0), (-10, 17)], GOLD[1]), turn=turn)
    return group(line(outline, GOLD[1], 9), head, filter=shadow(3, 3))


def sprites():
    yield sprite("title_hall", 2400, 1440, hall(), view=(-1200, -720, 2400, 1440))
    yield sprite("title_logo", 1100, 600, logo())
    yield lesson("aim", line("M190 160L282 106", "#ffffff", 4, stroke_dasharray="2 11"),
                 circle(282, 106, 24, stroke="#ffffff", stroke_width=3), ball(326, 80, 26, 3), ball(190, 160, 26, 0),
                 cue(160, 178, 420, 149.5, 34), arrow("M62 170Q72 240 140 262", 140, 262, 18))
    yield lesson("shoot", rect(44, 30, 52, 240, "#0a1024", 26, stroke="#3d5185", stroke_width=3),
                 rect(52, 38, 36, 170, linear("#62e07a", GOLD[1], "#ff6b4a"), 18), circle(70, 200, 30, "#ffffff", filter=shadow()),
                 arrow("M136 70V200", 136, 204, 90), line("M262 210L300 130M238 190L272 118M290 214L322 146", "#ffffff", 5, opacity=0.4),
                 ball(314, 96, 30, 0))
    yield lesson("win", path("M0 0H400V300H356V44H0Z", linear("#8a4a26", "#4a2413")),
                 circle(342, 58, 46, "#03050c", stroke="#d9a441", stroke_width=6),
                 line("M110 240L230 148", "#ffffff", 4, stroke_dasharray="2 11"), ball(92, 254, 28, 0), ball(262, 122, 36, 8, 15),
                 sparkle(200, 92, 22, GOLD[1]), sparkle(312, 184, 16, GOLD[1]))
