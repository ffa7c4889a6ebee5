"""The painted backdrops of the room cards. The name goes over the top and the controls over the dark lower part."""

import random

import emblems
from cues import CUES, stick
from draw import (GOLD, blur, circle, clipped, darken, ellipse, glow, group, lighten, line, linear, metal, mirrored,
                  path, place, polar, radial, rect, shaded, shadow, sparkle, sprite, star, text)
from scenery import (HEIGHT, LAMPLIGHT, WIDTH, arch, birds, cloud, fern, festoon, fireflies, hills, mist, mountain,
                     neon, palm, pine, sky, skyline, stars, sun, water)


def ball(x, y, radius, colour):
    return [
        ellipse(x + 2, y + radius * 0.85, radius, radius * 0.35, "#00000060"),
        circle(x, y, radius,
               radial(lighten(colour, 0.6), (0.35, colour), darken(colour, 0.55), centre=(0.36, 0.3), radius=0.75)),
        circle(x - radius * 0.1, y - radius * 0.1, radius * 0.42, "#ffffff", opacity=0.92)]


def practice():
    bricks = "".join(f"M0 {y}H480" + "".join(f"M{x + y % 48 * 1.25} {y}v24" for x in range(0, 480, 60))
                     for y in range(0, 340, 24))
    rack = [(240, 322, "#2f6fe0"), (216, 322, "#e5484d"), (264, 322, "#8a3cd0"), (228, 334, "#ff8a2a"),
            (253, 334, "#23222e"), (240, 347, "#ffc92a")]
    cues = [
        place(x, 330, stick(CUES[number]), turn=-90, scale=0.17)
        for x, number in ((34, 301), (54, 106), (74, 1), (406, 103), (426, 2), (446, 301))]
    return [
        sky("#0d3038", "#1c5f5c"),
        line(bricks, "#06202a", 2, opacity=0.35),
        mirrored(rect(20, 176, 68, 8, "#7a4322", 3), about=240), cues,
        path("M126 296H354L520 480H-40Z", shaded("#7a4322")),
        path("M138 305H342L486 480H-6Z", radial("#2fd08a", "#0c6a46", centre=(0.5, 0.25), radius=0.7)),
        mirrored(ellipse(141, 306, 13, 6, "#0a0a12"), ellipse(76, 376, 15, 9, "#0a0a12"), about=240),
        path("M196 206H284L420 400H60Z", linear("#fff3b880", "#fff3b800"), filter=blur(8)),
        [ball(x, y, 12.5, c) for x, y, c in rack],
        ball(178, 396, 18, "#f4f0e4"),
        line("M196 384L228 357", "#ffffff", 2.5, stroke_dasharray="1 8"),
        glow(240, 208, 90, LAMPLIGHT, 0.8),
        line("M240 0V168", "#0a1a20", 3),
        circle(240, 206, 15, "#fffbe0"),
        path("M182 206Q190 166 240 162Q290 166 298 206Z", shaded("#1fa347")),
        rect(178, 202, 124, 7, metal(GOLD), 3)]


def arcade():
    grid = "".join(f"M{240 + i * 26} 350L{240 + i * 150} 560"
                   for i in range(-9, 10)) + "".join(f"M0 {350 + i * i * 4}H480" for i in range(8))
    slats = [rect(110, 262 + i * 17, 260, 3 + i * 1.6, "#a01f8a") for i in range(5)]
    return [
        sky("#16064a", "#5a12a0", "#e02f8a", horizon=350),
        stars(2),
        glow(240, 270, 230, "#ff5fa0", 0.6),
        clipped(circle(240, 268, 112, "#000"), circle(240, 268, 112, linear("#fff06a", "#ff7a3a", "#ff2f9a")), slats),
        mountain(30, 250, 130, 352, "#3a1080"),
        mountain(452, 236, 140, 352, "#3a1080"),
        rect(0, 350, WIDTH, 370, linear("#2a0a66", (0.4, "#10062e"))),
        line(grid, "#35e6ff", 2, opacity=0.75),
        neon("M0 350L480 351", "#35e6ff", 3),
        glow(240, 340, 100, "#35e6ff", 0.8),
        place(240, 326, emblems.eight_ball("#23203a", None), scale=0.72),
        neon("M86 168l-22 40h22l-14 36l42 -48h-24l16 -28Z", "#ffe14a", 3),
        star(398, 192, 30, "none", stroke="#35e6ff", stroke_width=4, filter=shadow(5, 0, 1, "#35e6ff"))]


def harbour():
    ink = "#241238"

    def boat(x, y, scale):
        return place(x, y, path("M-44 0H46L32 15H-32Z", ink), line("M0 0V-98", ink, 3),
                     path("M4 -94Q40 -50 40 -6H4Z", "#ffe6cf"), path("M-4 -80Q-22 -36 -38 -6H-4Z", "#f0a890"),
                     scale=scale)

    tower = "M-24 0L-14 -140H14L24 0Z"
    lighthouse = [
        path("M0 -154L-330 -200V-120Z", linear("#fff3b800", "#fff3b8a0", to=(1, 0))),
        path(tower, "#ffe6d8"),
        clipped(path(tower, "#000"), [rect(-30, y, 60, 24, "#d8353f") for y in (-120, -72, -24)],
                rect(4, -140, 30, 140, "#24123860")),
        glow(0, -154, 50, LAMPLIGHT),
        rect(-11, -166, 22, 24, "#fffbe0"),
        rect(-20, -144, 40, 7, ink),
        path("M-18 -165L0 -184L18 -165Z", ink)]
    return [
        sky("#4a1f6e", "#b8427a", "#ff8a5c", "#ffd08a", horizon=350),
        sun(170, 306, 54, "#fff0c8", "#ffb86a"),
        cloud(90, 214, 1.1, "#ffb0a0"),
        cloud(300, 170, 0.8, "#ff9aa8"),
        skyline(5, 350, 14, 62, "#8a3f72", [LAMPLIGHT], 0.15),
        water(350, "#d0607a", "#2a1a52", "#ffe6b0", 170),
        place(394, 356, lighthouse),
        path("M300 392L338 356L380 346L440 350L480 334V420H310Z", ink),
        boat(96, 384, 1.05),
        boat(256, 364, 0.55),
        birds(ink, (220, 226, 1.2), (250, 244, 0.9), (60, 160, 1))]


def rooftop():

    def bulb(x, y):
        return [glow(x, y + 6, 17, LAMPLIGHT), circle(x, y + 6, 4, "#fffbe0")]

    rail = "M0 404H480M0 428H480" + "".join(f"M{x} 404v60" for x in range(10, 480, 46))
    return [
        sky("#150a52", "#3a2cc0", "#2fb8f0"),
        stars(6),
        sun(360, 208, 44, "#e6f4ff", "#8ad0ff"),
        skyline(3, 400, 110, 200, "#3550c0"),
        mist(370, "#ff5fd0", 0.55),
        skyline(12, 420, 70, 190, "#141650", ["#5ff0ff", "#ff8ae0", LAMPLIGHT]),
        rect(52, 238, 116, 128, "#0c0c30", 14),
        line("M76 366v50M144 366v50", "#0c0c30", 7),
        neon("M78 268H142L110 306ZM110 306V344M92 346H128", "#ff4fc0"),
        neon("M112 286L134 252", "#7aff8a", 3),
        circle(366, 330, 52, "#0c0c30"),
        line("M366 380v36", "#0c0c30", 7),
        neon("M326 330a40 40 0 1 0 80 0a40 40 0 1 0 -80 0M366 327a10 10 0 1 1 .1 0a12 12 0 1 1 -.1 0", "#35e6ff", 3),
        line(rail, "#080a24", 5),
        festoon(140, 36, 10, bulb)]


def desert():
    wall = "#6e2438"

    def tower(x, width, top):
        dome = path("M-.5 0C-.85 -.55 -.2 -.75 0 -1.15C.2 -.75 .85 -.55 .5 0Z",
                    linear("#ffe28a", "#e0861c", "#a84a1c", to=(1, 0.4)))
        return [
            rect(x - width / 2, top, width, 400 - top, linear("#a8443e", wall, to=(1, 0))),
            place(x, top, dome, scale=width * 0.92),
            line(f"M{x} {top - width}v-16", GOLD[1], 2.5),
            rect(x - width / 2 - 4, top - 2, width + 8, 7, "#4a1630", 2),
            arch(x, top + 42, min(18, width * 0.4), 26, LAMPLIGHT)]

    palace = [
        rect(110, 322, 260, 80, wall),
        mirrored(tower(104, 24, 238), tower(168, 46, 292), [arch(x, 384, 15, 32, "#ffb85a") for x in (132, 168)],
                 about=240),
        tower(240, 88, 266),
        glow(240, 366, 60, LAMPLIGHT, 0.7),
        arch(240, 392, 40, 66, LAMPLIGHT)]
    return [
        sky("#8f2a3a", "#e8662f", "#ffc45c", "#ffe9a8"),
        sun(338, 232, 62, "#fff4d0", "#ffd27a"),
        cloud(80, 190, 1, "#ffc08a"),
        hills(2, 340, 26, "#e08a44"), palace,
        hills(7, 394, 12, linear("#c8642f", (0.3, "#5c1c30"))),
        hills(4, 436, 22, "#4a1630"),
        palm(22, 440, 1.2, "#2f0f28"),
        palm(462, 446, 1.05, "#2f0f28", flip=True)]


def alpine():
    dice = random.Random(1)
    aurora = [
        path("M-40 220C80 110 180 230 300 130S460 130 520 70V-10C400 60 330 30 240 80S60 40 -40 120Z",
             linear("#3affb000", "#3affb0b0"), filter=blur(12))]
    lodge = [
        glow(0, -20, 130, "#ffb85a", 0.55),
        rect(30, -104, 16, 50, "#3a2430"),
        path("M-66 0V-44L0 -102L66 -44V0Z", "#6e3a26"),
        line("M-66 -12H66M-66 -26H66M-66 -40H66", "#4a2418", 2),
        line("M-84 -34L0 -108L84 -34", "#f4f9ff", 13),
        mirrored(rect(-52, -36, 26, 22, LAMPLIGHT, 2), path("M-3 -82V-52H-36Z", LAMPLIGHT)),
        arch(0, 0, 24, 38, "#ffb85a")]
    return [
        sky("#071a44", "#124a80", "#4aa0c8"),
        stars(9), aurora,
        mountain(70, 214, 190, 410, "#5a86c0", "#e6f2ff"),
        mountain(420, 200, 190, 410, "#5a86c0", "#e6f2ff"),
        mountain(246, 164, 220, 420, "#4a70b0", "#ffffff"),
        mist(380, "#bfe0ff", 0.6), [pine(x, 398, dice.uniform(0.4, 0.7), "#1f4478") for x in range(0, 490, 22)],
        hills(3, 396, 8, linear("#cfe4ff", (0.35, "#3a5a9c"))),
        place(250, 408, lodge),
        [pine(x, 446, size, "#0c2048") for x, size in ((24, 1.7), (84, 1.1), (410, 1.2), (462, 1.8))],
        [
            circle(dice.uniform(0, WIDTH), dice.uniform(120, 460), dice.uniform(1, 2.4), "#ffffff", opacity=0.7)
            for _ in range(70)]]


def garden():
    ink, dice = "#23102e", random.Random(4)

    def lantern(x, y):
        return [
            glow(x, y + 24, 44, "#ff9a4a", 0.75),
            ellipse(x, y + 24, 17, 20, radial("#ffe9a8", "#f0452f", radius=0.6)),
            rect(x - 8, y + 1, 16, 5, ink),
            rect(x - 8, y + 42, 16, 5, ink),
            line(f"M{x} {y + 47}v12", "#ffc940", 2.5)]

    storey = [
        rect(-40, -34, 80, 36, "#8a2438"), [rect(x, -24, 13, 20, LAMPLIGHT) for x in (-29, -6.5, 16)],
        path("M-74 -42Q-40 -36 -26 -58H26Q40 -36 74 -42Q62 -26 40 -28H-40Q-62 -26 -74 -42Z", ink)]
    pagoda = [[place(0, -y, storey, scale=size) for y, size in ((0, 1.1), (58, 0.92), (106, 0.74))],
              line("M0 -146V-176", ink, 4)]
    blossom = [
        circle(dice.gauss(56, 44), dice.gauss(272, 22), dice.uniform(6, 14),
               dice.choice(("#ff9ac8", "#ffc2dc", "#e86aa8")), opacity=0.9) for _ in range(90)]
    return [
        sky("#2a1458", "#7a2f8a", "#f0709a", "#ffc0a0", horizon=390),
        stars(4, 30),
        sun(210, 268, 66, "#fff0e0", "#ffb0c0"),
        mountain(200, 276, 210, 390, "#9a4f98", "#ffe0ea"),
        mist(372, "#ffc0c8", 0.5),
        water(386, "#a8508f", "#2a1448", "#ffd8d0", 210),
        place(366, 384, pagoda),
        path("M270 400Q300 376 360 380H480V420H280Z", ink),
        line("M80 410Q180 350 290 398", "#c8303f", 9),
        line("M84 390Q180 330 288 378M110 376v18M150 362v18M196 359v18M244 364v18", "#e5484d", 4),
        path("M-10 440L14 350Q10 300 50 270Q30 310 36 330Q60 300 96 290Q50 326 40 370L100 410V440Z", ink), blossom,
        festoon(128, 22, 5, lantern)]


def casino():
    stone = "#f4d9a8"
    beams = [
        place(x, 400, path("M-6 0L-46 -400H46L6 0Z", linear("#ffe9a800", "#ffe9a870")), turn=turn)
        for x, turn in ((70, -12), (130, 16), (410, 12), (350, -16))]
    bursts = [[[
        line(f"M{x} {y}L{'%.0f %.0f' % polar(size, turn, x, y)}", colour, 2,
             stroke_dasharray=f"0 {size * 0.4} {size * 0.4} 5 1") for turn in range(0, 360, 20)],
               glow(x, y, size, colour, 0.4)]
              for x, y, size, colour in ((68, 190, 46, "#ff7ad9"), (416, 178, 40, "#7ae0ff"))]
    half = [
        rect(-196, -92, 196, 92, "#a8683f"), [arch(x, -18, 20, 52, LAMPLIGHT) for x in (-172, -138)],
        rect(-202, -100, 202, 10, stone),
        path("M-190 -100Q-186 -140 -155 -142Q-124 -140 -120 -100Z", "#2f8f86"),
        rect(-108, -116, 109, 116, linear("#ffb85a", "#fff0c0")),
        [
            rect(x - 7, -112, 14, 108, linear("#fff6e0", "#b8824a", to=(1, 0)), stroke="#8a5230", stroke_width=1)
            for x in (-98, -64, -30)]]
    hall = [
        path("M-70 -140C-70 -226 70 -226 70 -140Z", metal(GOLD)),
        line("M0 -204V-224", GOLD[1], 4),
        star(0, -228, 12, GOLD[0]),
        mirrored(half),
        path("M-122 -112L0 -164L122 -112Z", "#8a2438", stroke=stone, stroke_width=8),
        path("M0 -148L12 -133L0 -118L-12 -133Z", GOLD[1]),
        arch(0, 0, 34, 70, "#7a2a2a"),
        rect(-210, -4, 420, 10, stone),
        path("M-20 0H20L80 130H-80Z", "#d0243c")]
    return [
        sky("#1a0828", "#5a1240", "#b02f48"),
        stars(10), beams, bursts,
        glow(240, 340, 260, "#ffb85a", 0.5),
        rect(0, 396, WIDTH, 324, "#3a1230"),
        place(240, 396, hall),
        palm(6, 440, 1.1, "#180820"),
        palm(474, 440, 1.1, "#180820", flip=True)]


def dragon_peaks():
    ink = "#220a24"
    wing = path("M0 0L-26 -62L-8 -92L-112 -66Q-84 -58 -84 -36Q-60 -42 -54 -16Q-36 -22 -26 6Z", ink)
    dragon = [
        place(8, 0, wing, turn=44, scale=0.8), wing,
        path("M92 -2Q150 -8 196 34Q170 30 176 52Q140 20 92 4Z", linear("#fff3b8", "#ff7a2a", to=(1, 0)),
             filter=shadow(7, 0, 1, "#ff7a2a")),
        path(
            "M-140 20l20 -10l-2 10C-80 44 -60 -4 -10 -8C24 -10 34 -30 56 -24L46 -42L68 -24L94 -12L74 -6L90 6L60 -4C44 0 40 18 10 22L16 38L-4 24L-26 24L-34 42L-42 26C-70 40 -92 46 -120 28l-2 8Z",
            ink)]
    keep = [
        rect(-34, -40, 68, 60, ink),
        [[
            rect(x - 9, -h, 18, h, ink),
            path(f"M{x - 13} {-h}l13 -30l13 30Z", ink),
            rect(x - 2.5, 10 - h, 5, 10, LAMPLIGHT)] for x, h in ((-34, 56), (0, 80), (34, 50))]]
    return [
        sky("#2a0a34", "#9a1f3c", "#ff7a2f", "#ffd06a"),
        sun(210, 280, 84, "#ffe9b0", "#ffa04a"),
        cloud(400, 220, 1.2, "#ff8a6a"),
        mountain(70, 286, 170, 440, "#9a3448"),
        mountain(270, 326, 180, 450, "#86293f"),
        rect(0, 438, WIDTH, 282, "#86293f"),
        mist(420, "#ff9a5a"),
        mountain(404, 340, 220, 580, "#3a1230"),
        place(404, 366, keep),
        mountain(30, 360, 230, 580, "#3a1230"),
        place(196, 290, dragon, turn=-8),
        fireflies(1, "#ffb04a", 26, 200, 470)]


def dinosaur_valley():
    ink = "#0c2a26"
    giant = path(
        "M-130 -14C-80 -14 -62 -66 -10 -68C30 -70 40 -90 46 -140C48 -164 66 -168 80 -160Q94 -150 70 -146C66 -110 68 -66 44 -38L46 6H30L24 -26H14L10 6H-4L-6 -26H-22L-24 6H-40L-44 -28C-70 -10 -100 -6 -130 -14Z",
        ink)
    flier = path("M0 0L-22 -14L-52 2L-20 -2L-4 8L0 16L6 8L22 -2L54 0L24 -14L8 -4L18 -14L4 -10L-4 -16Z", ink)
    smoke = [circle(344 + i * 11, 226 - i * 17, 12 + i * 5, "#5a5a58", opacity=0.5 - i * 0.06) for i in range(7)]
    return [
        sky("#0c4a52", "#3aa07a", "#e8e07a", "#ffd07a"),
        sun(130, 270, 50, "#fffbd8"),
        group(smoke, filter=blur(4)),
        path("M170 410L318 240H362L520 410Z", linear("#5a5a54", "#4a8a62")),
        glow(340, 240, 70, "#ff6a2a"),
        path("M318 240H362L374 274L358 262L352 316L338 266L318 290L324 258Z", linear("#ffe14a", "#f0451c")),
        hills(5, 366, 18, "#3f8f62"), [palm(x, 386, 0.45, "#2a7052") for x in (20, 60, 300, 420)],
        mist(390, "#e8f0a0", 0.45),
        hills(8, 408, 8, "#17503c"),
        place(190, 404, giant),
        place(340, 412, giant, scale=0.42, flip=True),
        place(420, 300, flier, scale=0.7, turn=-12),
        place(60, 226, flier, scale=0.55, turn=10),
        fern(-8, 470, 1.3, "#08201e"),
        fern(488, 470, 1.3, "#08201e", flip=True)]


def swamp():
    ink, dice = "#0c0f22", random.Random(2)
    trunk = "M-30 70Q10 30 14 -60Q14 -150 -14 -400H40Q22 -260 48 -206Q90 -230 150 -226Q90 -212 52 -176Q46 -60 62 0Q76 40 116 70Q70 56 52 34L48 72L26 40Z"
    moss = [line(f"M{x} {-222 + dice.randrange(8)}v{dice.randrange(24, 80)}", "#2a6a4a", 3) for x in range(70, 146, 9)]

    def toadstool(x, y, scale, colour):
        return place(x, y, glow(0, -26, 60, colour, 0.7), path("M-5 0L-4 -26H4L7 0Z", "#e6f4e0"),
                     path("M-26 -22C-24 -52 24 -52 26 -22Z", shaded(colour)),
                     [circle(dx, dy, 3, "#ffffff") for dx, dy in ((-12, -29), (2, -37), (13, -28))], scale=scale)

    return [
        sky("#1a0c3a", "#3a2a72", "#2f9a7a", "#a8f08a", horizon=390),
        stars(3, 30),
        sun(240, 280, 70, "#eaffd0", "#9aff9a"),
        [place(x, 350, path(trunk, "#2a6a6a"), scale=0.42, flip=x > 240, opacity=0.6) for x in (90, 150, 340, 400)],
        water(372, "#3aa86a", "#10203a", "#eaffb0", 240),
        mist(372, "#c8ffb0", 0.5),
        mirrored(place(0, 380, moss, path(trunk, ink)), about=240),
        ellipse(240, 408, 86, 14, ink),
        place(240, 338, emblems.cobra("#1c3a3a", "#9ae04a"), scale=0.76),
        toadstool(92, 430, 1.1, "#ff5fd0"),
        toadstool(128, 436, 0.65, "#ff5fd0"),
        toadstool(388, 432, 1, "#5fe0ff"),
        fireflies(5, "#d8ff7a", 26, 200, 450)]


def backdrop(name, scene, atlas=None):
    shade = linear("#0b122880", (0.2, "#0b122800"), (0.55, "#0b122800"), (0.66, "#0b1228c0"), (0.76, "#0b1228fa"),
                   "#0b1228")
    return sprite(name, WIDTH, HEIGHT,
                  clipped(rect(0, 0, WIDTH, HEIGHT, "#000", 30), scene(), rect(0, 0, WIDTH, HEIGHT, shade)),
                  atlas=atlas)


def logo(title, cue, colour):
    tail = path("M-180 176H-232L-214 208L-232 240H-170Z", darken(colour, 0.35), stroke=GOLD[2], stroke_width=3)
    band = path("M-192 156Q0 140 192 156V230Q0 214 -192 230Z", shaded(colour, 0.2), stroke=metal(GOLD), stroke_width=5,
                filter=shadow(4, 4))
    return place(240, 0, glow(0, 96, 96, cue.accent, 0.8),
                 place(0, 86, cue.emblem(cue.main, cue.accent), scale=0.8, filter=shadow(3, 3)), mirrored(tail), band,
                 text(0, 210, title, 66, linear("#ffffff", GOLD[1]), letter_spacing=5, filter=shadow(1, 3, 0.7)),
                 sparkle(-176, 152, 14))


def sprites():
    rooms = {
        "practice": practice,
        "arcade": arcade,
        5: harbour,
        6: rooftop,
        7: desert,
        8: alpine,
        9: garden,
        10: casino}
    for name, scene in rooms.items():
        yield backdrop(f"room_{name}", scene)
    seasons = [("THESSAMIR", dragon_peaks, 404, "#a01c2c"), ("KORVANTH", dinosaur_valley, 605, "#1c7a4a"),
               ("MURROWIN", swamp, 7, "#5a2a9a")]
    for number, (title, scene, mascot, colour) in enumerate(seasons, 1):
        yield backdrop(f"season_bg_{number}", scene, "SeasonRoomAtlas7")
        yield sprite(f"season_logo_{number}", 480, 260, logo(title, CUES[mascot], colour), atlas="SeasonRoomAtlas7")
