import QtQuick
import Tindral

// The tutorial's layer over the home screen and its dialogs: after the first match it leads the player to the cue
// that the tutorial's case filled, through its level-up and back home to a match of their own. The steps of the
// match's own states skip here. A step lifts what the player is to press above the dimming, with a hand on it.
Node {
    id: overlay

    // A step that moves the tutorial on at once.
    component Skip: Node {
        property int step

        active: false

        Script {
            type: "FTUEWrapper"
            property int state: step
            property bool m_isAutoSkip: true
        }
    }
    // A step that lifts a copy of another view's object above the dimming; the copy carries the hand.
    component Lift: Node {
        id: lift

        property int step
        property string copy
        property alias term: hint.term
        property alias glyph: hint.glyph
        property alias hintY: hint.y
        // Where given, the hint's left edge instead of the middle.
        property real hintX: -1
        property alias hintWidth: hint.lineWidth
        readonly property alias hintHeight: hint.height

        anchors.fill: parent
        active: false

        Script {
            type: "FTUEWrapperWithOverflow"
            property int state: lift.step
            property Item m_overflowContainer: copies
            property string m_copyTemplate: lift.copy
        }
        TutorialHint {
            id: hint
            objectName: "TutorialHint"
            anchors.horizontalCenter: lift.hintX < 0 ? parent.horizontalCenter : undefined
            x: lift.hintX
            active: true
        }
        Node { id: copies; anchors.fill: parent }
    }
    // A line that leaves the screen below it usable.
    component Note: Node {
        id: note

        property int step
        property alias term: hint.term
        property alias glyph: hint.glyph
        property alias hintY: hint.y
        // Where given, the hint's left edge instead of the middle.
        property real hintX: -1
        property alias hintWidth: hint.lineWidth
        readonly property alias hintHeight: hint.height

        anchors.fill: parent
        active: false

        Script {
            type: "FTUEWrapper"
            property int state: note.step
            property bool m_isOverlay: false
        }
        TutorialHint {
            id: hint
            objectName: "TutorialHint"
            anchors.horizontalCenter: note.hintX < 0 ? parent.horizontalCenter : undefined
            x: note.hintX
            y: 150
            active: true
        }
    }

    // Where a hint on the home screen lies over the pictures of the first rooms, below their names and above their
    // cases and buttons, as the row grows with the height of the screen.
    readonly property real roomPictures: 401 + 0.43 * (height - 1080)

    objectName: "HomeTutorialOverlay"
    anchors.fill: parent
    active: false

    Script {
        id: view
        type: "FTUEApplicationView"
        property list<Item> m_states: [skip5, skip6, skip7, skip8, welcome, openCues, pickCue, levelUp, levelling,
                                       playerLevel, backHome, playFirst]
        property Item m_background: dimmer
    }
    Node {
        id: dimmer
        objectName: "TutorialDimmer"
        anchors.fill: parent
        active: false
        hit: true

        Rectangle {
            anchors.fill: parent
            color: Theme.dimmer
        }
    }

    Skip { id: skip5; step: 5 }
    Skip { id: skip6; step: 6 }
    Skip { id: skip7; step: 7 }
    Skip { id: skip8; step: 8 }

    Node {
        id: welcome
        objectName: "TutorialWelcome"
        anchors.fill: parent
        active: false

        Script { type: "FTUEWrapper"; property int state: 9 }
        Panel {
            id: card
            anchors.centerIn: parent
            width: 1000
            height: 520
            scale: welcome.visible ? 1 : 0.7

            Behavior on scale { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack } }

            Sunburst { anchors.centerIn: art; width: 420; height: 420; opacity: 0.5 }
            Picture { id: art; x: 60; y: 110; width: 300; height: 300; sprite: "cue_card_1" }
            Heading {
                x: 400
                y: 70
                width: parent.width - 440
                term: "TUTORIAL_HOME_WELCOME_TITLE"
                color: Theme.gold
                fontSize: 64
            }
            Body {
                x: 400
                y: 160
                width: parent.width - 440
                height: 180
                wrap: true
                verticalAlignment: Text.AlignTop
                fontSize: 36
                term: "TUTORIAL_HOME_WELCOME"
            }
            PrimaryButton {
                objectName: "TutorialNext"
                x: 400
                y: parent.height - height - 50
                width: 360
                term: "TUTORIAL_NEXT"
                onClicked: view.call("NextState")
            }
        }
    }
    Lift {
        id: openCues
        objectName: "TutorialOpenCues"
        step: 10
        copy: "TutorialCuesTab"
        term: "TUTORIAL_HOME_OPEN_CUES"
        glyph: "cues"
        hintY: overlay.roomPictures
    }
    Lift {
        id: pickCue
        objectName: "TutorialPickCue"
        step: 11
        copy: "TutorialCueCard"
        term: "TUTORIAL_HOME_PICK_CUE"
        glyph: "cues"
        // Below the first card of the list, which begins at the top of the tab under its count of cues found.
        hintY: 690
    }
    Lift {
        id: levelUp
        objectName: "TutorialLevelUpStep"
        step: 12
        copy: "TutorialLevelUpButton"
        term: "TUTORIAL_HOME_LEVEL_UP"
        glyph: "upgrade"
        // Beside the button, in the room between the cue's figures and its use: the dialog's title stays in sight.
        hintX: overlay.width / 2 + 263
        hintY: overlay.height / 2 + 213 - levelUp.hintHeight / 2
        hintWidth: 360
    }
    // In the cue's details, between its figures and the level-up below them.
    Note {
        id: levelling
        objectName: "TutorialLevelling"
        step: 13
        term: "TUTORIAL_HOME_LEVELLING"
        glyph: "upgrade"
        hintX: overlay.width / 2 - 156
        hintY: overlay.height / 2 + 163
    }
    // Beside the level-up dialog, whose title and rewards fill it from top to bottom.
    Note {
        id: playerLevel
        objectName: "TutorialPlayerLevel"
        step: 14
        term: "TUTORIAL_HOME_PLAYER_LEVEL"
        glyph: "trophy"
        hintX: overlay.width / 2 + 510
        hintY: (overlay.height - playerLevel.hintHeight) / 2
        hintWidth: 250
    }
    Lift {
        id: backHome
        objectName: "TutorialBackHome"
        step: 15
        copy: "TutorialHomeTab"
        term: "TUTORIAL_HOME_BACK_HOME"
        glyph: "home"
        hintY: overlay.height - 330
    }
    Node {
        id: playFirst
        objectName: "TutorialPlayFirst"
        anchors.fill: parent
        active: false

        Script {
            type: "FTUEWrapperWithLinkedObject"
            property int state: 16
            property bool m_isOverlay: false
            property bool m_isAutoClose: true
            property int m_duration: 9000
        }
        TutorialHint {
            objectName: "TutorialHint"
            y: overlay.roomPictures
            active: true
            term: "TUTORIAL_HOME_PLAY"
            glyph: "trophy"
        }
    }
}
