"""Every cue, as the long picture that lies on the table and as its collector's card."""

import random
from typing import Callable, NamedTuple

import emblems
from draw import (GOLD, SILVER, alpha, circle, clipped, darken, ellipse, glow, group, lighten, line, linear, metal,
                  mirrored, path, place, polygon, radial, rays, rect, shadow, sparkle, sprite, star)
from rarity import RARITIES
from treasure import coin, gem, stack

LENGTH, HEIGHT = 1200, 60
WRAP, FOREARM, JOINT = 170, 350, 650
MAPLE, EBONY, BONE, CHARCOAL = "#f0cf96", "#3a3348", "#f4ead2", "#34303f"


class Cue(NamedTuple):
    rarity: int
    main: str
    accent: str
    pattern: str
    emblem: Callable
    backdrop: str
    shaft: str = MAPLE


CUES = {
    1: Cue(1, "#4caf3f", "#f2e45c", "diamonds", emblems.viper, "#1f6b4a"),
    2: Cue(2, "#2f8cff", "#ffd23c", "spots", emblems.frog, "#1f8a5a"),
    3: Cue(3, CHARCOAL, "#ff3048", "hourglass", emblems.spider, "#8a3a6a", EBONY),
    4: Cue(4, "#7fb8ff", "#ff8af0", "waves", emblems.jellyfish, "#1c2f8a", "#d9ecff"),
    5: Cue(4, "#e03a2f", "#ffc940", "chevrons", emblems.scorpion, "#b5702a", EBONY),
    6: Cue(5, "#f0b23c", "#2fb8ff", "rings", emblems.octopus, "#0f5f9c", BONE),
    7: Cue(5, "#2f6b4a", "#ffc940", "scales", emblems.cobra, "#9c6a14", EBONY),
    101: Cue(1, CHARCOAL, "#e5484d", "lacing", emblems.ninja, "#46558f", EBONY),
    103: Cue(3, "#4a2c22", "#ffc940", "spiral", emblems.pirate, "#147a8f", "#d9a868"),
    104: Cue(4, "#c22a32", "#ffd66b", "meander", emblems.spartan, "#7a3a24"),
    105: Cue(5, "#c81e3c", "#fff0c2", "lacing", emblems.samurai, "#d0607a", "#dfe7f7"),
    106: Cue(2, "#2f57d0", "#f1f3fa", "spiral", emblems.knight, "#4a6fa8", "#dfe7f7"),
    201: Cue(1, CHARCOAL, "#e5484d", "diamonds", emblems.top_hat, "#8a2f6a", BONE),
    202: Cue(2, "#7a2fb0", "#5ff0e0", "sigils", emblems.spellbook, "#2f2a80"),
    203: Cue(3, "#3f8f3a", "#d6ff7a", "vines", emblems.druid, "#24563a", "#c99a62"),
    204: Cue(3, "#5a3fd0", "#ff7ad9", "rings", emblems.crystal_ball, "#4a1f7a", "#e6dcff"),
    205: Cue(2, "#3048c8", "#ffd23c", "stars", emblems.wizard_hat, "#5a4ab8"),
    206: Cue(5, "#8a3cff", "#ffe28a", "sigils", emblems.staff, "#2a1670", EBONY),
    301: Cue(1, "#7a1f3a", "#f4dcae", "points", lambda main, accent: emblems.eight_ball("#23222e", accent), "#14855a"),
    401: Cue(1, "#4f9a45", "#c8e86a", "scales", emblems.dragon("leaf"), "#2a5f55"),
    402: Cue(2, "#5ab8f0", "#eafaff", "points", emblems.dragon("ice"), "#2a55a0", "#d9ecff"),
    403: Cue(3, "#5a54c8", "#ffe94a", "bolts", emblems.dragon("bolt"), "#2f3560", "#c9cfe6"),
    404: Cue(4, "#c8281e", "#ffa52a", "flames", emblems.dragon("flame"), "#5c1a24", EBONY),
    405: Cue(5, "#f5a81c", "#fff8d6", "flames", emblems.dragon("ray"), "#c8481c", BONE),
    601: Cue(1, "#6aa53a", "#ffb02a", "spots", emblems.dilophosaurus, "#2a6a5a"),
    602: Cue(2, "#4a9a8f", "#f08a3a", "chevrons", emblems.triceratops, "#6a7a2a", BONE),
    603: Cue(3, "#d9822f", "#2a3f8a", "stripes", emblems.raptor, "#2a6a4a"),
    604: Cue(4, "#2f86b5", "#9ff0ff", "waves", emblems.mosasaurus, "#123a7a", BONE),
    605: Cue(5, "#a8452a", "#ffd27a", "stripes", emblems.tyrannosaur, "#d0781c", BONE), }

SIGILS = [
    "M1 7L9 -8L17 7Z", "M13 -8a8 8 0 1 0 0 16a11 11 0 0 1 0 -16", "M9 -9L16 0L9 9L2 0ZM9 0h.1",
    "M2 0a7 7 0 1 0 14 0a7 7 0 1 0 -14 0M9 0h.1"]

# One tile of each inlay, as (width, drawing of a colour and the tile's number). The cue's axis is y = 0.
PATTERNS = {
    "diamonds": (42, lambda c, i: path("M1 0L21 -12L41 0L21 12Z", c) + path("M13 0L21 -5L29 0L21 5Z", darken(c, 0.6))),
    "spots": (26, lambda c, i: ellipse(12, (-7, 6, -2, 9)[i % 4], (9, 7, 6)[i % 3], 5.5, c)),
    "hourglass": (50, lambda c, i: path("M10 -10L40 10V-10L10 10Z", c) + line("M0 -20V20", "#ffffff60", 1)),
    "waves": (48, lambda c, i: line("M0 -7q12 -10 24 0t24 0M0 7q12 -10 24 0t24 0", c, 3.5)),
    "chevrons": (26, lambda c, i: path("M0 -20H8L24 0L8 20H0L16 0Z", c)),
    "rings": (34, lambda c, i: circle(16, (-4, 4)[i % 2], 8, "#14101f", stroke=c, stroke_width=4)),
    "scales": (15, lambda c, i: line(
        "M0 -18q16 6 0 12q16 6 0 12q16 6 0 12" if i % 2 else "M0 -24q16 6 0 12q16 6 0 12q16 6 0 12q16 6 0 12", c, 2)),
    "lacing":
    (28, lambda c, i: path("M4 0L14 -8L24 0L14 8Z", c) + line("M-14 -22L42 22M-14 22L42 -22", "#00000060", 1.5)),
    "spiral": (44, lambda c, i: path("M0 20L26 -20H42L16 20Z", c)),
    "meander": (28, lambda c, i: path("M0 9H22V-9H6V2H14V-3M22 9H28", stroke=c, stroke_width=2.8)),
    "sigils": (25, lambda c, i: line(SIGILS[i % 4], c, 2.2)),
    "vines": (56, lambda c, i: line("M0 0q14 -12 28 0t28 0", c, 2.4) + path(
        "M12 -5q4 14 18 15q0 -14 -18 -15M40 5q4 -14 18 -15q0 14 -18 15", c)),
    "stars": (36, lambda c, i: star(12, (-3, 4)[i % 2], 9, c) + circle(29, (7, -7)[i % 2], 2, c)),
    "points": (150, lambda c, i: path("M0 -11L146 0L0 11Z", c) + path("M0 -5L84 0L0 5Z", darken(c, 0.7))),
    "bolts": (74, lambda c, i: path("M0 -5L34 -11L30 -2L72 4L26 11L30 2Z", c)),
    "flames": (60, lambda c, i: path(
        "M0 0C4 -18 26 -6 44 -14C38 -6 34 -4 30 -2C42 2 50 -4 62 -1C50 8 38 4 30 6L42 13C24 10 6 18 0 0Z", c)),
    "stripes": (24, lambda c, i: path("M0 -20Q4 -4 18 7Q12 -8 14 -20Z"
                                      if i % 2 else "M0 20Q4 4 18 -7Q12 8 14 20Z", c)), }


def half_width(x):
    return 19 - 12 * x / LENGTH


def section(start, end, fill, proud=0, **attributes):
    near, far = half_width(start) + proud, half_width(end) + proud
    return polygon([(start, -near), (end, -far), (end, far), (start, near)], fill, **attributes)


def inlay(cue, start, end, colour, **attributes):
    width, tile = PATTERNS[cue.pattern]
    count = max(1, round((end - start) / width))
    tiles = [place(i * width, 0, tile(colour, i)) for i in range(count)]
    fit = f"translate({start} 0) scale({(end - start) / (count * width):.3f} {half_width(start) / 16:.3f})"
    return clipped(section(start, end, "#000"), group(tiles, transform=fit, **attributes))


def fittings(cue, trim):
    """Raised collars on every cue; jewels from the third rarity, fins from the fourth."""
    finish = linear(trim[2], (0.25, trim[0]), (0.55, trim[1]), darken(trim[2]))
    parts = []
    if cue.rarity >= 4:
        fin = "M0 -12C-14 -16 -34 -20 -46 -28C-22 -28 2 -24 22 -12V12C2 24 -22 28 -46 28C-34 20 -14 16 0 12Z"
        spots = ((FOREARM, 1), (JOINT, 0.75), (56, 1))[:3 if cue.rarity == 5 else 1]
        parts += [
            place(x, 0, path(fin, finish, stroke=darken(trim[2]), stroke_width=1), scale=size) for x, size in spots]
    parts += [section(x - 6, x + 6, finish, 1.2) for x in (20, WRAP, FOREARM, JOINT)]
    parts += [section(x - 1.2, x + 1.2, finish) for x in (WRAP - 12, JOINT + 13)]
    if cue.rarity >= 3:
        for x in (WRAP, FOREARM, JOINT)[:cue.rarity - 2]:
            radius = half_width(x) * 0.7
            jewel = radial("#ffffff", (0.3, cue.accent), darken(cue.accent, 0.5), centre=(0.38, 0.3), radius=0.7)
            parts += [ellipse(x, 0, radius * 1.5 + 3, radius + 3, finish), ellipse(x, 0, radius * 1.5, radius, jewel)]
    return parts


def stick(cue):
    """The cue along the x axis, butt at 0."""
    dice = random.Random(cue.main)
    grain = [
        line(f"M{x} {y:.1f}q60 {dice.uniform(-2, 2):.1f} 150 0", darken(cue.shaft, 0.45), 0.7, opacity=0.35)
        for x, y in ((dice.randrange(JOINT, 1020), dice.uniform(-6, 6)) for _ in range(14))]
    cord = "".join(f"M{x} -20l4 40" for x in range(WRAP, FOREARM - 4, 5))
    outline = "M8 -18.9L1194 -7Q1200 -6 1200 0Q1200 6 1194 7L8 18.9Q1 17 1 0Q1 -17 8 -18.9Z"
    roundness = linear("#00000070", (0.14, "#ffffff10"), (0.28, "#ffffff78"), (0.42, "#ffffff08"), (0.7, "#00000030"),
                       "#000000a8")
    layers = [
        section(0, 16, "#17151f"),
        section(16, JOINT, cue.main),
        section(JOINT, 1170, cue.shaft), grain,
        section(WRAP, FOREARM, darken(cue.main, 0.68)),
        line(cord, lighten(cue.main, 0.2), 1, opacity=0.35),
        inlay(cue, 30, WRAP - 16, cue.accent),
        inlay(cue, FOREARM + 8, JOINT - 8, cue.accent),
        inlay(cue, JOINT + 18, JOINT + 90 * cue.rarity -
              150, cue.accent if cue.shaft == EBONY else cue.main) if cue.rarity > 2 else "",
        section(1168, 1192, "#fbfaf4"),
        section(1192, LENGTH, "#3f8fe0"),
        [section(x, x + 40, roundness, shape_rendering="crispEdges", proud=0.6) for x in range(0, LENGTH, 40)]]
    return [
        clipped(path(outline, "#000"), layers),
        fittings(cue, GOLD if cue.rarity in (3, 5) or cue.pattern == "points" else SILVER)]


def card(name, backdrop, light, *picture):
    dice = random.Random(name)
    ground = rect(
        0, 0, 300, 400,
        radial(lighten(backdrop, 0.22), (0.5, backdrop), darken(backdrop, 0.7), centre=(0.5, 0.36), radius=0.75))
    motes = [sparkle(dice.uniform(24, 276), dice.uniform(24, 290), dice.uniform(3, 8), opacity=0.5) for _ in range(9)]
    face = [
        ground,
        rays(150, 150, 280, light, 14, 0.3), motes, picture,
        rect(0, 300, 300, 100, linear("#070b1800", "#070b18b0"))]
    return sprite(f"cue_card_{name}", 300, 400, clipped(rect(4, 4, 292, 392, "#000", 24), face), atlas="CueCardsAtlas3")


def card_back():
    lattice = "".join(f"M{x} 0l400 400M{x + 400} 0l-400 400" for x in range(-400, 301, 40))
    return [
        line(lattice, "#8fb0ff", 1.5, opacity=0.18),
        rect(20, 20, 260, 360, "none", 14, stroke=metal(GOLD), stroke_width=5),
        circle(150, 200, 82, "#101a3c", stroke=metal(GOLD), stroke_width=7),
        place(150, 200, emblems.eight_ball("#23222e", None), scale=0.8)]


def border(rarity, tones):
    finish, edge = metal(tones), darken(tones[2], 0.5)
    corner = path("M-146 62V28Q-146 4 -122 4H-88L-104 20H-120Q-130 20 -130 30V46Z", finish, stroke=edge,
                  stroke_width=1.5)
    corners = mirrored(corner, group(corner, transform="translate(0 400) scale(1 -1)"))
    crest = [
        mirrored(path("M0 3H-52L-34 20L0 32Z", finish, stroke=edge, stroke_width=1.5)),
        gem(0, 21, 21, colour=tones[1])]
    return [
        rect(7, 7, 286, 386, "none", 22, stroke=edge, stroke_width=13),
        rect(7, 7, 286, 386, "none", 22, stroke=finish, stroke_width=9),
        rect(16, 16, 268, 368, "none", 14, stroke=alpha(tones[0], 0.4), stroke_width=1.5) if rarity > 1 else "",
        place(150, 0, corners if rarity > 2 else "", crest if rarity > 3 else ""),
        [sparkle(x, y, 15) for x, y in ((18, 18), (284, 250))] if rarity == 5 else ""]


def sprites():
    for number, cue in CUES.items():
        yield sprite(f"cue_{number}", LENGTH, HEIGHT, place(0, HEIGHT / 2, stick(cue)), atlas="CuesAtlas6")
        yield card(number, cue.backdrop, cue.accent, glow(150, 150, 130, "#ffffff", 0.3),
                   place(150, 152, cue.emblem(cue.main, cue.accent), scale=1.1, filter=shadow(6, 6)),
                   group(place(-136, 388, stick(cue), turn=-15, scale=0.72), filter=shadow(3, 5)))
    yield card("gold", "#b5650d", GOLD[0],
               group(stack(104, 262, 6, 52), stack(200, 276, 4, 52), coin(150, 156, 80), filter=shadow(6, 6)))
    yield card("gem", "#1c4fb5", "#bfeeff",
               group(gem(84, 250, 44, -22), gem(216, 250, 44, 22), gem(150, 180, 98), filter=shadow(6, 6)))
    yield card("back", "#223a8b", "#8fb0ff", card_back())
    yield sprite("cue_border_neutral", 300, 400, border(0, SILVER), atlas="CueCardsFramesAtlas4")
    for rarity, tones in RARITIES.items():
        yield sprite(f"cue_border_{rarity}", 300, 400, border(rarity, tones), atlas="CueCardsFramesAtlas4")
