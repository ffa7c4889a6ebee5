"""The pictures of quick chat: a head and a mood each, drawn about the origin."""

from draw import (circle, clipped, darken, ellipse, lighten, line, linear, mirrored, path, place, radial, rect, shaded,
                  sparkle, sprite)

INK = "#3a1c08"
MOUTH = "#6b1424"
TONGUE = "#ff6f83"
WATER = "#4fc3ff"
IVORY = "#fff6e0"
YELLOW = "#ffc940"
HEART = "M0 15C-26 -2 -14 -22 0 -8C14 -22 26 -2 0 15Z"
DROP = "M0 -13C12 4 9 12 0 12C-9 12 -12 4 0 -13Z"


def solid(outline, colour):
    return path(outline, shaded(colour, 0.2), stroke=darken(colour, 0.5), stroke_width=3)


def face(colour):
    skin = radial(lighten(colour, 0.45), (0.6, colour), darken(colour, 0.18), centre=(0.42, 0.3), radius=0.8)
    return circle(0, 0, 66, skin, stroke=darken(colour, 0.5), stroke_width=3)


def eye(x, size=13, look=(0, 0), pupil=7):
    return [ellipse(x, -14, size, size * 1.15, "#ffffff", stroke=INK, stroke_width=2.5),
            circle(x + look[0], -14 + look[1], pupil, INK), circle(x + look[0] - 2, -17 + look[1], 2, "#ffffff")]


def mouth(outline, *inside):
    return [path(outline, MOUTH), clipped(path(outline), *inside), path(outline, stroke=INK, stroke_width=3)]


def grin():
    return mouth("M-38 12Q0 20 38 12Q32 52 0 52Q-32 52 -38 12Z", rect(-40, 8, 80, 16, "#ffffff"), ellipse(0, 52, 20, 15, TONGUE))


def stroke(outline):
    return line(outline, INK, 5.5)


MOODS = {
    "laugh": lambda: [mirrored(stroke("M-38 -12Q-25 -30 -12 -12"), place(-54, 6, solid(DROP, WATER), turn=40)), grin()],
    "happy": lambda: [mirrored(eye(-24), ellipse(-46, 8, 9, 6, "#ff7a7a80")), grin()],
    "shock": lambda: [mirrored(eye(-24, 15, pupil=4), stroke("M-38 -40Q-26 -48 -14 -42")),
                      mouth("M0 16C22 16 22 54 0 54C-22 54 -22 16 0 16Z", ellipse(0, 56, 14, 10, TONGUE))],
    "cry": lambda: [mirrored(rect(-36, -10, 17, 66, linear(WATER, "#bfeaff"), 8), stroke("M-40 -12Q-27 -4 -14 -14"),
                             stroke("M-40 -28Q-26 -28 -14 -38")),
                    mouth("M-17 44Q-17 18 0 18Q17 18 17 44Q0 38 -17 44Z", rect(-20, 16, 40, 8, "#ffffff"))],
    "angry": lambda: [mirrored(eye(-24, 12, (3, 3), 6), line("M-42 -34L-9 -19", INK, 9)),
                      mouth("M-30 42Q-28 18 0 18Q28 18 30 42Q0 36 -30 42Z", rect(-32, 16, 64, 30, "#ffffff"),
                            line("M-30 30H30M-14 18V40M0 18V40M14 18V40", INK, 2))],
    "confused": lambda: [eye(-24, 11, (3, -4), 6), eye(24, 15, (4, -6)), stroke("M-38 -32L-14 -34M10 -42Q26 -52 40 -40"),
                         stroke("M-22 36Q-10 24 0 32T24 28")],
    "cool": lambda: [line("M-60 -26H60", "#14101f", 7),
                     mirrored(path("M-52 -28H-6Q-4 4 -28 4Q-54 4 -52 -28Z", linear("#3d5185", "#070b18"), stroke="#14101f", stroke_width=4)),
                     line("M-42 -10L-32 -21M16 -10L26 -21", "#ffffff99", 4), stroke("M-22 30Q6 46 30 22")],
    "love": lambda: [mirrored(place(-26, -14, solid(HEART, "#ff3b5c"), scale=1.25, turn=-10)),
                     mouth("M-26 22Q0 28 26 22Q20 48 0 48Q-20 48 -26 22Z", ellipse(0, 48, 15, 11, TONGUE))],
    "sleepy": lambda: [mirrored(stroke("M-38 -14Q-25 -2 -12 -14")), ellipse(0, 34, 9, 11, MOUTH),
                       line("M38 -52h16l-16 18h16M60 -74h12l-12 13h12", "#ffffff", 5)],
    "bored": lambda: [mirrored(eye(-24, 12, (0, 4), 6), path("M-38 -15A14 16 0 0 1 -10 -15Z", INK)), stroke("M-18 34H20")],
    "calm": lambda: [mirrored(eye(-24)), stroke("M-24 28Q0 44 24 28")],
    "goofy": lambda: [eye(-24, 15, (4, 4)), stroke("M12 -12Q25 -26 38 -12"), solid("M-4 32Q-4 60 11 58Q26 56 22 26Z", TONGUE),
                      stroke("M-30 22Q0 42 32 20")],
}


def thumbs_up():
    fingers = [rect(-2, y, 60 - i * 4, 21, shaded(YELLOW, 0.2), 10.5, stroke=darken(YELLOW, 0.5), stroke_width=3)
               for i, y in enumerate(range(-20, 60, 20))]
    return [solid("M-40 -10C-18 -22 -14 -44 -10 -66C14 -76 24 -48 12 -20L30 -18V60H-10Q-26 60 -40 52Z", YELLOW), fingers,
            solid("M-68 -16H-38V60H-68Z", "#2f57bb"), circle(-53, 44, 5, IVORY), sparkle(48, -52, 16)]


def nostrils():
    return mirrored(ellipse(-7, 5, 2.5, 3.5, INK))


def dragon(colour, accent):
    return [mirrored(solid("M-52 -20L-86 -30L-74 -8L-88 8L-70 16L-76 36L-48 30Z", accent),
                     solid("M-48 -42Q-66 -62 -54 -86Q-42 -64 -24 -58Z", IVORY)),
            solid("M-14 -60L0 -84L14 -60Z", accent), face(colour), nostrils()]


def dinosaur(colour, behind, front=()):
    spots = [ellipse(x, y, 6, 4, darken(colour, 0.22)) for x, y in ((-14, -55), (2, -59), (16, -54))]
    return [behind, face(colour), spots, front, nostrils()]


def spikes(outline, colour, turns):
    return [place(0, 0, solid(outline, colour), turn=turn) for turn in turns]


HEADS = {
    "yellow": lambda: face(YELLOW),
    "red": lambda: face("#ff6a45"),
    "moss": lambda: dragon("#6fc04f", "#2f7d3a"),
    "frost": lambda: dragon("#8fd6ff", "#3f8fe0"),
    "storm": lambda: dragon("#9688ff", YELLOW),
    "ember": lambda: dragon("#ff6a45", "#ffb02e"),
    "sun": lambda: dragon("#ffe9b0", "#ff8a2a"),
    "dilophosaurus": lambda: dinosaur("#6fcf6a", spikes("M0 0L-22 -86Q0 -74 22 -86Z", "#ffb02e", range(-135, 136, 30))),
    "triceratops": lambda: dinosaur("#63c4b4", spikes("M0 0L-20 -74Q0 -100 20 -74Z", "#ff8a5a", range(-90, 91, 30)),
                                    mirrored(solid("M-44 -42Q-54 -62 -46 -80Q-36 -62 -26 -52Z", IVORY))),
    "velociraptor": lambda: dinosaur("#f0a050", spikes("M-10 -56Q-10 -80 4 -88Q14 -72 10 -56Z", "#3f7fe0", range(-36, 37, 18))),
    "mosasaurus": lambda: dinosaur("#58aef0", [mirrored(solid("M-56 6Q-88 14 -86 48Q-60 50 -44 38Z", "#2f77c8")),
                                               solid("M-18 -60Q-4 -88 20 -86Q12 -72 18 -60Z", "#2f77c8")]),
    "rex": lambda: dinosaur("#c8845a", spikes("M-12 -60L0 -82L12 -60Z", "#7a3a2a", range(-60, 61, 24))),
}

# By the number that travels in the match messages.
EMOJI = {
    2: "yellow laugh", 3: "yellow shock", 4: "yellow cry", 5: "red angry", 6: "yellow confused", 7: "yellow cool",
    8: "yellow love", 18: "sun laugh", 19: "sun angry", 20: "sun shock", 21: "sun love", 22: "sun sleepy",
    23: "moss angry", 24: "frost laugh", 25: "storm calm", 26: "storm cry", 27: "storm shock", 28: "ember confused",
    29: "ember goofy", 30: "ember angry", 31: "storm laugh", 32: "dilophosaurus angry", 33: "mosasaurus angry",
    34: "rex angry", 35: "triceratops bored", 36: "velociraptor bored", 37: "rex laugh", 38: "mosasaurus happy",
    39: "triceratops happy", 40: "velociraptor shock", 41: "mosasaurus goofy", 42: "rex cool", 43: "velociraptor cool",
}


def sprites():
    plain, crested = (-76, -76, 152, 152), (-92, -96, 184, 184)
    yield sprite("emoji_1", 192, 192, thumbs_up(), view=plain)
    for number, look in EMOJI.items():
        head, mood = look.split()
        yield sprite(f"emoji_{number}", 192, 192, HEADS[head](), MOODS[mood](), view=plain if number < 9 else crested)
