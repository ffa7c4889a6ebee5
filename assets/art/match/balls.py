"""The faces of the balls, their shadows, and the pictures of the shot controls.

A face is one half of the sphere seen straight on and unlit; the ball shader wraps it over both halves.
"""

from draw import around, blur, circle, ellipse, line, linear, path, place, radial, rect, sprite, text

IVORY = "#fbf7ea"
COLOURS = ("#ffc20e", "#1d5be0", "#e8232a", "#7a35c9", "#ff7a14", "#0e9a4a", "#93202a", "#17171d")


def face(number):
    if number == 0:
        # The spots let the player see the cue ball's spin.
        spots = circle(0, 0, 8, "#d8353f") + around(4, ellipse(0, -64, 8, 0.9, "#d8353f"))
        return [rect(0, 0, 128, 128, IVORY), place(64, 64, spots)]
    colour = COLOURS[(number - 1) % 8]
    ground = [rect(0, 0, 128, 128, IVORY), rect(0, 24, 128, 80, colour)] if number > 8 else rect(0, 0, 128, 128, colour)
    size = 52 if number < 10 else 43
    underline = rect(54, 87, 20, 3.5, "#14141a") if number in (6, 9) else ""
    digits = text(64, 64 + size * 0.35, number, size, "#14141a", "Lato", stroke="#14141a", stroke_width=1,
                  letter_spacing=-2 if number > 9 else None)
    return [ground, circle(64, 64, 32, IVORY), digits, underline]


def hand():
    """An open glove that reaches in from the lower right."""
    fingers = (("M62 74L30 46", 17), ("M72 64L48 22", 17), ("M84 62L74 18", 17), ("M95 68L99 32", 15), ("M70 100L32 88", 18))
    palm = "M56 74Q74 50 102 62Q112 86 108 104L84 120Q58 108 56 74Z"
    ink, glove = "#1b2545", linear("#ffffff", "#cfdaf2", between=(40, 20, 110, 125))
    return [
        [line(outline, ink, width + 6) for outline, width in fingers], path(palm, ink, stroke=ink, stroke_width=6),
        [line(outline, glove, width) for outline, width in fingers], path(palm, glove),
        line("M59 60L66 68M75 52L78 62M90 54V63", "#8fa0c8", 2.5),
        line("M74 80L84 96M84 75L91 92M94 74L98 88", "#a9b8da", 2.5),
        line("M84 124L113 105", ink, 19), line("M84 124L113 105", "#ffc940", 13)]


def spin_ball():
    """The large cue ball of the spin dialog; the dashed circle is as far as the dot goes."""
    guides = line("M-160 0H160M0 -160V160", "#1b2545", 1.2, opacity=0.22)
    reach = circle(0, 0, 140, stroke="#1b2545", stroke_width=1.5, stroke_dasharray="5 7", opacity=0.3)
    return [
        circle(0, 0, 186, stroke="#6f9bff", stroke_width=6, opacity=0.6, filter=blur(5)),
        circle(0, 0, 184, "#141f3c", stroke="#5872b8", stroke_width=2.5),
        circle(0, 0, 175, radial("#ffffff", (0.45, IVORY), (0.8, "#cfc9b8"), "#8c8a8c", centre=(0.4, 0.34), radius=0.72)),
        place(-66, -92, ellipse(0, 0, 42, 24, "#ffffff", filter=blur(7)), turn=-35), guides, reach]


def sprites():
    for number in range(16):
        yield sprite(f"ball_face_{number}", 128, 128, face(number))
    yield sprite("ball_occlusion", 96, 96, circle(48, 48, 48, radial((0.55, "#000000a0"), (0.78, "#00000038"), "#00000000")))
    yield sprite("ball_shadow", 128, 128, ellipse(64, 64, 33, 29, "#000000", opacity=0.42, filter=blur(5)))
    yield sprite("table_hand", 140, 140, hand())
    yield sprite("power_chevrons", 44, 44, path("M0 4L22 20L44 4V20L22 36L0 20Z", "#ffffff"))
    yield sprite("table_spin_ball", 600, 600, spin_ball(), view=(-200, -200, 400, 400))
