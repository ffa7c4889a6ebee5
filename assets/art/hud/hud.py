"""The pieces of the match's head-up display and of its tutorial."""

from draw import (blur, circle, clipped, ellipse, group, line, linear, mirrored, path, radial, rect, shadow, sprite)

GOLD = ("#fff2b0", "#ffc940", "#e8900f")


def gloss(size):
    """Turns any disc of that size into a ball."""
    middle = size / 2
    shade = radial((0, "#00000000"), (0.6, "#0a102410"), (1, "#0a1024a0"), centre=(0.4, 0.34), radius=0.72)
    return group(circle(middle, middle, middle - 1, shade),
                 ellipse(size * 0.36, size * 0.24, size * 0.15, size * 0.09, "#ffffffd0", filter=blur(size / 50)))


def socket():
    return sprite("hud_socket", 96, 96,
                  circle(48, 48, 47, linear("#02040c", "#4a62a0")),
                  circle(48, 48, 43, radial("#141f3f", "#050813", centre=(0.5, 0.8), radius=0.8)))


def hand():
    """A gloved hand; the fingertip is at (72, 14)."""
    outline = ("M56 30a16 16 0 0 1 32 0v52a14 14 0 0 1 28 4v6a14 14 0 0 1 27 5v7a13 13 0 0 1 26 4v40c0 20-8 30-14 44H72"
               "C60 176 42 158 22 128c-10-16 10-30 22-16l12 14z")
    return sprite("hud_hand", 192, 240, group(
        path(outline, linear("#ffffff", "#cfdcf7", to=(0.6, 1)), stroke="#16213f", stroke_width=6, stroke_linejoin="round"),
        line("M88 84v26M116 92v22M143 104v16", "#16213f", 5),
        line("M96 142v24M116 142v24M136 142v24", "#a5b6dd", 5),
        rect(64, 188, 98, 30, linear(*GOLD), radius=12, stroke="#16213f", stroke_width=6),
        filter=shadow(5, 6)))


def aim_arrow():
    """A bow with a head at either end."""
    half = path("M241 30Q150 30 78 70L62 44 24 126l90 4-16-27Q162 68 241 68z", "#ffffff")
    shape = mirrored(half, about=240)
    return sprite("hud_aim_arrow", 480, 160, group(shape, opacity=0.92, filter=shadow(5, 4, 0.6)))


def sprites():
    yield sprite("hud_turn_ring", 288, 288, circle(144, 144, 133, stroke="#ffffff", stroke_width=18))
    yield socket()
    yield hand()
    yield aim_arrow()
    yield sprite("hud_cue_ball", 240, 240, circle(120, 120, 119, "#fbf8ee"),
                 line("M120 22v196M22 120h196", "#16213f22", 3), circle(120, 120, 62, stroke="#16213f22", stroke_width=3),
                 gloss(240))
    yield sprite("hud_ball_disc", 128, 128, circle(64, 64, 63, "#ffffff"))
    yield sprite("hud_ball_stripe", 128, 128, clipped(circle(64, 64, 63, "#ffffff"), rect(0, 28, 128, 72, "#ffffff")))
    yield sprite("hud_ball_gloss", 128, 128, gloss(128))
    yield sprite("hud_bookmark", 72, 96, path("M14 4h44v80L36 66 14 84z", linear(*GOLD), filter=shadow(2, 2)))
