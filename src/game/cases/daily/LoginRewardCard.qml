import QtQuick
import Tindral

// One day of the login streak: a card with its day, amount and tick. Today's is green and may glow in its rarity.
Node {
    id: day

    property int stars: 0

    width: 220
    height: 420

    Script {
        type: "LoginRewardCard"
        property Item m_cardImage: card.cardPicture
        property Item m_cardBorder: card.borderPicture
        property Item m_stars: starRow
        property Item m_greenBg: green
        property Item m_purpleBg: purple
        property Item m_check: tick
        property Item m_amount: amount
        property Item m_dayText: caption
        property Item m_dayValueText: number
        property list<Item> glowRarityList: [glowCommon, glowUncommon, glowRare, glowEpic, glowLegendary]
        property Item glow1: rays
        property Item m_tint: day
    }
    Script {
        type: "TintAllChildImages"
        property bool automateAll: true
        property color tintColor: "white"
        property list<Item> imagesToTint: []
    }

    NumberAnimation on scale { running: day.visible; from: 0.86; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }

    Node {
        id: purple
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0; color: "#4a2f86" }
                GradientStop { position: 1; color: "#221646" }
            }
            border.color: Qt.alpha("#b38cff", 0.5)
            border.width: 3
        }
    }
    Node {
        id: green
        objectName: "Today"
        anchors.fill: parent
        active: false

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0; color: "#2fc35c" }
                GradientStop { position: 1; color: "#0f5a2a" }
            }
            border.color: Theme.gold
            border.width: 4
        }
    }

    Heading {
        id: caption
        objectName: "DayCaption"
        x: 14
        y: 10
        width: 110
        height: 52
        fontSize: 40
        horizontalAlignment: Text.AlignRight
        term: "DAILYREW_DAY"
    }
    Heading {
        id: number
        objectName: "Day"
        x: 132
        y: 10
        width: 70
        height: 52
        fontSize: 44
        horizontalAlignment: Text.AlignLeft
        color: Theme.gold
    }

    Item {
        id: face

        anchors.horizontalCenter: parent.horizontalCenter
        y: 72
        width: 180
        height: 240

        Picture {
            id: rays
            anchors.centerIn: parent
            width: 330
            height: 330
            active: false
            sprite: "fx_rays"
            opacity: 0.7
            RotationAnimation on rotation { running: rays.visible; from: 0; to: 360; duration: 14000; loops: Animation.Infinite }
        }
        Picture { id: glowCommon; anchors.centerIn: parent; width: 270; height: 330; active: false; sprite: "fx_card_glow" }
        Picture { id: glowUncommon; anchors.centerIn: parent; width: 270; height: 330; active: false; sprite: "fx_card_glow" }
        Picture { id: glowRare; anchors.centerIn: parent; width: 270; height: 330; active: false; sprite: "fx_card_glow" }
        Picture { id: glowEpic; anchors.centerIn: parent; width: 270; height: 330; active: false; sprite: "fx_card_glow" }
        Picture { id: glowLegendary; anchors.centerIn: parent; width: 270; height: 330; active: false; sprite: "fx_card_glow" }

        CardArt {
            id: card
            anchors.fill: parent
        }
    }

    Node {
        id: starRow

        property int count: 0

        anchors.horizontalCenter: parent.horizontalCenter
        y: 318
        width: 5 * 30
        height: 30
        active: false

        Row {
            anchors.centerIn: parent
            spacing: 2
            Repeater {
                model: 5
                Picture { width: 28; height: 28; sprite: "icon_star"; shows: index < starRow.count }
            }
        }
    }

    Heading {
        id: amount
        objectName: "Amount"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 350
        width: parent.width - 20
        height: 56
        fontSize: 48
    }

    Node {
        id: tick
        objectName: "Claimed"
        anchors.centerIn: face
        width: 128
        height: 128
        active: false

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.green; border.color: "white"; border.width: 5 }
        Glyph { anchors.centerIn: parent; name: "check"; size: 92 }
    }
}
