"""One table for each cue family, cut from the simulation's own cushion polygon so that picture and physics agree.

Drawings are in centimetres from the centre of the table. Frame and floor are the top left quarter; the scene mirrors them.
"""

import pathlib
import random
import re
from typing import NamedTuple

from draw import (around, blur, circle, clipped, darken, define, element, ellipse, glow, group,
                  lighten, line, linear, metal, mix, path, place, polygon, radial, rect, sparkle, sprite, star)

GEOMETRY = pathlib.Path(__file__).parents[3] / "src/simulation/table/EightByFourTableProperty"
SOURCE = GEOMETRY.with_suffix(".h").read_text() + GEOMETRY.with_suffix(".cpp").read_text()


def _points(name):
    listed = re.search(name + r"\[\] = \{(.*?)\};", SOURCE, re.DOTALL)[1]
    return [(float(x), float(y)) for x, y in re.findall(r"\{([-\d.]+), ([-\d.]+)\}", listed)]


HALF_X, HALF_Y = (float(re.search(name + r" = ([\d.]+);", SOURCE)[1]) / 2 for name in ("nTABLE_LENGTH", "nTABLE_WIDTH"))
CORNER, MIDDLE = _points("pockets")[:2]


def _cushion_polygon():
    corner, side = _points("cornerJaw"), _points("sideJaw")
    jaws = ((corner, -1, -1), (side, 0, -1), (corner[::-1], 1, -1), (corner, 1, 1), (side[::-1], 0, 1), (corner[::-1], -1, 1))
    return [((-x if end > 0 else x) + end * HALF_X, (-y if edge > 0 else y) + edge * HALF_Y)
            for jaw, end, edge in jaws for x, y in jaw]


CUSHIONS = _cushion_polygon()

# The outer edge of the frame; MatchTableLayer.qml has the same measures.
QUARTER = (1108, 632)
OUTER_X = 134.0
PIXEL = OUTER_X / QUARTER[0]
OUTER_Y = QUARTER[1] * PIXEL
ROUNDING = 11.0
# Where the cushions meet the wood.
RAIL_X, RAIL_Y = HALF_X + 5.1, HALF_Y + 5.1


BRASS = ("#f6e3a8", "#c49a45", "#6e4a16")
STEEL = ("#eef3fb", "#9aa7c0", "#434e68")
BONE = ("#fffaf0", "#e2d2b0", "#94805a")


class Skin(NamedTuple):
    cloth: str
    wood: str
    trim: tuple
    floor: str
    sight: str
    crest: str


SKINS = {
    1: Skin("#12925f", "#5e2c14", BRASS, "#16264e", "diamond", "leaves"),
    2: Skin("#711c33", "#2b2630", STEEL, "#241c3a", "stud", "blades"),
    3: Skin("#3d3a86", "#2c1c44", BRASS, "#171a46", "star", "pentacle"),
    4: Skin("#1a7cc0", "#8a5426", STEEL, "#142248", "diamond", "compass"),
    5: Skin("#0f7f88", "#4d1618", BRASS, "#1d1c3c", "gem", "flames"),
    6: Skin("#54792e", "#4a3a28", BONE, "#132a3a", "tooth", "track"), }


def box(half_x, half_y, fill="none", radius=None, **attributes):
    return rect(-half_x, -half_y, 2 * half_x, 2 * half_y, fill, radius, **attributes)


def masked(visible, *children):
    mask = define("mask", visible, maskUnits="userSpaceOnUse", x=-150, y=-90, width=300, height=180)
    return group(children, mask=mask)


def feathered(shape, colour, narrowest, widest, opacity, steps=14):
    """A soft outline from stacked strokes. A blur would fade at the edge of the quarter, and show as a seam."""
    return [shape(stroke=colour, stroke_width=narrowest + (widest - narrowest) * (i / (steps - 1)) ** 1.4, stroke_opacity=opacity)
            for i in range(steps)]


def holes(fill, grow=0.0, **attributes):
    return [circle(*CORNER, 7.8 + grow, fill, **attributes), ellipse(*MIDDLE, 6.95 + grow, 7.7 + grow, fill, **attributes)]


def grain(wood, length, seed):
    """The figure of a rail that lies along the x axis, from y = 0 down."""
    dice = random.Random(seed)
    for _ in range(70):
        y, x = dice.uniform(0, 12.5), dice.uniform(-30, length)
        run, bend = dice.uniform(25, 80), dice.uniform(-0.9, 0.9)
        tone = darken(wood, 0.6) if dice.random() < 0.65 else lighten(wood, 0.25)
        yield line(f"M{x:.2f} {y:.2f}q{run / 4:.2f} {bend:.2f} {run / 2:.2f} 0t{run / 2:.2f} 0", tone,
                   dice.uniform(0.06, 0.3), opacity=dice.uniform(0.12, 0.4))


def rail(wood, length, seed):
    depth = OUTER_Y - RAIL_Y
    polish = linear((0, "#00000090"), (0.1, "#00000020"), (0.24, "#ffffff2a"), (0.4, "#ffffff08"), (0.8, "#00000018"),
                    (1, "#00000060"))
    return [rect(0, 0, length, depth + 0.2, wood), list(grain(wood, length, seed)), rect(0, 0, length, depth + 0.2, polish)]


def sight(skin, x, y, turn):
    shine = metal(skin.trim)
    shapes = {
        "diamond": path("M0 -1.6L1 0L0 1.6L-1 0Z", linear("#ffffff", "#e9dfc8", "#b9c4d8")),
        "stud": circle(0, 0, 1, shine) + circle(-0.25, -0.3, 0.3, "#ffffff"),
        "star": sparkle(0, 0, 2.1, shine),
        "gem": path("M0 -1.8L1.3 0L0 1.8L-1.3 0Z", shine) + path("M0 -1.1L.75 0L0 1.1L-.75 0Z", linear("#ffb08a", "#d8261c")),
        "tooth": path("M-1 -1.3Q0 -1.9 1 -1.3Q.9 .5 0 1.8Q-.9 .5 -1 -1.3Z", shine), }
    return place(x, y, glow(0, 0, 2.4, "#000000", 0.55), shapes[skin.sight], turn=turn)


def plates(skin):
    """The castings around the pockets."""
    light, body, shade = skin.trim
    x, y, reach = -OUTER_X, -OUTER_Y, 29
    corner = (f"M{x} {y}h{reach - 3}q4.5 6 0 {OUTER_Y - RAIL_Y}L{-RAIL_X} {-RAIL_Y}V{y + reach - 3}"
              f"q-6.4 4.5 {RAIL_X - OUTER_X} 0Z")
    middle = f"M-9.5 {y}q-5 6 -1 {OUTER_Y - RAIL_Y}h21q4 -6.3 -1 {RAIL_Y - OUTER_Y}Z"
    fills = (linear(shade, (0.14, body), (0.26, light), (0.42, body), (0.62, mix(body, shade, 0.7)), body, to=(1, 1)),
             linear(shade, (0.2, light), (0.45, body), mix(body, shade, 0.8)))
    for outline, fill in zip((corner, middle), fills):
        yield line(outline, "#000000", 0.9, opacity=0.6, filter=blur(0.35))
        yield path(outline, fill, stroke=darken(shade, 0.3), stroke_width=0.18)
    for rivet in ((x + reach - 4.2, y + 5), (x + 5, y + reach - 4.2), (-9.6, y + 3.8)):
        yield circle(*rivet, 0.6, radial(light, shade, centre=(0.4, 0.35), radius=0.7), stroke=shade, stroke_width=0.12)


def frame(skin):
    light, body, shade = skin.trim
    opening = polygon(CUSHIONS, "#000000") + "".join(holes("#000000"))
    mitre = polygon([(-OUTER_X, -OUTER_Y), (-OUTER_X + 20, -OUTER_Y + 20), (-OUTER_X + 20, 1), (-OUTER_X, 1)])
    sights_y, sights_x = (OUTER_Y + RAIL_Y) / 2 - 0.4, (OUTER_X + RAIL_X) / 2 - 0.4
    woodwork = [
        place(-OUTER_X, -OUTER_Y, rail(skin.wood, OUTER_X + 1, 1)),
        clipped(mitre, place(-OUTER_X, 1, rail(skin.wood, OUTER_Y + 1, 2), turn=-90)),
        box(RAIL_X + 1.1, RAIL_Y + 1.1, stroke=body, stroke_width=0.2, opacity=0.75),
        [sight(skin, -HALF_X * i / 4, -sights_y, 0) for i in (1, 2, 3)],
        [sight(skin, -sights_x, -HALF_Y * i / 2, -90) for i in (0, 1)],
        list(plates(skin)),
        holes("none", 1.75, stroke=light, stroke_width=0.3, opacity=0.8),
        holes("#17120f", 1.55, stroke=darken(shade, 0.5), stroke_width=0.2),
        holes("none", 0.75, stroke="#4a4038", stroke_width=0.5, filter=blur(0.25)),
        box(OUTER_X - 0.45, OUTER_Y - 0.45, radius=ROUNDING - 0.45, stroke=mix(body, shade, 0.45), stroke_width=0.9),
        box(OUTER_X - 0.7, OUTER_Y - 0.7, radius=ROUNDING - 0.7, stroke=light, stroke_width=0.18, opacity=0.8)]
    cushions = clipped(
        box(RAIL_X, RAIL_Y), box(RAIL_X, RAIL_Y, darken(skin.cloth, 0.1)),
        feathered(lambda **pen: polygon(CUSHIONS, **pen), lighten(skin.cloth, 0.26), 1.2, 5.4, 0.16),
        polygon(CUSHIONS, stroke=darken(skin.cloth, 0.5), stroke_width=0.45),
        feathered(lambda **pen: box(RAIL_X, RAIL_Y, **pen), "#000000", 0.3, 3, 0.06))
    return [
        feathered(lambda **pen: polygon(CUSHIONS, **pen), "#000000", 0.8, 6.4, 0.05),
        masked(box(OUTER_X, OUTER_Y, "#ffffff", ROUNDING) + opening, woodwork, cushions)]


def crest(kind, ink):
    """The pattern that is woven into the middle of the cloth."""
    petals = {
        "leaves": around(8, path("M0 -5C-5 -10 -3.5 -16 0 -20C3.5 -16 5 -10 0 -5Z", ink)) + circle(0, 0, 2.6, ink),
        "blades": around(4, path("M0 -21L2 -17V-7H4.5V-5.4H1V-2H-1V-5.4H-4.5V-7H-2V-17Z", ink), start=45)
        + around(4, path("M0 -17L2.4 -12L0 -8L-2.4 -12Z", ink)),
        "pentacle": star(0, 0, 20, "none", 11, 8, stroke=ink, stroke_width=0.8) + sparkle(0, 0, 9, ink),
        "compass": star(0, 0, 20, ink, 4.5, 4) + place(0, 0, star(0, 0, 13, ink, 4, 4), turn=45),
        "flames": around(9, path("M-1.5 -5C-7 -11 2 -14 -1 -20.5C7 -14 2 -10 2 -5Z", ink)) + circle(0, 0, 3, ink),
        "track": path("M0 -18L4 -1L14 -10L8 7Q4 9 0 16Q-4 9 -8 7L-14 -10L-4 -1Z", ink), }
    return [circle(0, 0, 25, stroke=ink, stroke_width=0.7), circle(0, 0, 22.5, stroke=ink, stroke_width=0.3), petals[kind]]


def cloth(skin):
    lamp = radial(lighten(skin.cloth, 0.1), (0.4, skin.cloth), (0.75, darken(skin.cloth, 0.2)), darken(skin.cloth, 0.46),
                  radius=0.68)
    return [
        box(OUTER_X - 5, OUTER_Y - 2, lamp, 6),
        group(crest(skin.crest, "#ffffff"), opacity=0.06),
        line(f"M{-HALF_Y} {-HALF_Y}V{HALF_Y}", "#ffffff", 0.3, opacity=0.16),
        circle(HALF_Y, 0, 0.6, "#ffffff", opacity=0.25)]


def pockets():
    depth = radial("#000000", (0.62, "#020203"), (0.9, "#15151a"), "#060608")
    return [holes("#000000", 0.9, opacity=0.6, filter=blur(0.6)), holes(depth, 0.15)]


def floor(skin):
    """A patterned carpet in the light of the table's lamp; the table's centre is the bottom right corner."""
    width, height, step = 880, 560, 40
    lattice = "".join(f"M{width - x} {height}l{-height} {-height}M{width - x - height} {height}l{height} {-height}"
                      for x in range(-height, width + 1, step))
    knots = [sparkle(width - x, height - y - step / 2, 5, skin.trim[1])
             for x in range(0, width, step) for y in range(0, height, step)]
    return [
        rect(0, 0, width, height, lighten(skin.floor, 0.03)),
        line(lattice, "#9db8ff", 0.8, opacity=0.07), group(knots, opacity=0.08),
        rect(0, 0, width, height, radial((0.45, "#070b1800"), (0.8, "#070b18a0"), "#070b18e6", centre=(1, 1), radius=1.15))]


def felt():
    """A tile of fibres that is laid over every cloth."""
    noise = define("filter", element("feTurbulence", type="fractalNoise", baseFrequency=0.8, numOctaves=2, stitchTiles="stitch"),
                   element("feColorMatrix", values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0.4 0 0 0 -0.14"),
                   x=0, y=0, width=1, height=1)
    return rect(0, 0, 256, 256, "#000000", filter=noise)


def sprites():
    quarter = (-OUTER_X, -OUTER_Y, OUTER_X, OUTER_Y)
    pocket = 240
    side = pocket * PIXEL
    for family, skin in SKINS.items():
        name = f"table_{family}"
        yield sprite(f"{name}_frame_small", *QUARTER, frame(skin), view=quarter)
        yield sprite(f"{name}_cloth_small", *QUARTER, cloth(skin), view=(-OUTER_X, -OUTER_Y, 2 * OUTER_X, 2 * OUTER_Y))
        yield sprite(f"{name}_floor_small", 880, 560, floor(skin))
        yield sprite(f"{name}_pockets_side", pocket, pocket, pockets(), view=(-OUTER_X, -OUTER_Y, side, side))
        yield sprite(f"{name}_pockets_middle", pocket, pocket, pockets(), view=(-side / 2, -OUTER_Y, side, side))
    yield sprite("table_felt", 256, 256, felt())
    yield sprite("table_shadow", 2440, 1490, rect(100, 110, 2240, 1290, "#000000", 100, opacity=0.75, filter=blur(34)))
