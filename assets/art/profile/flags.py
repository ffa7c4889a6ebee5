"""The flags of the language list: a cloth in the language's colours, gently waved, with a gloss and a shadow."""

from draw import GOLD, circle, clipped, group, linear, metal, path, rect, shadow, sprite

WIDTH, HEIGHT = 200, 134


def cloth():
    """The waved outline of the flag, inside a 200 x 134 box."""
    return path("M8 14Q56 2 100 12T192 12V118Q144 128 100 120T8 122Z")


def horizontal(*colours):
    band = (HEIGHT - 16) / len(colours)
    return [rect(0, 6 + i * band, WIDTH, band + 1, colour) for i, colour in enumerate(colours)]


def vertical(*colours, shares=None):
    shares = shares or [1] * len(colours)
    total, x, bands = sum(shares), 8, []
    for colour, share in zip(colours, shares):
        width = (WIDTH - 16) * share / total
        bands.append(rect(x, 0, width + 1, HEIGHT, colour))
        x += width
    return bands


def cross(colour):
    return [rect(0, 0, WIDTH, HEIGHT, "#f6f4ee"), rect(84, 0, 32, HEIGHT, colour), rect(0, 51, WIDTH, 30, colour)]


def flag(name, body):
    sheen = linear("#ffffff55", "#ffffff00", "#0000002a", "#ffffff22", "#00000040", to=(1, 0.3))
    folds = linear("#00000000", "#00000030", "#00000000", "#00000026", "#00000000", to=(1, 0))
    waved = group(clipped(cloth(), body, rect(0, 0, WIDTH, HEIGHT, folds), rect(0, 0, WIDTH, HEIGHT, sheen)),
                  filter=shadow(3, 4, 0.5))
    edge = path("M8 14Q56 2 100 12T192 12V118Q144 128 100 120T8 122Z", "none", stroke="#ffffff55", stroke_width=2)
    return sprite(f"flag_{name}", WIDTH, HEIGHT, waved, edge)


def sprites():
    yield flag("english", cross("#c8243a"))
    yield flag("german", horizontal("#1b1b1f", "#d8353f", "#f2c230"))
    yield flag("spanish", horizontal("#c8243a", "#f2c230", "#f2c230", "#c8243a"))
    yield flag("french", vertical("#2a4fae", "#f6f4ee", "#d8353f"))
    yield flag("italian", vertical("#1f9a4a", "#f6f4ee", "#d8353f"))
    yield flag("portuguese", vertical("#1f7a3a", "#d8353f", shares=[2, 3])
               + [circle(84, 66, 22, metal(GOLD)), circle(84, 66, 13, "#f6f4ee"), circle(84, 66, 9, "#2a4fae")])
