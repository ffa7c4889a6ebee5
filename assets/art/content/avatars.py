"""The players' portraits, put together from a table of features. The face is centred on x = 0."""

from typing import NamedTuple

from draw import (GOLD, SILVER, circle, clipped, darken, ellipse, glow, group, lighten, line, linear, metal, mirrored,
                  mix, path, place, polar, radial, rays, rect, shaded, shadow, sprite, star, text)

FAIR, PEACH, TAN, OLIVE, BROWN, DEEP = "#ffdcc2", "#f7c59f", "#e0a372", "#c98c5a", "#a3663c", "#77462a"
BLACK, CHESTNUT, BLONDE, GINGER, GREY = "#26202e", "#5a3320", "#f0c05a", "#d2601f", "#d5d9e4"
INK = "#2a1a22"

HEAD = "M-52 108C-52 62 -30 48 0 48C30 48 52 62 52 108C52 150 28 180 0 180C-28 180 -52 150 -52 108Z"
SHOULDERS = "M-106 262C-102 214 -62 202 -24 191H24C62 202 102 214 106 262Z"
PARTED = "M-55 122C-66 56 -30 36 0 38C30 36 66 56 55 122C48 96 22 90 0 62C-22 90 -48 96 -55 122Z"
CROPPED = "M-53 112C-62 56 -34 40 0 40C34 40 62 56 53 112L46 98L42 76Q0 66 -42 76L-46 98Z"
SWEPT = "M-55 124C-70 54 -28 34 4 37C44 36 68 62 55 124C50 104 38 92 28 72C8 92 -30 96 -46 98Z"
LONG = "M-58 90C-60 20 60 20 58 90C62 140 84 176 68 222H-68C-84 176 -62 140 -58 90Z"


def curls(radius, size, y, span):
    return [(*polar(radius, angle, 0, y), size) for angle in range(-span, span + 1, 20)]


# Each style is (behind the head, over it); an entry is an outline or a round (x, y, radius) lock.
HAIR = {
    "bald": ([], []),
    "cropped": ([], [CROPPED]),
    "swept": ([], [SWEPT]),
    "quiff": ([], [
        "M-53 114C-62 80 -58 58 -44 50C-40 24 10 16 52 28C44 34 48 40 50 46C62 60 60 86 53 114L45 94L40 74C10 84 -20 70 -40 76L-45 96Z"
    ]),
    "spiky": ([], [
        "M-53 114L-64 70L-52 68L-56 42L-34 46L-26 22L-6 36L12 16L24 38L48 28L48 52L66 58L53 114L44 84L30 92L22 76L4 90L-4 74L-24 90L-30 76L-45 90Z"
    ]),
    "mohawk": ([], ["M-16 76L-26 36L-14 42L-12 14L-2 30L6 8L12 32L24 20L16 76Q0 86 -16 76Z"]),
    "fringe": (["M-50 84C-72 92 -68 126 -52 136H52C68 126 72 92 50 84Z"], []),
    "curly": ([], curls(46, 17, 96, 80) + [(-18, 64, 16), (16, 63, 16)]),
    "afro": (curls(60, 26, 98, 120) + [(0, 96, 62)], [CROPPED]),
    "long": ([LONG], [PARTED]),
    "waves": ([LONG, (-66, 150, 18), (66, 150, 18), (-68, 190, 21), (68, 190, 21)], [SWEPT]),
    "bob": (["M-60 90C-60 20 60 20 60 90C68 130 72 166 46 176H-46C-72 166 -68 130 -60 90Z"],
            ["M-57 140C-68 56 -36 38 0 38C36 38 68 56 57 140L45 92Q0 84 -45 92Z"]),
    "bun": ([(0, 34, 23)], [PARTED]),
    "buns": ([(-48, 48, 23), (48, 48, 23)], [PARTED]),
    "braids": ([(side * (56 + i), 136 + 19 * i, 14 - i) for side in (-1, 1) for i in range(5)], [PARTED]), }


class Person(NamedTuple):
    backdrop: str
    skin: str
    hair: str
    style: str
    outfit: str
    cloth: str
    extras: str = ""
    iris: str = "#5a3a24"


PEOPLE = [
    Person("#ff8a5c", PEACH, CHESTNUT, "swept", "hoodie", "#27407e"),
    Person("#6b7bff", BROWN, BLACK, "cropped", "waistcoat", "#1f2440", "goatee grin"),
    Person("#3ec79a", FAIR, BLONDE, "waves", "tee", "#d83f6b", "lips", "#3a8fd8"),
    Person("#f2545b", PEACH, BLACK, "spiky", "jacket", "#23283f"),
    Person("#ffc23c", DEEP, BLACK, "afro", "tee", "#0f9d8a", "lips hoops grin"),
    Person("#2fa56b", TAN, "#4a4450", "quiff", "waistcoat", "#6e1f35", "moustache"),
    Person("#ef5da0", OLIVE, BLACK, "long", "tee", "#f59f1e", "lips hoops"),
    Person("#38b6f0", FAIR, GINGER, "curly", "hoodie", "#2e9b55", "freckles grin", "#3f9a5a"),
    Person("#9a5cf0", TAN, "#ff5f9e", "bob", "jacket", "#22203a", "lips"),
    Person("#f09a3a", OLIVE, BLACK, "cropped", "shirt", "#f1f3fa", "beard"),
    Person("#4fd0d8", FAIR, BLACK, "buns", "shirt", "#d8353f", "lips"),
    Person("#e8b04a", TAN, CHESTNUT, "cropped", "shirt", "#b8402f", "moustache stetson"),
    Person("#ff7a8a", PEACH, "#6a4be0", "long", "hoodie", "#2a2f55", "lips headphones grin", "#3f9a5a"),
    Person("#5a86d8", PEACH, GREY, "fringe", "waistcoat", "#3b5a3a", "moustache glasses", "#3a8fd8"),
    Person("#7fd04a", BROWN, "#33201c", "bun", "jacket", "#f0b429", "lips glasses"),
    Person("#3b3f8f", FAIR, "#37e08a", "mohawk", "jacket", "#1b1b28", "hoops grin"),
    Person("#5cc0ff", FAIR, "#f6dc8e", "braids", "hoodie", "#eef2fb", "lips freckles beanie", "#3a8fd8"),
    Person("#1f8fb0", PEACH, GREY, "cropped", "jacket", "#1b2a58", "beard peaked_cap", "#3a8fd8"),
    Person("#c2304f", FAIR, "#8f2a1c", "waves", "jacket", "#151a30", "lips shades"),
    Person("#b04ae0", DEEP, BLACK, "bald", "tee", "#f1f3fa", "goatee shades chain grin"), ]


def locks(parts, colour):
    fill = linear(lighten(colour, 0.16), colour, darken(colour, 0.3), between=(-30, 20, 20, 210))
    return [path(part, fill) if isinstance(part, str) else circle(*part, fill) for part in parts]


def outfit(person):
    cloth, skin = person.cloth, darken(person.skin, 0.14)
    neck = path("M-20 156H20V192Q0 216 -20 192Z", linear(darken(person.skin, 0.4), (0.7, skin)))
    collar = "M-22 184L0 208L-18 222L-33 195Z"
    vee = "M-30 192H30L10 262H-10Z"
    bow = path("M0 211L-21 201V222Z", "#d8353f")
    details = {
        "tee": [ellipse(0, 196, 29, 23, skin), neck,
                line("M-30 194C-28 228 28 228 30 194", darken(cloth, 0.25), 6)],
        "hoodie": [
            path("M-26 176C-70 186 -52 222 0 230C52 222 70 186 26 176Z", shaded(cloth, 0.22)), neck,
            line("M-15 226V252M15 226V248", "#cfd8ee", 4)],
        "shirt": [
            neck,
            line("M0 210V262", darken(cloth, 0.25), 3),
            mirrored(path(collar, lighten(cloth, 0.25), filter=shadow(1.5, 2, 0.3)))],
        "jacket":
        [path(vee, "#e9edf8"), neck,
         mirrored(path("M-24 186L-8 262L-44 224L-36 216L-48 204Z", lighten(cloth, 0.18)))],
        "waistcoat": [
            path(SHOULDERS, shaded("#e9edf8", 0.15)),
            mirrored(path("M-32 193L-66 205L-70 262H1Z", shaded(cloth, 0.15))), neck,
            mirrored(path(collar, "#ffffff"), bow),
            circle(0, 211, 5.5, "#a5222c")], }
    return [path(SHOULDERS, shaded(cloth, 0.16)), details[person.outfit]]


def eye(x, person, lashes):
    side = 1 if x > 0 else -1
    return place(x, 117, ellipse(0, 0, 10, 8.5, "#ffffff"), circle(0, 0, 6.6, person.iris), circle(0, 0, 3.6, INK),
                 circle(-2.2, -2.6, 2.1, "#ffffff"), line("M-10.5 -1Q0 -14 10.5 -1", INK, 3.2 if lashes else 2.2),
                 line(f"M{10 * side} -2l{4 * side} -3", INK, 2.6) if lashes else "")


def face(person, extras):
    skin, lips = person.skin, "lips" in extras
    brow = darken(person.hair, 0.35)
    lip = mix(skin, "#d01f4a", 0.75)
    if "grin" in extras:
        mouth = [
            path("M-18 149Q0 154 18 149C14 170 -14 170 -18 149Z", "#5c1622", stroke=lip if lips else None,
                 stroke_width=3),
            path("M-16 150.5Q0 155 16 150.5L13 157Q0 160 -13 157Z", "#ffffff")]
    elif lips:
        mouth = [
            path("M-16 151Q-6 147 0 150Q6 147 16 151C9 166 -9 166 -16 151Z", lip),
            line("M-14 152Q0 158 14 152", darken(lip, 0.4), 1.8)]
    else:
        mouth = line("M-15 153Q1 165 17 151", "#7a2a2a", 3.6)
    whiskers = {
        "beard":
        "M-52 116C-56 170 -30 196 0 196C30 196 56 170 52 116C44 144 28 146 16 141Q0 137 -16 141C-28 146 -44 144 -52 116Z",
        "goatee": "M-24 150C-22 138 22 138 24 150C28 192 -28 192 -24 150Z", }
    beards = [
        locks([outline], person.hair) + [ellipse(0, 157, 19, 10, skin)] for name, outline in whiskers.items()
        if name in extras]
    return [
        mirrored(ellipse(-53, 122, 9, 13, darken(skin, 0.08)), ellipse(-54, 122, 4, 7, darken(skin, 0.2))),
        path(HEAD,
             radial(lighten(skin, 0.14), (0.65, skin), mix(skin, "#7a2f20", 0.28), centre=(0.42, 0.42), radius=0.66)),
        mirrored(glow(-32, 139, 17, "#ff5a5a", 0.36), line("M-32 101Q-22 94 -11 99", brow, 3.4 if lips else 5)),
        eye(-21, person, lips),
        eye(21, person, lips), beards,
        line("M-6 135Q0 141 6 135", mix(skin, "#5a2010", 0.45), 3), mouth]


def accessories(person):
    return {
        "moustache":
        mirrored(path("M1 142C-10 136 -18 148 -31 143C-26 156 -8 155 1 148Z", darken(person.hair, 0.12))),
        "freckles":
        mirrored([circle(x, y, 1.4, "#b8663a") for x, y in ((-34, 133), (-27, 136), (-21, 132), (-33, 140))]),
        "hoops":
        mirrored(circle(-55, 143, 9, stroke=GOLD[1], stroke_width=3.5)),
        "chain":
        line("M-34 196C-34 250 34 250 34 196", GOLD[1], 6, stroke_dasharray="3 6") + circle(0, 238, 9, metal(GOLD)),
        "glasses":
        mirrored(circle(-22, 117, 17, "#ffffff28", stroke="#3a2a3a", stroke_width=3.5),
                 line("M-39 114L-52 110M-5 114L0 113", "#3a2a3a", 3.5)),
        "shades":
        mirrored(path("M-44 105H-4C-3 140 -44 140 -44 105Z", linear("#14142a", "#4a3f8a"), stroke=INK, stroke_width=4),
                 line("M-52 108H0", INK, 5)) + line("M-34 122l9 -11M14 122l9 -11", "#ffffff", 3, opacity=0.5),
        "headphones":
        line("M-60 112C-68 14 68 14 60 112", "#e9edf8", 9) + mirrored(rect(-73, 98, 22, 46, shaded("#2fd6e8"), 11)),
        "beanie": [
            circle(0, 24, 14, "#ffffff"),
            path("M-55 80C-56 14 56 14 55 80Z", shaded("#d8353f")),
            path("M-58 72Q0 56 58 72V92Q0 76 -58 92Z", "#f4f6fc")],
        "stetson": [
            path("M-46 76L-38 24Q-20 16 0 26Q20 16 38 24L46 76Z", shaded("#9a5f2e")),
            path("M-45 60H45L47 76H-47Z", "#4a2814"),
            path("M-94 56C-60 78 60 78 94 56C88 104 40 86 0 88C-40 86 -88 104 -94 56Z", shaded("#a96a34"))],
        "peaked_cap": [
            path("M-52 72L-68 44Q0 12 68 44L52 72Z", shaded("#f1f3fa", 0.2)),
            rect(-53, 64, 106, 16, "#1b2a58"),
            path("M-55 79H55Q0 108 -55 79Z", "#10142a"),
            line("M-50 77H50", GOLD[1], 3),
            star(0, 51, 11, GOLD[2])], }


def portrait(person):
    extras = person.extras.split()
    behind, over = HAIR[person.style]
    worn = accessories(person)
    braided = person.style == "braids"
    body = [outfit(person), locks(behind, person.hair)]
    return [
        body if braided else body[::-1],
        face(person, extras),
        group(locks(over, person.hair), filter=shadow(1.5, 2.5, 0.28)) if over else "",
        [worn[name] for name in extras if name in worn]]


def robot():
    eye_light = "#4ff0ff"
    return [
        path(SHOULDERS, shaded("#6b7a9c")),
        rect(-18, 168, 36, 30, "#39456b", 6),
        circle(0, 228, 13, eye_light),
        line("M0 62V36", SILVER[1], 6),
        circle(0, 32, 10, "#ff5a5f"),
        mirrored(rect(-76, 100, 20, 42, shaded("#6b7a9c"), 8)),
        rect(-62, 58, 124, 118, linear(*SILVER), 38),
        rect(-48, 82, 96, 74, "#0d1430", 26),
        group(mirrored(rect(-30, 100, 17, 24, eye_light, 8)), line("M-14 137Q0 147 14 137", eye_light, 5),
              filter=shadow(5, 0, 1, eye_light))]


def stranger():
    return [
        path(SHOULDERS, "#16224a"),
        rect(-20, 160, 40, 40, "#16224a"),
        path(HEAD, "#16224a"),
        text(0, 148, "?", 92, "#6f88c6")]


def medallion(name, colour, figure):
    picture = [
        rect(0, 0, 256, 256, radial(lighten(colour, 0.3), darken(colour, 0.16), centre=(0.5, 0.35), radius=0.65)),
        rays(128, 120, 190, "#ffffff", 12, 0.22),
        place(128, 2, figure, filter=shadow(5, 3, 0.3))]
    return sprite(f"avatar_{name}", 256, 256, clipped(circle(128, 128, 127.5, "#000"), picture), atlas="HomeAtlas2")


def sprites():
    for number, person in enumerate(PEOPLE):
        yield medallion(number, person.backdrop, portrait(person))
    yield medallion("computer", "#2f57bb", robot())
    yield medallion("unknown", "#34497f", stranger())
