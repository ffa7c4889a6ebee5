import QtQuick
import Tindral

// The balls that have dropped while neither player has a group.
BallChute {
    id: chute

    objectName: "PocketedBalls"

    Script {
        type: "BottomRailView"
        property Item m_spawnPoints: chute.rail.places
        property Item m_ballContainer: chute.rail.balls
        property Item spawnTransform: chute.rail.entrance
        property real speed: 340
    }

    NumberAnimation on opacity { running: chute.visible; from: 0; to: 1; duration: Theme.normal }
}
