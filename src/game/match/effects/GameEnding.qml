import QtQuick
import Tindral

// The end of a game for a cue that has no effect of its own.
Node {
    id: ending

    property bool won: true
    property real reveal: 0
    readonly property color tone: won ? Theme.gold : Theme.quietText

    anchors.fill: parent
    active: false

    Script {
        type: "AnimatorHandler"
        property Animator m_animator: animator
    }
    Animator {
        id: animator

        Clip {
            name: "Intro"
            trigger: "Intro"
            NumberAnimation { target: ending; property: "reveal"; from: 0; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
            PauseAnimation { duration: 1900 }
            NumberAnimation { target: ending; property: "reveal"; to: 0; duration: Theme.normal }
            ClipEvent { handler: "Hide" }
        }
    }

    opacity: Math.min(reveal, 1)

    Sunburst { anchors.centerIn: parent; width: 1100; height: 1100; active: ending.won; scale: ending.reveal }
    Rectangle {
        anchors.centerIn: parent
        width: 1500
        height: 220 * ending.reveal
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0) }
            GradientStop { position: 0.3; color: Qt.alpha(Theme.night, 0.85) }
            GradientStop { position: 0.7; color: Qt.alpha(Theme.night, 0.85) }
            GradientStop { position: 1; color: Qt.alpha(Theme.night, 0) }
        }
    }
    Node {
        anchors.centerIn: parent
        width: 500
        active: ending.won

        Particles {
            sprite: "fx_confetti"
            colors: ["#ffc940", "#62e07a", "#4fd0ff", "#ff6b6b", "#ffffff"]
            burst: 110
            lifetime: 2.2
            speed: 1100
            spread: 170
            drag: 1.6
            gravity: "0,-620"
            size: 28
            spin: 420
            variation: 0.6
        }
    }
    Heading {
        anchors.centerIn: parent
        term: ending.won ? "TABLE_VICTORY" : "TABLE_DEFEAT"
        fontSize: 170
        color: ending.tone
        scale: 0.6 + 0.4 * ending.reveal
    }
}
