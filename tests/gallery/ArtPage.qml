import QtQuick
import Tindral

// All the pictures that the content databases name, on one sheet.
Backdrop {
    id: page

    readonly property var cues: [1, 2, 3, 4, 5, 6, 7, 101, 103, 104, 105, 106, 201, 202, 203, 204, 205, 206, 301, 401, 402,
        403, 404, 405, 601, 602, 603, 604, 605]
    // Each shelf is the height of its pictures and their names.
    readonly property var shelves: [
        [78, named("avatar_", range(0, 19), ["computer", "unknown"])],
        [72, named("avatar_frame_", range(0, 11)).concat(named("badge_", range(0, 11)))],
        [110, named("cue_card_", cues, ["gold", "gem", "back"]).concat(named("cue_border_", range(1, 5), ["neutral"]))],
        [15, named("cue_", cues)],
        [78, named("case_", range(1, 5), ["free", "3_open", "5_open"]).concat(named("cover_", range(1, 9), [16, 17]))],
        [165, named("room_", ["practice", "arcade"], range(5, 10)).concat(named("season_bg_", range(1, 3)))],
        [60, named("division_background_", range(0, 11))],
        [76, named("shop_gold_", range(1, 7)).concat(named("shop_gems_", range(1, 6)), named("shop_offer_", range(1, 4)))],
        [70, named("season_logo_", range(1, 3)).concat(named("icon_", ["gold", "gem", "card", "xp", "trophy", "gift", "star"]),
            named("icon_card_", range(1, 5)))],
        [28, named("division_header_", range(0, 11))]
    ]

    function range(first, last) {
        return Array.from(Array(last - first + 1).keys(), offset => first + offset);
    }

    function named(prefix, ids, more) {
        return ids.concat(more ?? []).map(id => prefix + id);
    }

    Column {
        anchors.centerIn: parent
        spacing: 8

        Repeater {
            model: page.shelves

            Flow {
                id: shelf

                required property var modelData

                width: 1880
                spacing: 6

                Repeater {
                    model: shelf.modelData[1]

                    Picture {
                        required property string modelData

                        width: height * nativeSize.x / Math.max(nativeSize.y, 1)
                        height: shelf.modelData[0]
                        sprite: modelData
                    }
                }
            }
        }
    }
}
