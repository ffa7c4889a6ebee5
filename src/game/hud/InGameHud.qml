import QtQuick
import Tindral

// Everything that a match shows besides the table and its shot controls. All of it but the overlays stays in a bar
// above the table and in the column to its right.
Node {
    id: hud

    // Parts of the game scene.
    property Item spinDialog
    property Item vfxManager
    property Item precisionController
    property Item powerBar

    readonly property alias spinIcon: spinButton
    readonly property alias switchCueContainer: cueHolder
    // What a screen taller than 16:9 has to spare above the table, and as much below it.
    readonly property real slack: (height - 1080) / 2
    // The band between the top of the safe area and the table, which grows with the slack.
    readonly property real barRoom: 150 + slack * 0.4

    objectName: "InGameHud"
    anchors.fill: parent

    Script {
        id: view
        type: "InGameHudView"
        property Item m_playerView: player
        property Item m_opponentView: opponent
        property Item m_playerRail: player.rail
        property Item m_opponentRail: opponent.rail
        property Item m_elementsView: safeArea
        property Item m_spinDialogView: hud.spinDialog
        property Item m_bottomRails: pocketed
        property Item m_ballPlayTypeInfo: banner
        property Item m_gameOverlayManager: overlaySlot.item as Item
        property Item m_gameVFXManager: hud.vfxManager
        property Item m_prizePotInfo: pot.label
        property Item m_cueSelectionButton: cueButton
        property Item m_nonSafeArea: nonSafeArea
        property Item m_safeArea: safeArea
        property Item m_ui_ingame_pot_holder: pot
        property string m_playerTwo_avatar: "avatar_computer"
        property Item m_quickChatView: chat
        property Item m_arcadeModeHudView: arcade
        property Item m_normalModeHudParent: normal
    }

    Node {
        id: nonSafeArea
        anchors.fill: safeArea

        PocketedBalls {
            id: pocketed
            anchors.horizontalCenter: parent.horizontalCenter
            y: 102
            active: false
        }
    }

    Node {
        id: safeArea

        y: hud.slack * 0.6
        width: hud.width
        height: hud.height - y

        Script {
            id: elements
            type: "InGameElementsView"
            property Item m_spinDialog: hud.spinDialog
            property Item m_chargeButton: charge
            property Item m_battery: battery
            property Item m_batteryFiller: battery
            property Item m_chatBottomController: chatHolder
            property Item m_cueSelection: cueButton
            property Item m_gameOverlayManager: overlaySlot.item as Item
            property Item m_spinSelectionView: spinButton
        }

        // Where the band is too low for the plates and a margin above and below them, they shrink a little.
        Node {
            id: normal
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 1614
            height: 144
            transformOrigin: Item.Top
            scale: Math.min(1, (hud.barRoom - 2 * y) / height)

            PlayerPanel {
                id: player
                objectName: "Player"
                onAvatarClicked: view.call("OpenPlayerAvatarProfile")
            }
            PrizePot {
                id: pot
                anchors.horizontalCenter: parent.horizontalCenter
                y: pocketed.active ? 6 : 28
                opacity: 1 - banner.reveal * banner.active

                Behavior on y {
                    NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
                }
            }
            PlayerPanel {
                id: opponent
                objectName: "Opponent"
                anchors.right: parent.right
                mirrored: true
                onAvatarClicked: view.call("OpenOpponentAvatarProfile")
            }
        }

        ArcadeHud {
            id: arcade
            anchors.fill: normal
            transformOrigin: Item.Top
            scale: normal.scale
            active: false
        }

        // Between the plates, and shrunk with them.
        TurnBanner {
            id: banner
            anchors.centerIn: normal
            anchors.verticalCenterOffset: -(1 - normal.scale) * normal.height / 2
            scale: normal.scale
            active: false
        }

        SpinButton {
            id: spinButton
            x: parent.width - width - 22
            y: hud.slack - safeArea.y + 166
            onClicked: elements.call("OnClickSpinCue")
        }

        // The match switches this; the button inside gives way to quick chat.
        Node {
            id: cueHolder
            x: parent.width - cueButton.width - 28
            y: 28

            IconButton { id: cueButton; objectName: "CueButton"; glyph: "cue"; onClicked: elements.call("OnClickCueSelection") }
        }

        IconButton { id: charge; objectName: "ChargeButton"; x: 28; y: 16; glyph: "power"; active: false }
        ProgressBar { id: battery; x: 28; y: 116; width: 92; height: 22; tone: Theme.positive; active: false }

        Node {
            id: chatHolder
            anchors.fill: parent

            QuickChat { id: chat }
        }
    }

    // The overlays and the game's end are made apart from the rest, so that a HUD made in the background is made in
    // slices of some hundreds of objects each.
    Loader {
        id: overlaySlot
        anchors.fill: parent

        sourceComponent: Node {
            id: overlays
            objectName: "Overlays"
            anchors.fill: parent

            Script {
                type: "GameOverlayManager"
                property Item m_gameOverOverlayView: resultSlot.item as Item
                property Item m_gameCueListOverlayView: cueList
                property Item m_gamePlayerProfileOverlayView: profile
                property Item m_ftueOverlayView: tutorial
                property Item m_gameOverArcadeView: arcadeResult
            }

            TutorialOverlay { id: tutorial; manager: overlays; quickChat: chat; powerBar: hud.powerBar; active: false }
            CueListOverlay { id: cueList; precisionController: hud.precisionController; active: false }
            GamePlayerProfileOverlay { id: profile }
            Loader {
                id: resultSlot
                anchors.fill: parent

                sourceComponent: GameOverOverlay { manager: overlays }
            }
            GameOverArcadeOverlay { id: arcadeResult }
        }
    }
}
