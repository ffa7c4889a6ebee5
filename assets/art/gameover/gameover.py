"""The result of a match: the verdict ribbons, the pot's chest and the coin that flies from it."""

from draw import (blur, circle, ellipse, group, line, linear, mirrored, path, radial, rays, rect, shadow, sprite, star)

GOLD = ("#fff2b0", "#ffc940", "#e8900f")
WIN = ("#3ad06a", "#1fa347", "#0d6a2a")
LOSE = ("#6d7fae", "#3b4c7e", "#1d2850")


def ribbon(name, tones):
    """A banner with folded tails, 1000 wide, for a verdict written over it."""
    tail = path("M0 60h110l-30 60 30 60H0l40-60z", linear(tones[1], tones[2]))
    fold = path("M110 180l60 26v-46z", tones[2])
    body = rect(150, 30, 700, 160, linear(*tones), radius=18, stroke="#ffffff55", stroke_width=4)
    shine = rect(170, 44, 660, 40, "#ffffff30", radius=14)
    return sprite(name, 1000, 240, group(tail, fold, mirrored(group(tail, fold), about=500), body, shine,
                                         filter=shadow(6, 8, 0.55)))


def chest():
    """An open chest heaped with coins: what the prize pot holds."""
    heap = group(*(circle(x, y, 26, linear(*GOLD), stroke="#a35f06", stroke_width=3)
                   for x, y in ((78, 92), (112, 78), (146, 88), (180, 80), (96, 64), (160, 60), (128, 50))))
    box = group(rect(40, 100, 176, 96, linear("#9a5a2a", "#5a2c14"), radius=12, stroke="#2e1608", stroke_width=5),
                rect(40, 128, 176, 16, linear(*GOLD)),
                rect(114, 120, 28, 40, linear(*GOLD), radius=6, stroke="#a35f06", stroke_width=3))
    sparkles = group(star(58, 46, 12, "#fffbe6"), star(204, 40, 9, "#fffbe6"))
    return sprite("gameover_chest", 256, 224, group(heap, box, sparkles, filter=shadow(4, 6)))


def coin():
    """One coin turned a little to the light, for the flight from the pot."""
    return sprite("gameover_coin", 96, 96, group(
        ellipse(48, 50, 40, 44, linear("#e8900f", "#a35f06")),
        ellipse(48, 46, 40, 44, linear(*GOLD), stroke="#c47a0a", stroke_width=4),
        ellipse(48, 46, 26, 30, "none", stroke="#fff2b0", stroke_width=4),
        path("M40 30h16v32H40z", "#e8900f"),
        ellipse(36, 30, 10, 6, "#ffffffa0", filter=blur(2))))


def glint():
    return sprite("gameover_glint", 256, 256, group(rays(128, 128, 124, "#ffffff", count=10, opacity=0.6),
                                                    circle(128, 128, 40, radial("#ffffff", "#ffffff00"))))


def sprites():
    yield ribbon("gameover_ribbon_win", WIN)
    yield ribbon("gameover_ribbon_lose", LOSE)
    yield chest()
    yield coin()
    yield glint()
