"""Billiard balls for the popups, whose blank spot takes a glyph, and numbered ones for the loaders."""

from draw import (GOLD, SILVER, blur, circle, clipped, ellipse, glow, lighten, line, metal, place, radial, rect, shadow,
                  sparkle, sprite, text)

NUMBERED = ("#f5b81f", "#2f57bb", "#d8353f", "#7d3cdc", "#ee7a1a", "#1fa347", "#8e2436", "#1b2030")
EMBLEMS = {"blue": "#2f6be0", "red": "#d8353f", "amber": "#f09a14", "green": "#1fa347", "purple": "#7d3cdc"}
IVORY = "#f7f3e8"


def ball(colour, striped=False, spot=0.5):
    """Of radius 100 about the origin, lit from the upper left."""
    outline = circle(0, 0, 100)
    paint = clipped(outline, rect(-100, -100, 200, 200, IVORY), rect(-100, -62, 200, 124, colour))
    return [
        paint if striped else circle(0, 0, 100, radial(lighten(colour, 0.25), colour, centre=(0.35, 0.3), radius=0.6)),
        circle(0, 0, 100 * spot, IVORY),
        circle(0, 0, 100, radial("#070b1800", (0.62, "#070b1810"), "#070b18b0", centre=(0.4, 0.34), radius=0.72)),
        place(-42, -66, ellipse(0, 0, 26, 12, "#ffffffb0", filter=blur(4)), turn=-30),
    ]


def numbered(number):
    colour = NUMBERED[(number - 1) % len(NUMBERED)]
    return [ball(colour, striped=number > 8), text(0, 28, str(number), 78, "#141a2c", family="Lato")]


def resting(x, floor, radius, body):
    return [ellipse(x, floor, radius * 0.9, radius * 0.14, "#03060ecc", filter=blur(radius / 14)),
            place(x, floor - radius, body, scale=radius / 100)]


def sprites():
    for name, colour in EMBLEMS.items():
        # The large ball is in the very middle, where the popup puts its glyph.
        yield sprite(f"popup_ball_{name}", 480, 260,
                     glow(240, 130, 130, lighten(colour, 0.2), 0.8),
                     resting(112, 226, 42, numbered(9)), resting(366, 226, 36, numbered(8)),
                     resting(240, 234, 104, ball(colour, spot=0.62)),
                     sparkle(366, 66, 15, lighten(colour, 0.7)), sparkle(396, 104, 8, lighten(colour, 0.5)),
                     sparkle(106, 86, 10, lighten(colour, 0.6)))
    for number in (1, 2, 3, 6, 8):
        yield sprite(f"loader_ball_{number}", 160, 160, place(80, 80, numbered(number), scale=0.78))
    yield sprite("loader_shadow", 128, 128, glow(64, 64, 64, "#000000", 0.9))
    yield sprite("popup_padlock", 128, 128,
                 line("M40 62V42a24 24 0 0 1 48 0V62", SILVER[1], 13, filter=shadow(2, 2)),
                 rect(22, 54, 84, 62, metal(GOLD), radius=14, stroke="#8a5206", stroke_width=3, filter=shadow(3, 3)),
                 circle(64, 79, 9, "#4a2c05"), rect(60, 82, 8, 20, "#4a2c05", radius=4))
