"""White interface symbols on a 24-unit grid, tinted where they are used."""

from draw import around, circle, line, path, place, sprite, star

WHITE = "#ffffff"


def stroke(outline, width=2):
    return line(outline, WHITE, width)


def solid(outline, rounding=1):
    return path(outline, WHITE, stroke=WHITE, stroke_width=rounding, fill_rule="evenodd")


def ring(x=12, y=12, radius=9.5, width=2):
    return circle(x, y, radius, stroke=WHITE, stroke_width=width)


def dot(x, y, radius=1.35):
    return circle(x, y, radius, WHITE)


def turned(degrees, shape):
    return place(12, 12, place(-12, -12, shape), turn=degrees)


CHEVRON = stroke("M9 4.5l7.5 7.5L9 19.5", 3)
ARROW = stroke("M4 12h16M13 5l7 7-7 7", 2.8)
TRIANGLE = solid("M7.5 4.5L19 12L7.5 19.5Z", 2)
CUE = solid("M10.9 23.5h2.2L12.45 3h-.9Z", 0.6) + stroke("M12 .4v.8", 1.4)
SPEAKER = solid("M3 9.5h3.5L11.5 5v14l-5-4.5H3Z", 1.4)
LOCK_BODY = solid("M5.5 11h13v10h-13ZM12 13a2 2 0 0 0-1.3 3.5V19h2.6v-2.5A2 2 0 0 0 12 13Z", 1.2)
WIFI = stroke("M2.5 9a14 14 0 0 1 19 0M5.8 12.7a9 9 0 0 1 12.4 0M9 16.2a4.5 4.5 0 0 1 6 0") + dot(12, 19.8, 1.5)
PERSON = dot(12, 7.5, 4.4) + solid("M4 20.5c0-8.5 16-8.5 16 0Z")
SHIELD = "M12 2.5l8 3V11c0 5.5-3.5 8.8-8 10.7C7.5 19.8 4 16.5 4 11V5.5Z"

GLYPHS = {
    "home":
    stroke("M2.5 11.5L12 3l9.5 8.5M5 9.8V21h5v-6h4v6h5V9.8"),
    "shop":
    stroke("M4 8h16l-1.2 13H5.2ZM8.5 11V6.5a3.5 3.5 0 0 1 7 0V11"),
    "cues":
    turned(42, CUE) + turned(-42, CUE) + dot(12, 20, 2.4),
    "cue":
    turned(45, CUE),
    "trade":
    stroke("M4 8h16l-4.5-4.5M20 16H4l4.5 4.5", 2.2),
    "club":
    stroke(SHIELD) + star(12, 11.6, 4.6, WHITE),
    "shield":
    solid(SHIELD),
    "settings":
    ring(radius=5.6, width=4.2) + place(12, 12, around(8, solid("M-1.6-7L-1.1-10h2.2L1.6-7Z"))),
    "close":
    stroke("M5.5 5.5l13 13M18.5 5.5l-13 13", 3),
    "back":
    turned(180, ARROW),
    "plus":
    stroke("M12 4.5v15M4.5 12h15", 3.6),
    "minus":
    stroke("M4.5 12h15", 3.6),
    "check":
    stroke("M4 12.8l5.5 5.5L20 6.5", 3.2),
    "lock":
    LOCK_BODY + stroke("M8 11V7.5a4 4 0 0 1 8 0V11", 2.3),
    "unlock":
    LOCK_BODY + stroke("M8 11V6.5a4 4 0 0 1 7.8-1.2", 2.3),
    "clock":
    ring() + stroke("M12 6.5V12l3.8 2.3"),
    "time":
    ring(12, 13.5, 8) + stroke("M9.5 2h5M12 2v3M12 13.5l3.2-3.7M18.5 6.5L20 5"),
    "info":
    ring() + stroke("M12 11v6", 2.4) + dot(12, 7.3),
    "help":
    ring() + stroke("M9 9.5c0-4 6.2-3.8 6.2 0 0 2-3.2 2.2-3.2 4.3") + dot(12, 17.2),
    "chat":
    solid("M5 4h14q2.5 0 2.5 2.5v8Q21.5 17 19 17h-7.5L7 21v-4H5q-2.5 0-2.5-2.5v-8Q2.5 4 5 4Z"),
    "emoji":
    ring() + dot(8.7, 9.7) + dot(15.3, 9.7) + stroke("M7.8 14.2q4.2 4.6 8.4 0"),
    "send":
    solid("M3 4l18.5 8L3 20l2-6.5 8-1.5-8-1.5Z"),
    "menu":
    stroke("M4 6h16M4 12h16M4 18h16", 2.8),
    "more":
    dot(5, 12, 2.2) + dot(12, 12, 2.2) + dot(19, 12, 2.2),
    "sound":
    SPEAKER + stroke("M15.3 9a4.5 4.5 0 0 1 0 6M18.3 6a9 9 0 0 1 0 12"),
    "sound_off":
    SPEAKER + stroke("M15.5 9l6 6M21.5 9l-6 6"),
    "music":
    stroke("M9 18V5.5l11-2.3V16M9 8.5l11-2.3") + dot(6.6, 18, 3.4) + dot(17.6, 16, 3.4),
    "vibration":
    stroke("M8 3.5h8v17H8Z") + stroke("M4.5 7l-2 2.5 2 2.5-2 2.5 2 2.5M19.5 7l2 2.5-2 2.5 2 2.5-2 2.5", 1.5),
    "trophy":
    solid("M7 3h10v6c0 7-10 7-10 0ZM8 21l1-2.5h6l1 2.5Z") +
    stroke("M7 5.3H3.3C3.3 9 5 11 8 11.3M17 5.3h3.7C20.7 9 19 11 16 11.3M12 14v4", 1.8),
    "crown":
    solid("M3 7.5l5 4.5 4-7.5 4 7.5 5-4.5-2 10H5Z") + stroke("M5.5 20.5h13"),
    "star":
    star(12, 12.8, 10, WHITE, stroke=WHITE, stroke_width=1.4),
    "heart":
    solid("M12 20.5C-3 11 5.5-.5 12 7.5 18.5-.5 27 11 12 20.5Z"),
    "warning":
    stroke("M12 3.2L22 20.5H2ZM12 9.5v4.7") + dot(12, 17.3, 1.25),
    "wifi":
    WIFI,
    "wifi_off":
    WIFI + stroke("M4.5 3.5l15 17.5", 2.2),
    "maintenance":
    solid(
        "M21 6.5l-3.5 3-2.6-.4-.4-2.6 3-3.5a5.6 5.6 0 0 0-6.7 7.3L3.3 17.8a2 2 0 0 0 2.9 2.9l7.5-7.5A5.6 5.6 0 0 0 21 6.5Z"
    ),
    "person":
    PERSON,
    "friends":
    place(-1, 3.5, PERSON, scale=0.8) + place(10.5, 3, PERSON, scale=0.58),
    "edit":
    solid("M3.5 20.5l1-4.7 9.3-9.3 3.7 3.7-9.3 9.3ZM15.8 4.5l1.7-1.7 3.7 3.7-1.7 1.7Z"),
    "language":
    ring(width=1.8) + stroke("M12 2.5c-6 5-6 14 0 19 6-5 6-14 0-19M3.3 9h17.4M3.3 15h17.4", 1.5),
    "search":
    ring(10.3, 10.3, 6.8, 2.4) + stroke("M15.6 15.6L21 21", 3),
    "refresh":
    stroke("M19.8 14.5A8.2 8.2 0 1 1 19 7.6M20 3v5.5h-5.5", 2.4),
    "exit":
    stroke("M13 3.5H4.5v17H13M10 12h11M17 8l4 4-4 4"),
    "share":
    dot(6, 12, 3.2) + dot(18, 5.5, 3.2) + dot(18, 18.5, 3.2) + stroke("M18 5.5L6 12l12 6.5"),
    "copy":
    stroke("M9 8.5h11V21H9ZM15 5V3H4v12.5h1.5"),
    "link":
    stroke("M10 5H4v15h15v-6M14 3.5h6.5V10M20 4l-9 9"),
    "mail":
    stroke("M3 5.5h18v13H3ZM3.5 6.5L12 13l8.5-6.5"),
    "bell":
    solid("M4 17.5c2-2 2-4 2-7.5 0-9 12-9 12 0 0 3.5 0 5.5 2 7.5Z") + stroke("M10.3 21h3.4"),
    "gift":
    stroke("M3.5 8h17v4h-17ZM5 12v9h14v-9M12 8v13M12 8C4 8 8-1 12 8 16-1 20 8 12 8", 1.8),
    "calendar":
    stroke("M4 5.5h16V21H4ZM4 10h16M8 3v4M16 3v4M9 15.3l2.2 2.2 4-4"),
    "cards":
    stroke("M10 5l11 2-2.5 14-11-2ZM14.5 2.5L3 4.5 4.8 15"),
    "document":
    stroke("M5 2.5h9l5 5v14H5ZM8.5 12h7M8.5 16.5h7"),
    "trash":
    stroke("M4 6.5h16M9 6V3h6v3M6 6.5L7 21h10l1-14.5M10.2 11v6M13.8 11v6"),
    "eye":
    stroke("M2 12c5-9 15-9 20 0-5 9-15 9-20 0Z") + dot(12, 12, 3.4),
    "flag":
    stroke("M5 3v18.5") + solid("M5 4c5-2.5 8 2.5 14.5 0v9.5c-6.5 2.5-9.5-2.5-14.5 0Z"),
    "sort":
    stroke("M4 6h16M4 12h11M4 18h6", 2.6),
    "chart":
    solid("M3 11h4v9.5H3ZM10 4h4v16.5h-4ZM17 14h4v6.5h-4Z"),
    "play":
    TRIANGLE,
    "pause":
    solid("M6.5 5h3v14h-3ZM14.5 5h3v14h-3Z", 2),
    "skip":
    solid("M3.5 6l8 6-8 6ZM13 6l8 6-8 6Z", 1.5),
    "upgrade":
    stroke("M5 11.5l7-7 7 7M5 19.5l7-7 7 7", 3),
    "power":
    solid("M14 2L4.5 13.5H11L10 22l9.5-11.5H13Z"),
    "spin":
    dot(12, 12, 4) +
    stroke("M3.3 11A8.8 8.8 0 0 1 19 6.5M19.5 2.8V7h-4.2M20.7 13A8.8 8.8 0 0 1 5 17.5M4.5 21.2V17h4.2", 1.8),
    "accuracy":
    ring(radius=7.5) + dot(12, 12, 2.2) + stroke("M12 1.8v5M12 17.2v5M1.8 12h5M17.2 12h5"),
    "hand":
    solid("M9 4a1.5 1.5 0 0 1 3 0v6l6.5 1.3q1.7.5 1.4 2.4L18.5 21h-9L4 14.3q1.3-2 3.2-.5L9 15.3Z"), }
for name, degrees in (("right", 0), ("down", 90), ("left", 180), ("up", 270)):
    GLYPHS[f"chevron_{name}"] = turned(degrees, CHEVRON)
    GLYPHS[f"arrow_{name}"] = turned(degrees, ARROW)
    GLYPHS[f"triangle_{name}"] = turned(degrees, TRIANGLE)


def sprites():
    for name, shape in GLYPHS.items():
        yield sprite(f"glyph_{name}", 96, 96, shape, view=(0, 0, 24, 24))
