import QtQuick
import Tindral

// The dialog frame over a screen.
Node {
    anchors.fill: parent

    KitPage {}

    DialogFrame {
        title: "Not enough gold"

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: -30; height: 260; sprite: "shop_gold_4" }
        Body { y: 240; width: parent.width; wrap: true; text: "Get the 1,250 missing gold and start the match at once." }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap

            SecondaryButton { text: "Later" }
            PrimaryButton { icon: "icon_gem"; text: "12" }
        }
    }
}
