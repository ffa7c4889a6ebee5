"""The creatures and objects that stand for the cues. Each fills about -100 to 100 and takes a main and an accent colour."""

from draw import (GOLD, SILVER, around, circle, clipped, darken, ellipse, glow, group, lighten, line, linear, metal,
                  mirrored, path, place, polar, radial, rect, shaded, sparkle, star, text)
from treasure import gem

INK = "#14101f"
IVORY = "#fff6e0"


def body(outline, colour):
    return path(outline, shaded(colour, 0.24), stroke=darken(colour, 0.6), stroke_width=3)


def blob(x, y, rx, ry, colour):
    return ellipse(x, y, rx, ry, radial(lighten(colour), colour, darken(colour), centre=(0.38, 0.3), radius=0.8),
                   stroke=darken(colour, 0.6), stroke_width=3)


def limb(outline, colour, width):
    return line(outline, darken(colour, 0.6), width + 6) + line(outline, colour, width)


def plate(outline, tones):
    return path(outline, metal(tones), stroke=darken(tones[2], 0.5), stroke_width=3)


def fierce_eye(x, y, colour="#ffe14a", scale=1, flip=False):
    return place(x, y, path("M-11 -7L11 2Q-6 13 -11 -7Z", colour, stroke=INK, stroke_width=2.5),
                 ellipse(-2, 1, 1.8, 4.5, INK), scale=scale, flip=flip)


def teeth(x, y, count, step, length, slope=0):
    return [
        path(f"M{x + i * step} {y + i * slope}l{step / 2} {length}l{step / 2} {slope - length}Z", IVORY)
        for i in range(count)]


def tongue(x, y, turn=0):
    return place(x, y, line("M0 0V16l-6 9M0 16l6 9", "#ff3b5c", 3.5), turn=turn)


def viper(main, accent):
    coil = "M-78 70C-30 96 72 84 62 44C54 10 -50 42 -58 -6C-62 -44 -24 -60 14 -56"
    return [
        limb(coil, main, 28),
        line(coil, accent, 11, stroke_dasharray="2 22"),
        tongue(78, -44, -75),
        body("M0 -74C30 -92 66 -72 84 -48C62 -28 24 -24 0 -40Z", main),
        fierce_eye(44, -60),
        line("M80 -46Q50 -38 26 -44", INK, 2.5)]


def cobra(main, accent):
    hood = "M0 -92C56 -92 86 -36 54 6C38 28 24 40 22 70H-22C-24 40 -38 28 -54 6C-86 -36 -56 -92 0 -92Z"
    return [
        blob(0, 78, 76, 18, main),
        blob(0, 60, 54, 16, main),
        body(hood, main),
        mirrored(line("M-40 -58Q-60 -28 -36 2", accent, 7)),
        path("M-22 -40H22L14 68H-14Z", shaded(accent)),
        line("".join(f"M-16 {y}H16" for y in range(0, 66, 13)), darken(accent, 0.4), 2.5),
        tongue(0, -18),
        mirrored(path("M-17 -30L-12 -6L-7 -24Z", IVORY)),
        body("M0 -82C30 -82 36 -58 26 -40Q14 -18 0 -18Q-14 -18 -26 -40C-36 -58 -30 -82 0 -82Z", lighten(main, 0.12)),
        mirrored(fierce_eye(-15, -54, "#ff4b4b"), circle(-5, -29, 2, INK))]


def frog(main, accent):
    toes = [circle(x, y, 6.5, accent) for x, y in ((-54, 78), (-38, 85), (-22, 80))]
    return [
        mirrored(blob(-62, 38, 26, 36, darken(main, 0.15)), limb("M-62 70L-88 74", main, 10)),
        blob(0, 24, 54, 52, main),
        ellipse(0, 38, 28, 32, lighten(main, 0.45)),
        mirrored(limb("M-42 14Q-52 46 -38 74", main, 14), toes),
        mirrored(blob(-38, -56, 24, 24, main)),
        blob(0, -26, 64, 38, main),
        mirrored(circle(-38, -57, 17, accent), ellipse(-38, -57, 12, 10, INK), circle(-42, -61, 4, "#ffffff"),
                 circle(-8, -32, 2.5, INK), circle(-68, 28, 7, INK), circle(-72, 48, 4.5, INK)),
        line("M-44 -20Q0 8 44 -20", INK, 4),
        circle(0, -50, 5, INK)]


def spider(main, accent):
    legs = "M-10 -30L-44 -72L-34 -96M-12 -24L-66 -50L-88 -22M-12 -18L-70 -8L-88 40M-10 -12L-58 30L-54 90"
    web = [
        around(8, line("M0 0V-104", "#ffffff", 1.5),
               *(line(f"M0 {-r}Q{r * 0.3} {-r * 0.75} {r * 0.707} {-r * 0.707}", "#ffffff", 1.5)
                 for r in (50, 74, 98)))]
    return [
        group(web, opacity=0.4),
        mirrored(limb(legs, lighten(main, 0.15), 7)),
        blob(0, 30, 40, 48, main),
        blob(0, -32, 24, 22, main),
        path("M-15 6H15L3 30L15 54H-15L-3 30Z", accent),
        mirrored(circle(-8, -38, 4.5, accent), circle(-16, -31, 2.5, accent))]


def jellyfish(main, accent):
    arms = [
        line(f"M{x} -6c-22 26 20 36 0 58s4 30 -2 {42 - abs(x) // 3}", accent if x % 32 else lighten(main),
             8 - abs(x) / 12) for x in range(-48, 49, 16)]
    return [
        glow(0, -30, 100, accent, 0.6), arms,
        body(
            "M-66 -8C-70 -70 -48 -88 0 -88C48 -88 70 -70 66 -8q-11 16 -22 2q-11 16 -22 2q-11 14 -22 0q-11 14 -22 0q-11 14 -22 -2q-11 14 -22 -2Z",
            main),
        ellipse(0, -40, 32, 24, accent, opacity=0.6),
        line("M-48 -40Q-46 -72 -14 -74", "#ffffff", 6, opacity=0.8)]


def scorpion(main, accent):
    claw = body("M-60 40C-98 48 -92 92 -58 96L-68 72L-38 84C-28 62 -40 42 -60 40Z", main)
    tail = [
        blob(x, y, r, r, main)
        for x, y, r in ((8, -26, 16), (22, -46, 15), (24, -68, 14), (8, -84, 13), (-14, -84, 12))]
    return [
        mirrored(limb("M-20 -6L-52 -28L-74 -20M-22 6L-60 -6L-84 6M-22 18L-58 14L-80 28", darken(main, 0.15), 6),
                 limb("M-16 42L-56 44", main, 12), claw),
        body("M-18 -94C-48 -94 -54 -64 -42 -42C-38 -62 -30 -70 -16 -74Z", accent), tail,
        blob(0, 18, 29, 42, main),
        line("M-24 0Q0 8 24 0M-27 15Q0 24 27 15M-26 30Q0 38 26 30", darken(main, 0.5), 3),
        mirrored(circle(-8, 47, 4, accent))]


def octopus(main, accent):
    arms = ["M-26 4C-60 34 -98 14 -86 -22", "M-20 14C-40 60 -86 74 -84 44", "M-8 20C-10 70 -30 96 -50 82"]
    rings = [
        circle(x, y, r, INK, stroke=accent, stroke_width=4)
        for x, y, r in ((-26, -58, 8), (-36, -34, 4), (-66, 15, 4), (-48, 51, 4), (-18, 64, 4))]
    return [
        mirrored([limb(arm, main, 17) for arm in arms]),
        body("M0 -92C62 -92 62 -28 38 -4C44 36 -44 36 -38 -4C-62 -28 -62 -92 0 -92Z", main),
        mirrored(rings, fierce_eye(-18, -4, "#ffffff", 1.2)),
        circle(0, -72, 7, INK, stroke=accent, stroke_width=4),
        circle(0, -40, 9, INK, stroke=accent, stroke_width=4)]


def ninja(main, accent):
    blade = plate("M0 -104L26 -30L0 0L-26 -30Z", SILVER)
    return [
        around(4, blade, start=45),
        body("M44 -30C70 -50 84 -36 98 -46C92 -18 70 -22 52 -18C74 -12 80 6 90 12C66 16 54 -2 44 -14Z", accent),
        blob(0, 0, 56, 62, main),
        rect(-40, -16, 80, 30, "#f7c59f", 15),
        body("M-52 -36Q0 -48 52 -36L55 -18Q0 -28 -55 -18Z", accent),
        mirrored(fierce_eye(-19, -1, "#ffffff", 1.15)),
        line("M-30 30Q0 42 30 30", darken(main), 3)]


def pirate(main, accent):
    bone = limb("M-74 78L74 -6", IVORY, 13) + "".join(
        circle(x, y, 10, IVORY) for x, y in ((-82, 72), (-73, 87), (73, -15), (82, 0)))
    return [
        mirrored(bone),
        body("M-46 -30H46C56 14 40 28 28 34V60H-28V34C-40 28 -56 14 -46 -30Z", IVORY),
        mirrored(ellipse(-20, 4, 13, 14, INK)),
        circle(20, 5, 4, accent),
        path("M0 18L8 34H-8Z", INK),
        line("M-14 46V59M0 46V59M14 46V59", INK, 3),
        path("M-92 -28C-60 -40 -54 -90 0 -90C54 -90 60 -40 92 -28Q50 -8 0 -26Q-50 -8 -92 -28Z", shaded(main),
             stroke=accent, stroke_width=5),
        star(0, -56, 16, accent)]


def spartan(main, accent):
    plume = [
        place(0, -14, body("M-12 -40L-17 -82Q0 -90 17 -82L12 -40Z", main), turn=turn)
        for turn in (-60, 60, -40, 40, -20, 20, 0)]
    return [
        plume,
        ellipse(0, 20, 42, 50, INK),
        plate(
            "M0 -66C42 -66 56 -36 54 4L62 60L14 96V28L40 10L38 -4L8 6V34L0 42L-8 34V6L-38 -4L-40 10L-14 28V96L-62 60L-54 4C-56 -36 -42 -66 0 -66Z",
            GOLD),
        line("M0 -62V-8M-46 -18L0 -6L46 -18", GOLD[2], 3),
        mirrored(circle(-22, 10, 3.5, accent))]


def samurai(main, accent):
    guards = [
        body(f"M{-56 - 10 * i} {-8 + 20 * i}H{56 + 10 * i}L{70 + 10 * i} {18 + 20 * i}H{-70 - 10 * i}Z", main)
        for i in (2, 1, 0)]
    return [
        guards,
        body("M-38 -6H38V44Q28 84 0 90Q-28 84 -38 44Z", "#2b2838"),
        mirrored(fierce_eye(-18, 18, accent)),
        path("M-20 52Q0 42 20 52L14 66H-14Z", IVORY),
        line("M-7 49V66M7 49V66", INK, 2.5),
        body("M-58 2C-60 -76 60 -76 58 2Q0 -12 -58 2Z", main),
        mirrored(plate("M0 -16C-44 -24 -72 -58 -58 -100C-48 -64 -30 -48 0 -42Z", GOLD)),
        circle(0, -30, 16, metal(GOLD)),
        circle(0, -30, 8, main)]


def knight(main, accent):
    shield = "M-58 -60Q0 -80 58 -60V4C58 48 26 74 0 90C-26 74 -58 48 -58 4Z"
    lance = place(0, 0, plate("M0 -134L12 70H-12Z", SILVER), rect(-5, 70, 10, 52, "#7a4322"),
                  plate("M-22 84L0 56L22 84Z", GOLD), turn=42)
    return [
        mirrored(lance),
        path(shield, shaded(main)),
        clipped(path(shield, "#000"), path("M0 -90H70V0H-70V100H0Z", accent)),
        path(shield, stroke=metal(SILVER), stroke_width=10),
        star(0, 0, 24, linear(*GOLD), stroke=GOLD[2], stroke_width=2)]


def top_hat(main, accent):
    ear = body("M-6 -10C-40 -40 -44 -92 -28 -94C-8 -92 0 -44 -6 -10Z", "#ffffff") + path(
        "M-12 -28C-28 -48 -32 -74 -27 -80C-16 -72 -11 -48 -12 -28Z", "#ffa6c0")
    return [
        body("M-46 -4H46L52 78Q0 96 -52 78Z", main),
        path("M-47 12Q0 28 47 12L49 36Q0 52 -49 36Z", shaded(accent)),
        blob(0, -6, 78, 20, lighten(main, 0.12)),
        ellipse(0, -8, 44, 10, INK),
        mirrored(ear),
        sparkle(-66, -56, 16, GOLD[1]),
        sparkle(68, -64, 20, GOLD[1]),
        sparkle(80, 44, 12, GOLD[1])]


def spellbook(main, accent):
    page = body("M0 28Q-36 2 -82 12V68Q-36 58 0 80Z", IVORY) + line(
        "M-68 26Q-38 22 -14 38M-68 40Q-38 36 -14 52M-68 54Q-38 50 -14 65", "#b59a72", 3)
    return [
        glow(0, -26, 96, accent, 0.8),
        body("M-94 22H94V80Q40 72 12 92H-12Q-40 72 -94 80Z", main),
        mirrored(page),
        circle(0, -42, 44, stroke=accent, stroke_width=5),
        star(0, -42, 38, "#ffffff", 13, 8),
        sparkle(-68, -30, 12),
        sparkle(66, -64, 15)]


def druid(main, accent):
    antler = "M-14 6C-52 -8 -70 -44 -62 -88M-42 -10L-86 -20M-60 -40L-90 -58M-56 -32L-32 -62M-62 -62L-44 -88"
    return [
        mirrored(limb(antler, "#c99a62", 9)),
        glow(0, 20, 80, accent, 0.7),
        body("M0 -52C66 -4 60 60 0 80C-60 60 -66 -4 0 -52Z", main),
        line("M0 -26V96", accent, 5),
        mirrored(line("M0 56L-30 32M0 30L-28 6M0 4L-16 -12", accent, 4))]


def crystal_ball(main, accent):
    return [
        glow(0, -16, 104, accent, 0.7),
        plate("M-34 40H34L40 62L58 88H-58L-40 62Z", GOLD),
        blob(0, -18, 68, 68, main),
        path("M-46 -18Q0 -62 46 -18Q0 26 -46 -18Z", "#ffffff", stroke=accent, stroke_width=4),
        circle(0, -18, 19, accent),
        circle(0, -18, 9, INK),
        line("M-50 -44Q-38 -70 -12 -74", "#ffffff", 6, opacity=0.7),
        gem(0, 72, 13, colour=accent)]


def wizard_hat(main, accent):
    return [
        blob(0, 58, 94, 26, darken(main, 0.1)),
        body("M-52 54C-36 0 -24 -60 14 -88C40 -98 66 -76 78 -50C56 -62 42 -64 32 -56C30 -20 44 20 54 54Q0 74 -52 54Z",
             main),
        path("M-45 30Q0 48 47 30L54 54Q0 74 -52 54Z", shaded(accent)),
        rect(-11, 40, 24, 22, "none", 3, stroke=GOLD[0], stroke_width=5),
        star(-8, 4, 15, accent),
        star(12, -36, 10, accent),
        star(24, 12, 7, accent)]


def staff(main, accent):
    marks = around(12, line("M0 -66V-76", accent, 4))
    return [
        glow(0, -20, 100, main),
        place(0, -18, circle(0, 0, 82, stroke=accent, stroke_width=3), circle(0, 0, 60, stroke=accent, stroke_width=2),
              marks),
        plate("M-9 20H9L5 100H-5Z", GOLD),
        mirrored(plate("M0 36C-52 24 -62 -28 -34 -66C-42 -24 -28 6 0 12Z", GOLD)),
        body("M0 -84L24 -36L0 6L-24 -36Z", lighten(main, 0.35)),
        path("M0 -84L-24 -36L0 6L-6 -36Z", "#ffffff", opacity=0.6),
        sparkle(14, -52, 18)]


def eight_ball(main, _accent):
    return [
        blob(0, 0, 78, 78, main),
        circle(-6, -8, 38, "#ffffff"),
        text(-6, 12, "8", 58, INK, "Lato"),
        line("M-60 -24Q-50 -56 -20 -64", "#ffffff", 6, opacity=0.5)]


DRAGON_CRESTS = {
    "leaf": "M0 0C-22 -16 -20 -44 0 -60C20 -44 22 -16 0 0Z",
    "ice": "M-11 0L-14 -40L0 -72L14 -40L11 0Z",
    "bolt": "M-10 0L-16 -36H-4L-10 -74L18 -28H4L10 0Z",
    "flame": "M-14 0C-28 -30 6 -40 -4 -74C28 -48 24 -20 14 0Z",
    "ray": "M-15 0L0 -76L15 0Z", }


def dragon(crest):

    def draw(main, accent):
        mane = [
            place(*polar(34, turn, -18, -8), body(DRAGON_CRESTS[crest], accent), turn=turn - 8, scale=0.78)
            for turn in (-135, -102, -70, -36, -2)]
        return [
            mane,
            body("M-54 -14C-72 30 -60 66 -36 94H26C0 70 -6 44 6 20Z", main),
            path("M-10 28C-22 50 -16 76 -2 92H24C0 70 -6 44 4 24Z", lighten(accent, 0.3)),
            path("M6 2L80 4L62 40L4 26Z", "#5c1022"),
            teeth(26, 25, 3, 13, -12, 4),
            body("M-20 4L24 24L72 38L60 52L10 46L-24 30Z", darken(main, 0.1)),
            teeth(30, 2, 4, 13, 14),
            body("M-56 -10C-52 -46 -10 -58 18 -40L36 -28L70 -24L78 -34L92 -14L86 6L26 4L-2 14C-30 30 -56 16 -56 -10Z",
                 main),
            body("M-8 -44C-22 -72 -50 -88 -82 -88C-58 -74 -44 -56 -36 -34Z", IVORY),
            fierce_eye(10, -22, scale=1.25),
            circle(76, -14, 3, INK),
            line("M-36 -12q8 8 0 16M-22 -8q8 8 0 16", darken(main, 0.4), 3)]

    return draw


def dilophosaurus(main, accent):
    frill = [
        place(0, 8, body("M0 0L-22 -84Q0 -74 22 -84Z", accent), circle(0, -60, 6, darken(main, 0.2)), turn=turn)
        for turn in range(-135, 136, 30)]
    return [
        frill,
        body("M-22 30H22L30 94H-30Z", main),
        mirrored(body("M-6 -20C-4 -70 -30 -84 -30 -30Z", "#e5484d")),
        body("M0 -44C44 -44 42 0 30 22C28 72 -28 72 -30 22C-42 0 -44 -44 0 -44Z", main),
        ellipse(0, 34, 20, 20, "#5c1022"),
        teeth(-18, 20, 4, 9, 12),
        path("M-24 10Q0 0 24 10L20 22H-20Z", main),
        mirrored(fierce_eye(-19, -14), circle(-7, 10, 2.5, INK))]


def triceratops(main, accent):
    spikes = [place(0, -6, body("M-10 -72L0 -94L10 -72Z", IVORY), turn=turn) for turn in range(-100, 101, 25)]
    return [
        spikes,
        blob(0, -8, 78, 74, accent),
        [circle(*polar(56, turn, 0, -8), 7, darken(accent)) for turn in range(-90, 91, 30)],
        body("M0 -42C46 -42 50 0 54 30L30 52Q20 86 0 92Q-20 86 -30 52L-54 30C-50 0 -46 -42 0 -42Z", main),
        mirrored(body("M-14 -12C-24 -44 -44 -64 -62 -74C-54 -48 -44 -24 -36 -4Z", IVORY), fierce_eye(-26, 12),
                 circle(-14, 54, 3, INK)),
        body("M-11 46L0 12L11 46Q0 52 -11 46Z", IVORY),
        body("M-20 66Q0 58 20 66L0 96Z", darken(main, 0.4))]


def raptor(main, accent):
    slashes = [
        path(f"M{x} -96Q{x + 4} -10 {x - 64} 84Q{x - 20} -10 {x} -96Z", "#ffffff", opacity=0.3) for x in (10, 46, 82)]
    quills = [
        place(*polar(26, turn, -30, -16), body("M-9 0L0 -52L9 0Z", accent), turn=turn - 20)
        for turn in (-100, -70, -40, -10)]
    return [
        slashes, quills,
        body("M-58 -20C-70 24 -44 50 -62 92H0C10 56 -18 34 -8 8Z", main),
        path("M-10 -6L84 -2L70 26L-10 14Z", "#5c1022"),
        teeth(20, 15, 5, 11, -10, 2.4),
        body("M-30 0L20 14L78 26L70 38L0 34L-34 20Z", darken(main, 0.1)),
        teeth(16, -4, 6, 11, 12),
        body("M-60 -16C-52 -56 -6 -54 20 -40L78 -28Q96 -20 88 -2L10 -2L-14 8C-40 22 -62 10 -60 -16Z", main),
        fierce_eye(-4, -26, scale=1.15),
        circle(76, -17, 2.8, INK),
        line("M-54 30l22 6M-50 50l24 4M-52 70l24 4M30 -35l4 12M46 -31l4 10", accent, 6)]


def mosasaurus(main, accent):
    waves = line("M-96 78q16 -16 32 0t32 0t32 0t32 0t32 0t32 0M-64 96q16 -16 32 0t32 0t32 0t32 0", accent, 6)
    return [
        waves,
        body("M-70 30L-98 -4L-90 40L-98 66L-60 48Z", darken(main, 0.1)),
        path("M30 -44L80 -76L92 -30Z", "#5c1022"),
        place(44, -44, teeth(0, 0, 4, 11, 11), turn=-40),
        place(48, -32, teeth(0, 0, 4, 11, -10), turn=-2),
        body(
            "M-78 36C-40 34 -44 -24 0 -54C24 -76 52 -90 74 -88L80 -76L36 -36L94 -34C84 -12 56 -6 40 4C20 50 -30 70 -78 44Z",
            main),
        body("M10 8C36 20 44 42 40 60C16 52 0 34 -4 18Z", lighten(main, 0.2)),
        body("M-38 38C-22 48 -20 60 -24 70C-40 64 -48 54 -50 44Z", lighten(main, 0.2)),
        fierce_eye(22, -54),
        line("M-8 -38l10 10M-20 -22l11 9M-30 -4l11 8", darken(main, 0.4), 5)]


def tyrannosaur(main, accent):
    ridge = [
        place(*polar(52, turn, -24, -14), body("M-11 4L0 -20L11 4Z", accent), turn=turn) for turn in range(-125, 0, 24)]
    return [
        ridge,
        body("M-74 -20C-86 30 -80 60 -88 92H4C-4 70 -4 50 0 30Z", main),
        path("M-24 -4L82 -8L66 52L-20 30Z", "#5c1022"),
        path("M-10 22Q26 8 48 34L0 34Z", "#e0526a"),
        teeth(8, 34, 4, 15, -16, 4.5),
        body("M-50 4L4 32L74 50Q76 72 52 74L-12 62L-52 38Z", darken(main, 0.1)),
        teeth(4, -6, 5, 16, 21, -0.5),
        body("M-76 -16C-72 -62 -30 -80 4 -70L22 -60L72 -56Q98 -46 88 -6L4 -2L-22 10C-50 34 -78 18 -76 -16Z", main),
        fierce_eye(-6, -42, scale=1.25),
        line("M-26 -56L12 -44", darken(main, 0.6), 6),
        ellipse(70, -40, 6, 3.5, INK),
        line("M-52 -26l12 14M-60 -10l12 12M30 -50l4 14M46 -48l3 12", darken(main, 0.35), 5)]
