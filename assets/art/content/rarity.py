"""The colours of the five rarities, as (highlight, body, shade). Theme.qml lists the same bodies."""

RARITIES = {
    1: ("#f1f5ff", "#a9b6d3", "#56638a"),
    2: ("#d2ffd9", "#46d06c", "#17783a"),
    3: ("#cfeaff", "#3aa0ff", "#1450b5"),
    4: ("#f3d9ff", "#b45cff", "#6420b0"),
    5: ("#fff3b8", "#ffb020", "#c2600a"),
}
