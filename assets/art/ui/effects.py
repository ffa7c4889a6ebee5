"""Glows and particles, white so that they can be tinted, and the pictures that the interface kit is made of."""

import random

from draw import (alpha, blur, circle, ellipse, glow, line, linear, path, polar, radial, rays, rect, sparkle, sprite,
                  star)

WHITE = "#ffffff"
CLEAR = "#ffffff00"


def smoke():
    dice = random.Random(3)
    return [glow(*polar(dice.uniform(8, 24), 40 * i, 64, 64), dice.uniform(28, 40), WHITE, 0.5) for i in range(9)]


def spinner():
    """An arc whose tail fades, built from short overlapping strokes."""
    return [
        circle(*polar(52, 3 * i, 64, 64), 3 + 5 * i / 100, WHITE, opacity=0.04 + 0.7 * (i / 100)**2.5)
        for i in range(101)]


def backdrop():
    dice = random.Random(8)
    lattice = "".join(f"M{x} 0l1080 1080M{x + 1080} 0l-1080 1080" for x in range(-1080, 1921, 120))
    lights = [
        glow(dice.uniform(0, 1920), dice.uniform(0, 1080), dice.uniform(30, 110), "#6f9bff", 0.07) for _ in range(22)]
    return [
        rect(0, 0, 1920, 1080, radial("#27437c", (0.5, "#162650"), "#0a1126", centre=(0.5, 0.36), radius=0.75)),
        line(lattice, "#8fb0ff", 1.5, opacity=0.04), lights,
        rect(0, 0, 1920, 1080, radial((0.5, "#070b1800"), "#070b18c0", radius=0.75))]


def sprites():
    yield sprite("fx_glow", 256, 256, glow(128, 128, 128, WHITE))
    yield sprite("fx_dot", 32, 32, circle(16, 16, 16, radial(WHITE, (0.45, WHITE), CLEAR)))
    yield sprite("fx_circle", 256, 256, circle(128, 128, 127, WHITE))
    yield sprite("fx_ring", 256, 256, circle(128, 128, 120, stroke=WHITE, stroke_width=14))
    yield sprite("fx_shockwave", 256, 256,
                 circle(128, 128, 128, radial((0.55, CLEAR), (0.86, alpha(WHITE, 0.45)), (0.92, WHITE), CLEAR)))
    yield sprite("fx_rays", 768, 768, rays(384, 384, 384, WHITE, 16, 0.8), glow(384, 384, 220, WHITE, 0.7))
    yield sprite("fx_sparkle", 96, 96, glow(48, 48, 34, WHITE, 0.7), sparkle(48, 48, 47))
    yield sprite("fx_star", 64, 64, star(32, 34, 28, WHITE, stroke=WHITE, stroke_width=4))
    yield sprite("fx_spark", 96, 24, ellipse(48, 12, 48, 9, radial(WHITE, (0.3, WHITE), CLEAR)))
    yield sprite("fx_flare", 512, 128, ellipse(256, 64, 256, 12, radial(WHITE, CLEAR)), glow(256, 64, 64, WHITE))
    yield sprite("fx_confetti", 32, 32, path("M7 4Q16 8 24 3L26 27Q16 31 9 28Z", WHITE))
    yield sprite("fx_smoke", 128, 128, smoke())
    yield sprite("fx_flame", 64, 96,
                 path("M32 8C38 34 54 44 52 66C50 92 14 92 12 66C11 46 28 36 32 8Z", WHITE, filter=blur(3)))
    yield sprite("fx_bubble", 64, 64, circle(32, 32, 30, radial((0.6, "#ffffff10"), "#ffffffd0")),
                 ellipse(22, 19, 7, 5, WHITE))
    yield sprite("fx_shine", 160, 256, rect(0, 0, 160, 256, linear(CLEAR, alpha(WHITE, 0.8), CLEAR, to=(1, 0))))
    yield sprite("fx_beam", 256, 512, path("M30 20H226L150 500H106Z", linear(CLEAR, WHITE), filter=blur(9)))
    yield sprite("fx_card_glow", 400, 500, rect(46, 46, 308, 408, WHITE, 30, filter=blur(17)))
    yield sprite("ui_shadow", 160, 160, rect(36, 36, 88, 88, "#000000", 24, filter=blur(13)))
    yield sprite("ui_spinner", 128, 128, spinner())
    yield sprite("ui_backdrop", 1920, 1080, backdrop())
