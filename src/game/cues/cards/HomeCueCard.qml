import QtQuick
import Tindral

// The full card of one cue: art in its rarity's frame, rank stars, level, the cards towards the next level, and marks
// for the cue in use, a cue that can level up and one that a case has just made ready.
Tappable {
    id: card

    property string viewType: "HomeCueCardView"
    property bool forRankUp: false

    objectName: "HomeCueCard"
    implicitWidth: 300
    implicitHeight: 470
    onClicked: view.call("OnClick")

    Script {
        id: view
        type: card.viewType
        property bool m_forRankUp: card.forRankUp
        property Item m_inUseTab: inUse
        property Item m_bookmark: bookmark
        property Item m_progressGroup: progress
        property Item m_backgroundGlow: glow
        property Item m_advancementArrow: arrow
        property Item m_breadCrumbs: badge
        property Item m_cueImage: art.cardPicture
        property Item m_borderOrdinary: art.borderPicture
        property Item m_progressBarBlue: blue
        property Item m_progressBarGreen: green
        property Item m_upArrowImage: arrowGlyph
        property Item m_starView: stars
        property Item m_cardLabel: level
        property Item m_progressLabel: count
    }

    Node {
        id: glow
        anchors.fill: art
        active: false

        Picture {
            anchors.centerIn: parent
            width: 400
            height: 520
            fit: Picture.Stretch
            sprite: "fx_card_glow"
            tint: Theme.gold

            SequentialAnimation on opacity {
                running: glow.visible
                loops: Animation.Infinite
                NumberAnimation { from: 0.55; to: 1; duration: 900; easing.type: Easing.InOutSine }
                NumberAnimation { from: 1; to: 0.55; duration: 900; easing.type: Easing.InOutSine }
            }
        }
    }

    CardArt { id: art; width: 300 }
    CueStars { id: stars; anchors.horizontalCenter: art.horizontalCenter; y: 338; size: 40 }

    Surface {
        x: -10
        y: -10
        width: 76
        height: 76
        radius: 38
        raised: false
        border.color: Theme.gold
        border.width: 4

        Heading { id: level; objectName: "Level"; anchors.fill: parent; anchors.topMargin: 5; fontSize: 50 }
    }

    Node {
        id: bookmark
        x: art.width - 84
        y: -6
        width: 64
        height: 78
        active: false

        Picture { anchors.fill: parent; sprite: "hud_bookmark" }
    }

    Node {
        id: inUse
        objectName: "InUse"
        anchors.horizontalCenter: art.horizontalCenter
        y: -26
        width: 200
        height: 46
        active: false

        Tag { anchors.fill: parent; tone: Theme.green; term: "CUE_IN_USE" }
    }

    Node {
        id: progress
        y: 412
        width: art.width
        height: 52

        ProgressBar { id: blue; objectName: "Cards"; anchors.fill: parent; tone: Theme.blue }
        ProgressBar { id: green; anchors.fill: parent; tone: Theme.green; track: false; active: false }
        Body {
            id: count
            objectName: "Count"
            anchors.fill: parent
            fontSize: 34
            font.weight: Font.Black
            shadow: 2
            shadowColor: "#b0000000"
        }
        Node {
            id: arrow
            objectName: "LevelUpArrow"
            x: -22
            y: -4
            width: 60
            height: 60
            active: false

            Glyph {
                id: arrowGlyph
                property bool animated: true
                anchors.centerIn: parent
                size: 60
                name: "upgrade"
                tint: Theme.positive

                SequentialAnimation on anchors.verticalCenterOffset {
                    running: arrow.visible && arrowGlyph.animated
                    loops: Animation.Infinite
                    NumberAnimation { from: 4; to: -8; duration: 500; easing.type: Easing.OutQuad }
                    NumberAnimation { from: -8; to: 4; duration: 500; easing.type: Easing.InQuad }
                }
            }
        }
    }

    Badge {
        id: badge
        objectName: "CueBadge"
        x: art.width - width / 2 - 12
        y: 40
        size: 52
        text: "!"
        active: false
    }
}
