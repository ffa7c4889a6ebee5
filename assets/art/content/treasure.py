"""Gold, gems and the other reward icons, singly and in the heaps that the shop sells."""

import random

from draw import (GOLD, circle, darken, ellipse, glow, group, lighten, line, linear, metal, mirrored, path, place,
                  polygon, rect, shaded, shadow, sparkle, sprite, star, text)
from rarity import RARITIES

GEM = "#35c3ff"
GOLD_EDGE = "#a85c06"


def coin(x=0, y=0, radius=50, turn=0):
    face = [
        circle(0, 3, 47, GOLD_EDGE),
        circle(0, -2, 47, linear(*GOLD, to=(0.4, 1))),
        circle(0, -2, 35, linear("#e8960f", "#ffd75e"), stroke="#c47609", stroke_width=3),
        star(0, 2, 24, "#b96c08"),
        star(0, -1, 24, linear("#fffbe0", "#ffd75e")),
        line("M-39 -14A41 41 0 0 1-12 -41", "#ffffff", 4, opacity=0.75)]
    return place(x, y, face, scale=radius / 50, turn=turn)


def flat_coin(x, y, radius=34, turn=0):
    side = linear("#b96c08", (0.3, "#ffd75e"), (0.6, "#e8960f"), "#9a5205", to=(1, 0))
    body = [
        path("M-50 0v13a50 20 0 0 0 100 0v-13Z", side, stroke="#8a4804", stroke_width=1.5),
        ellipse(0, 0, 50, 20, linear(*GOLD[:2], to=(0.6, 1))),
        ellipse(0, 0, 35, 13, "#f7b62b", stroke="#d9820b", stroke_width=2.5)]
    return place(x, y, body, scale=radius / 50, turn=turn)


def gem(x=0, y=0, radius=50, turn=0, colour=GEM):
    from_light = [(0, "M-48 -14L-26 -40H26L48 -14L0 44Z"), (0.75, "M-26 -40H0L-18 -14H-48Z"),
                  (0.9, "M0 -40L18 -14H-18Z"), (0.45, "M0 -40H26L48 -14H18Z"), (0.25, "M-48 -14H-18L0 44Z"),
                  (-0.35, "M18 -14H48L0 44Z")]
    facets = [
        path(outline,
             lighten(colour, light) if light >= 0 else darken(colour, -light)) for light, outline in from_light]
    edge = path(from_light[0][1], stroke=darken(colour, 0.5), stroke_width=4)
    return place(x, y, edge, facets, scale=radius / 50, turn=turn)


def gift(colour="#e5484d"):
    ribbon = linear(*GOLD)
    bow = path("M0 -26C-14 -58 -44 -50 -34 -32C-28 -24 -12 -24 0 -26Z", ribbon, stroke=GOLD_EDGE, stroke_width=2)
    return [
        rect(-38, -10, 76, 58, shaded(darken(colour, 0.12), 0.2), 6),
        rect(-38, -8, 76, 9, "#00000040"),
        rect(-45, -27, 90, 23, shaded(colour), 6),
        rect(-9, -27, 18, 75, ribbon),
        mirrored(bow),
        circle(0, -28, 8, ribbon, stroke=GOLD_EDGE, stroke_width=2)]


def trophy():
    handle = line("M-26 -32H-44C-44 -10 -34 -2 -18 2", "#e8960f", 7)
    return [
        mirrored(handle),
        path("M-6 10H6L10 34H-10Z", metal(GOLD)),
        path("M-30 -44H30V-20C30 28 -30 28 -30 -20Z", metal(GOLD), stroke=GOLD_EDGE, stroke_width=2),
        rect(-34, -48, 68, 9, linear(*GOLD), 4),
        star(0, -15, 14, "#fffbe0"),
        rect(-26, 32, 52, 16, shaded("#7a4322"), 4),
        rect(-13, 37, 26, 6, GOLD[1], 2)]


def cards(back="#9b4df0", front="#2f8cff"):

    def card(colour, *face):
        return [rect(-28, -39, 56, 78, shaded(colour), 8, stroke="#ffffff", stroke_width=4, filter=shadow(2, 1)), face]

    cue = [line("M-15 26L-3 5", "#3a1c10", 7), line("M-3 5L15 -26", "#ffe2ad", 4.5), circle(12, 20, 7, "#ffffff")]
    return [place(-14, 0, card(back), turn=-16), place(12, 2, card(front, cue), turn=10)]


def stack(x, y, count, radius=36):
    dice = random.Random(x + count)
    return [flat_coin(x + dice.uniform(-2.5, 2.5), y - i * radius * 0.29, radius) for i in range(count)]


def heap(piece, x, base, rows, step, rise):
    """A mound of pieces, drawn from the top down so that the lower rows lie in front."""
    dice = random.Random(rows)
    return [
        piece(x + (i - row / 2) * step + dice.uniform(-5, 5), base - (rows - 1 - row) * rise + dice.uniform(-4, 4),
              dice.uniform(-24, 24)) for row in range(rows) for i in dice.sample(range(row + 1), row + 1)]


def loose_gold(x, y, turn):
    return flat_coin(x, y, 25, turn)


def loose_gem(x, y, turn):
    return gem(x, y, 27, turn * 1.5)


def pouch(colour, contents, mark):
    return [
        ellipse(180, 112, 58, 15, darken(colour, 0.6)), contents,
        path("M122 110Q180 134 238 110L214 150C290 200 280 268 180 268C80 268 70 200 146 150Z", shaded(colour)),
        line("M150 162Q122 190 120 222M210 162Q232 182 238 206", darken(colour, 0.35), 4),
        line("M144 149Q180 163 216 149", GOLD[1], 9), mark]


def chest(colour, contents):
    trim = metal(GOLD)
    return [
        path("M78 170L66 84Q66 54 100 54H260Q294 54 294 84L282 170Z", darken(colour, 0.45), stroke=trim,
             stroke_width=10), contents,
        rect(70, 172, 220, 92, shaded(colour), 10),
        line("M74 205H286M74 234H286", darken(colour, 0.35), 2.5),
        rect(92, 172, 20, 92, trim),
        rect(248, 172, 20, 92, trim),
        rect(62, 164, 236, 18, linear(*GOLD), 7),
        path("M160 172H200V204L180 220L160 204Z", trim, stroke=GOLD_EDGE, stroke_width=2),
        circle(180, 194, 6, "#4a2405")]


def suitcase(colour, contents):
    return [
        rect(66, 66, 228, 130, darken(colour, 0.5), 16, stroke=colour, stroke_width=12), contents,
        rect(54, 190, 252, 68, shaded(colour), 14),
        rect(54, 188, 252, 10, "#dfe7f7", 5),
        rect(92, 192, 24, 30, metal(GOLD), 4),
        rect(244, 192, 24, 30, metal(GOLD), 4),
        line("M148 214V232H212V214", darken(colour, 0.6), 10)]


def vault(contents):
    steel = shaded("#7487b3")
    return [
        rect(96, 44, 204, 212, steel, 22),
        rect(118, 66, 160, 168, linear("#0d1430", "#6b4a14"), 12), contents,
        path("M112 62L46 42V268L112 240Z", steel, stroke="#46557d", stroke_width=6),
        ellipse(76, 154, 16, 34, stroke=GOLD[1], stroke_width=7),
        line("M76 110V198M56 154H96", GOLD[1], 6)]


def gold_piles():
    return [[stack(160, 236, 3, 52), coin(226, 216, 46, 12)], [stack(140, 230, 7, 46),
                                                               stack(218, 244, 3, 46)],
            [stack(180, 214, 11, 42),
             stack(112, 236, 6, 42),
             stack(246, 238, 8, 42),
             coin(180, 232, 38, -10)],
            [
                pouch("#b06a35", heap(loose_gold, 180, 110, 3, 30, 14), coin(180, 212, 32)),
                stack(76, 252, 3),
                stack(284, 250, 5)],
            [
                suitcase("#a03a48", [stack(100 + 53 * i, 196, n, 28) for i, n in enumerate((7, 11, 9, 6))]),
                coin(304, 244, 28, 14)],
            [
                vault([stack(156, 220, 11, 30),
                       stack(240, 220, 13, 30),
                       stack(198, 230, 7, 30)]),
                heap(loose_gold, 224, 260, 4, 40, 13)],
            [
                stack(92, 214, 10, 30),
                stack(270, 214, 12, 30),
                heap(loose_gold, 180, 254, 11, 27, 17),
                coin(180, 62, 34)]]


def gem_piles():
    return [[gem(180, 186, 84)], [gem(116, 212, 52, -22),
                                  gem(246, 212, 52, 22),
                                  gem(180, 186, 76)],
            [heap(lambda x, y, turn: gem(x, y, 40, turn), 180, 232, 4, 60, 40)],
            [
                pouch("#7a45d6", heap(loose_gem, 180, 108, 3, 36, 20), gem(180, 214, 34)),
                gem(80, 246, 30, -20),
                gem(282, 244, 32, 24)],
            [suitcase("#3a55b0", heap(loose_gem, 180, 184, 5, 42, 20)),
             gem(306, 246, 30, 20)],
            [
                chest("#7a45d6", heap(loose_gem, 180, 160, 6, 36, 19)),
                heap(loose_gem, 66, 254, 2, 36, 24),
                heap(loose_gem, 294, 254, 2, 36, 24)]]


def offers():
    return [[stack(116, 236, 7, 44), stack(180, 248, 3, 44),
             gem(244, 212, 58, 16)], [place(180, 166, gift(), scale=1.9),
                                      stack(84, 250, 4),
                                      gem(276, 236, 40, 18)],
            [
                place(180, 140, cards(), scale=2),
                heap(loose_gold, 110, 256, 4, 36, 15),
                heap(loose_gem, 256, 248, 3, 40, 24)],
            [
                chest("#b8323f", [
                    place(180, 96, cards(), scale=1.1),
                    heap(loose_gold, 130, 160, 4, 28, 13),
                    heap(loose_gem, 228, 156, 3, 34, 20)]),
                stack(54, 254, 4, 30),
                gem(304, 244, 32, 18)]]


def flame():
    """Wins in a row: a fire whose tongues lean together, lighter at its heart."""
    outer = "M0 -48C10 -30 34 -22 34 6C34 30 18 46 0 46C-18 46 -34 30 -34 6C-34 -12 -22 -20 -18 -34C-10 -22 -8 -14 -4 -10" \
        "C-2 -26 -6 -38 0 -48Z"
    inner = "M2 -14C8 -2 20 4 20 20C20 34 10 42 0 42C-10 42 -20 34 -20 20C-20 8 -12 2 -8 -6C-4 2 -2 6 0 8C2 0 0 -6 2 -14Z"
    return [path(outer, linear("#e8401c", "#ff8a1f", "#ffc23a"), stroke="#ffe7a8", stroke_width=4),
            path(inner, linear("#ffd25a", "#fff6c8")),
            ellipse(0, 30, 9, 11, "#fffbe8")]


def shop_picture(name, light, pile):
    glints = [sparkle(92, 116, 13), sparkle(282, 96, 17), sparkle(236, 176, 10)]
    return sprite(name, 360, 300, glow(180, 160, 140, light, 0.5), group(pile, filter=shadow(6, 7)), glints)


def sprites():
    for family, light, piles in (("gold", GOLD[1], gold_piles()), ("gems", GEM, gem_piles()), ("offer", "#ff8ad0",
                                                                                               offers())):
        for size, pile in enumerate(piles, 1):
            yield shop_picture(f"shop_{family}_{size}", light, pile)

    hexagon = [(0, -47), (41, -24), (41, 24), (0, 47), (-41, 24), (-41, -24)]
    icons = {
        "gold": coin(),
        "gem": gem(),
        "card": cards(),
        "trophy": trophy(),
        "gift": gift(),
        **{f"card_{rarity}": cards(shade, body)
           for rarity, (_, body, shade) in RARITIES.items()},
        "xp": [polygon(hexagon, shaded("#8a4df0"), stroke="#dcc6ff", stroke_width=5),
               text(0, 19, "XP", 54)],
        "streak": flame(),
        "star": star(0, 4, 48, linear(*GOLD), stroke=GOLD_EDGE, stroke_width=4),
        "star_empty": star(0, 4, 48, "#0b1228", stroke="#3d5185", stroke_width=4), }
    view = (-52, -52, 104, 104)
    for name, icon in icons.items():
        yield sprite(f"icon_{name}", 128, 128, icon, view=view)
    for name, icon in (("smallCoin", coin()), ("singleCoin", coin()), ("smallDiamondLight", gem())):
        yield sprite(name, 64, 64, icon, view=view)
