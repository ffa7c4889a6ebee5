import QtQuick
import Tindral

// One player: the avatar in its turn ring at the outer end, and the name over the balls still to pocket.
Node {
    id: panel

    property bool mirrored: false

    readonly property alias rail: rail
    // The view switches at once; the look follows it softly.
    property real lit: highlight.active ? 1 : 0
    property real presence: 0.45 + 0.55 * turnGroup.opacity

    signal avatarClicked

    implicitWidth: 504
    implicitHeight: 144

    Behavior on lit { NumberAnimation { duration: Theme.slow } }
    Behavior on presence { NumberAnimation { duration: Theme.slow } }

    Script {
        type: "PlayerView"
        property Item m_playerNameText: name
        property Item m_playerLevelText: level
        property Item m_playerLevelSuperscript: suffix
        property Item m_playerTimerProgress: ring
        property Item dynamicPlayerAvatar: avatar
        property Item m_playerTimer: lowTime
        property Item m_secondsText: seconds
        property Item m_ui_player_holder_bg_player: highlight
        property Item m_ui_canvasGroup: turnGroup
    }
    Node { id: highlight; objectName: "Highlight"; active: false }
    Node { id: turnGroup }

    HudPlate {
        x: panel.mirrored ? 0 : 72
        y: 16
        width: parent.width - 72
        height: 112
        glow: panel.lit
        toneRamp: ring.toneRamp
    }

    Item {
        x: panel.mirrored ? 16 : 152
        y: 22
        width: rail.width
        height: 100

        Body {
            id: name
            objectName: "Name"
            x: panel.mirrored ? levelBadge.width + Theme.smallGap : 4
            width: parent.width - levelBadge.width - Theme.smallGap - 4
            height: 46
            horizontalAlignment: panel.mirrored ? Text.AlignRight : Text.AlignLeft
            opacity: panel.presence
            color: Theme.text
            fontSize: 32
            shadow: 2
        }

        Item {
            id: levelBadge
            x: panel.mirrored ? 2 : parent.width - width - 2
            y: 6
            width: suffix.x + suffix.width
            height: 34
            opacity: panel.presence

            Picture { width: 32; height: 32; sprite: "icon_xp" }
            Heading { id: level; objectName: "Level"; x: 36; height: 36; color: Theme.softText; fontSize: 34 }
            OrdinalSuffix { id: suffix; number: level; raisedY: 1; raisedColor: Theme.quietText; raisedSize: 17 }
        }

        RailPlaces {
            id: rail
            objectName: "Rail"
            y: 49
            count: 7
            pitch: 48
            sockets: true

            Script {
                type: "BallRailView"
                property Item m_spawnPoints: rail.places
                property Item m_ballContainer: rail.balls
                property real m_ballShare: 0.92
            }
        }
    }

    Tappable {
        objectName: "Avatar"
        x: panel.mirrored ? parent.width - width : 0
        width: 144
        height: 144
        onClicked: panel.avatarClicked()

        Picture { id: glowPicture; anchors.fill: parent; anchors.margins: -44; sprite: "fx_glow"; opacity: 0.7 * panel.lit }
        ColourRamp { stops: [ring.toneRamp]; target: glowPicture; property: "tint" }
        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.night; border.color: Theme.outline; border.width: 2 }
        DynamicAvatar { id: avatar; objectName: "Face"; anchors.centerIn: parent; size: 130; opacity: panel.presence }
        TurnRing { id: ring; objectName: "Ring"; anchors.fill: parent; fill: 0 }

        Node {
            id: lowTime
            objectName: "LowTime"
            anchors.fill: parent
            anchors.margins: 19
            active: false

            Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.night; opacity: 0.6 }
            Heading {
                id: seconds
                anchors.fill: parent
                anchors.topMargin: 6
                fontSize: 76
                onTextChanged: beat.restart()

                // As Theme.lit(ring.tone, 0.45).
                ColourRamp { stops: [ring.toneRamp, "white"]; at: 0.45; target: seconds; property: "color" }
                NumberAnimation { id: beat; target: seconds; property: "scale"; from: 1.35; to: 1; duration: Theme.slow; easing.type: Easing.OutCubic }
            }
        }
    }
}
