"""The promotion offer's ribbons and the linings behind its case, one of each for the six banner tiers."""

from draw import (GOLD, SILVER, alpha, circle, darken, glow, group, lighten, linear, metal, mirrored, path, place,
                  radial, rays, rect, shadow, sparkle, sprite, star)

# (trim of the ribbon, its field, the light of the lining), from the first division up.
TIERS = [
    (("#c9d6ff", "#8ea3d6", "#3c4f86"), "#22326a", "#7f9cff"),
    (("#ffd6ad", "#d98a4a", "#8a4519"), "#6e3417", "#ffae6b"),
    (SILVER, "#3f5488", "#d9e6ff"),
    (GOLD, "#9c5208", "#ffd65a"),
    (("#f0ffff", "#8fe6e0", "#2f8f9f"), "#0f5f76", "#7ff7ff"),
    (("#f3e2ff", "#bd8bff", "#6a35c2"), "#4a1f94", "#e08cff"),
]


def ribbon(trim, field, tier):
    """A banner 720 wide whose tails fold behind it; higher tiers carry more stars."""
    tail = "M0 0H90L62 38L90 76H0Z"
    body = "M60 8H660C668 8 672 12 672 20V104C672 112 668 116 660 116H60C52 116 48 112 48 104V20C48 12 52 8 60 8Z"
    stars = [star(360 + (i - tier / 2) * 40 + 20, 12, 13, metal(GOLD), stroke=darken(GOLD[2], 0.3), stroke_width=2)
             for i in range(tier + 1)] if tier else []
    return [
        place(8, 40, path(tail, darken(field, 0.35), stroke=metal(trim), stroke_width=4)),
        place(712, 40, path(tail, darken(field, 0.35), stroke=metal(trim), stroke_width=4), flip=True),
        group(path(body, linear(lighten(field, 0.25), field, darken(field, 0.3)), stroke=metal(trim),
                   stroke_width=7), filter=shadow(3, 5)),
        rect(70, 20, 580, 10, alpha("#ffffff", 0.22), 5),
        stars]


def lining(trim, field, light):
    """A velvet bed with beams and glints for the case to stand on, 960 × 600."""
    return [
        rect(0, 0, 960, 600, radial(lighten(field, 0.2), (0.55, field), darken(field, 0.55), radius=0.75), 40),
        rays(480, 330, 520, light, count=18, opacity=0.45),
        glow(480, 340, 300, light, 0.55),
        mirrored(path("M40 560C240 470 360 470 480 500V600H40Z", alpha(darken(field, 0.6), 0.8)), about=480),
        rect(6, 6, 948, 588, "none", 36, stroke=metal(trim), stroke_width=8),
        [sparkle(x, y, s) for x, y, s in ((160, 150, 16), (800, 120, 20), (720, 430, 12), (230, 420, 14))]]


def sprites():
    for tier, (trim, field, light) in enumerate(TIERS):
        yield sprite(f"promotion_banner_{tier + 1}", 720, 140, ribbon(trim, field, tier))
        yield sprite(f"promotion_lining_{tier + 1}", 960, 600, lining(trim, field, light))
