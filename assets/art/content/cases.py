"""Cue cases, shut and open, and the covers that say what they hold. All share one canvas, so they stack as they are."""

import emblems
from cues import CUES
from draw import (GOLD, SILVER, alpha, blur, circle, clipped, darken, ellipse, glow, lighten, line, linear, metal,
                  mirrored, path, place, radial, rays, rect, shaded, shadow, sparkle, sprite, star)
from rarity import RARITIES
from treasure import coin, gem, gift

WIDTH, HEIGHT = 512, 448
COPPER = ("#ffd6ad", "#d98a4a", "#8a4519")

# Shell colour, trim, light and how ornate it is.
CASES = {
    1: ("#239a4c", SILVER, RARITIES[1][0], 1),
    2: ("#1782b8", COPPER, RARITIES[2][1], 2),
    3: ("#7d2fd6", SILVER, RARITIES[3][1], 3),
    4: ("#c42a14", GOLD, RARITIES[4][1], 4),
    5: ("#e07a10", GOLD, RARITIES[5][1], 5),
    "free": ("#66739a", SILVER, "#f1f5ff", 2),
}


def fitting(outline, trim):
    return path(outline, metal(trim), stroke=darken(trim[2], 0.45), stroke_width=2.5)


def quilted(outline, colour):
    lattice = "".join(f"M{x} 0l440 440M{x + 440} 0l-440 440" for x in range(-660, 221, 44))
    return [
        path(outline, shaded(colour, 0.25), stroke=darken(colour, 0.6), stroke_width=4),
        clipped(path(outline, "#000"), line(lattice, darken(colour, 0.5), 2, opacity=0.35))]


def strap(top, bottom, trim):
    return [
        fitting(f"M-146 {top}H-110V{bottom}H-146Z", trim),
        [circle(-128, y, 4.5, trim[0], stroke=trim[2], stroke_width=2) for y in range(top + 22, bottom - 8, 40)]]


def front(shell, trim, _light, ornament):
    wings = [
        place(-196, 290 + 26 * i, fitting("M4 16C-24 16 -46 -2 -52 -32C-34 -20 -16 -20 4 -18Z", trim), turn=-16 * i,
              scale=1 - 0.15 * i) for i in reversed(range(2 * ornament - 7))]
    return [
        mirrored(wings),
        quilted("M-204 236H204L196 388Q194 408 174 408H-174Q-194 408 -196 388Z", shell),
        rect(-202, 250, 404, 22, linear("#00000070", "#00000000")),
        mirrored(strap(240, 408, trim)),
        mirrored(fitting("M-202 350L-166 378L-156 414H-182Q-200 414 -201 394Z", trim)),
        rect(-212, 228, 424, 24, linear(*trim), 10, stroke=darken(trim[2], 0.45), stroke_width=2.5),
        circle(0, 304, 86, metal(trim), stroke=darken(trim[2], 0.45), stroke_width=3, filter=shadow(4, 5)),
        circle(0, 304, 73, darken(shell, 0.55)),
        star(0, 307, 48, linear(*trim))]


def shut_lid(shell, trim, light, ornament):
    jewel = [mirrored(fitting("M0 196L-70 164L-34 156L0 130Z", trim)), gem(0, 166, 14 + 4 * ornament, colour=light)]
    return [
        line("M-62 122V98Q-62 80 -44 80H44Q62 80 62 98V122", trim[2], 18),
        line("M-36 80H36", trim[1], 24),
        quilted("M-206 226V178Q-204 116 -140 112H140Q204 116 206 178V226Z", lighten(shell, 0.08)),
        path("M-186 168Q-182 128 -136 126H136Q182 128 186 168Q0 146 -186 168Z", "#ffffff", opacity=0.2),
        mirrored(strap(108, 222, trim)),
        rect(-212, 208, 424, 22, linear(*trim), 10, stroke=darken(trim[2], 0.45), stroke_width=2.5),
        jewel if ornament > 2 else ""]


def open_lid(shell, trim, light, _ornament):
    lid = "M-176 200L-200 74Q-204 34 -156 32H156Q204 34 200 74L176 200Z"
    return [
        quilted(lid, darken(shell, 0.45)),
        path(lid, stroke=metal(trim), stroke_width=16),
        path("M-176 196H176L208 236H-208Z", darken(shell, 0.7), stroke=trim[2], stroke_width=8),
        ellipse(0, 226, 176, 26, radial("#ffffff", (0.5, light), alpha(light, 0))),
        path("M-160 232L-206 30H206L160 232Z", linear(alpha(light, 0), alpha(lighten(light, 0.5), 0.85)),
             filter=blur(10))]


def cover(number, colour, device):
    face = [
        circle(0, 0, 74, radial(lighten(colour, 0.25), darken(colour, 0.5))),
        rays(0, 0, 90, "#ffffff", 10, 0.35), device]
    return sprite(
        f"cover_{number}", WIDTH, HEIGHT,
        place(256, 304, clipped(circle(0, 0, 74, "#000"), face), circle(0, 0, 73, stroke="#00000070", stroke_width=3)),
        atlas="LootCoverAtlas5")


def random_cards():
    """Three cards of different rarities fanned out, the middle one showing a question mark."""
    def card(turn, rarity, mark):
        highlight, body, shade = RARITIES[rarity]
        face = [rect(-17, -24, 34, 48, linear(highlight, body, shade), radius=5, stroke="#ffffff", stroke_width=2.5)]
        if mark:
            face.append(line("M-7 -8C-7 -16 7 -16 7 -8C7 -2 0 -2 0 5", "#ffffff", 4.5))
            face.append(circle(0, 13, 2.8, "#ffffff"))
        return place(0, 6, place(0, -14, *face), turn=turn)
    return place(0, 4, card(-24, 4, False), card(24, 2, False), card(0, 5, True), scale=1.5)


def sprites():
    ground = ellipse(0, 412, 236, 24, radial("#000000a0", "#00000000"))
    glints = [sparkle(-110, 120, 16), sparkle(70, 86, 22), sparkle(130, 160, 12), glow(0, 200, 120, "#ffffff", 0.5)]
    for name, style in CASES.items():
        layers = {
            "": [ground, shut_lid(*style), front(*style)],
            "_open": [ground, open_lid(*style), glints, front(*style)],
            "_back": [ground, open_lid(*style)],
            "_front": front(*style)}
        for suffix, drawing in layers.items():
            yield sprite(f"case_{name}{suffix}", WIDTH, HEIGHT, place(256, 0, drawing))

    for family, mascot in enumerate((7, 104, 205, 301, 404, 605), 1):
        cue = CUES[mascot]
        yield cover(family, cue.backdrop, place(0, 0, cue.emblem(cue.main, cue.accent), scale=0.62, filter=shadow(4,
                                                                                                                  4)))
    yield cover(7, "#b5650d", coin(0, 0, 54))
    yield cover(8, "#1c4fb5", gem(0, 4, 54))
    yield cover(9, "#2f57bb", gift())
    crossed = mirrored(line("M-44 44L-12 12", "#3a1c10", 11), line("M-12 12L46 -46", "#ffe2ad", 7))
    yield cover(16, "#56638a", [crossed, place(0, 0, emblems.eight_ball("#23222e", None), scale=0.42)])
    yield cover(17, "#17783a", [crossed, star(0, 3, 40, linear(*GOLD), stroke=GOLD[2], stroke_width=3)])
    yield cover(23, "#3b2f7a", random_cards())
