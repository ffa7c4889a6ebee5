import QtQuick
import Tindral

// One cue of a room's boosters: the level it needs, what a match adds to the room's bar with and without the boost,
// and the one action that gets the player there.
Node {
    id: booster

    objectName: "BoosterCard"
    implicitWidth: 340
    implicitHeight: 720

    Script {
        id: view
        type: "BoosterCardView"
        property Item m_cardView: card
        property Item m_arrowLow: low
        property Item m_arrowMid: mid
        property Item m_arrowHigh: high
        property Item m_arrowContainer: arrows
        property Item m_lightGreenBar: now
        property Item m_darkGreenBar: afterMatch
        property Item m_yellowBar: boosted
        property Item btn_purple_play: inUse
        property Item btn_green_play: play
        property Item btn_purple_level_up: levelUpShort
        property Item btn_green_level_up: levelUp
        property Item btn_purple_find: find
        property Item m_wager_notification: notice
        property Item m_wagerNotificationText: noticeText
    }

    HomeCueCard {
        id: card
        x: 20
        viewType: "HomeCueCardViewForBooster"
        interactable: false
    }

    Node {
        id: arrows
        x: card.x + 230
        y: 90
        width: 90
        height: 200
        active: false

        component Arrows: Node {
            id: arrows
            property int count: 1
            anchors.fill: parent
            active: false

            Column {
                anchors.centerIn: parent
                spacing: -18
                Repeater {
                    model: arrows.count
                    Glyph { size: 64; name: "upgrade"; tint: Theme.gold }
                }
            }
        }
        Arrows { id: low; count: 1 }
        Arrows { id: mid; count: 2 }
        Arrows { id: high; count: 3 }
    }

    Item {
        id: bars
        x: 20
        y: 490
        width: 300
        height: 36

        // The track stays when the boost is hidden, as on the cue in use below its level.
        ProgressBar { anchors.fill: parent; fill: 0 }
        ProgressBar { id: boosted; objectName: "Boosted"; anchors.fill: parent; track: false; tone: Theme.gold }
        ProgressBar { id: afterMatch; objectName: "AfterMatch"; anchors.fill: parent; track: false; tone: Qt.darker(Theme.green, 1.2) }
        ProgressBar { id: now; objectName: "Now"; anchors.fill: parent; track: false; tone: Theme.positive }
    }

    Node {
        id: notice
        objectName: "BoosterNotice"
        x: 0
        y: 536
        width: 340
        height: 72
        active: false

        Body { id: noticeText; anchors.fill: parent; wrap: true; fontSize: 24; color: Theme.softText }
    }

    component Action: Node {
        property alias button: key
        property string term
        property color tone: Theme.green
        property string handler
        x: 20
        y: booster.height - Theme.buttonHeight
        width: 300
        height: Theme.buttonHeight
        active: false

        TextButton { id: key; anchors.fill: parent; term: parent.term; tone: parent.tone; fontSize: 40; onClicked: view.call(parent.handler) }
    }

    Action { id: inUse; objectName: "InUse"; term: "BOOSTER_PLAY"; tone: Theme.purple; handler: "OnClickUse" }
    Action { id: play; objectName: "Play"; term: "BOOSTER_PLAY"; handler: "OnClickUse" }
    Action { id: levelUpShort; objectName: "LevelUpShort"; term: "CUE_LEVEL_UP"; tone: Theme.purple; handler: "OnClickUpgrade" }
    Action { id: levelUp; objectName: "LevelUp"; term: "CUE_LEVEL_UP"; handler: "OnClickUpgrade" }
    Action { id: find; objectName: "Find"; term: "BOOSTER_FIND"; tone: Theme.purple; handler: "OnClickFind" }
}
