import QtQuick
import Tindral

// The lines and the ghost ball that show where a shot goes.
Node {
    active: false

    Script {
        type: "Guideline"
        property Item m_cGuideLine1: line1
        property Item m_cGuideLine2: line2
        property Item m_cGuideLine3: line3
        property Item m_cGuideLine1BlackOutline: outline1
        property Item m_cGuideLine2BlackOutline: outline2
        property Item m_cGuideLine3BlackOutline: outline3
        property Item m_cGuideLineCircle: ring
        property Item m_cGuideLineCircleBlackOutline: ringOutline
    }

    Node {
        anchors.fill: parent
        opacity: 0.5

        TableLine { id: outline1 }
        TableLine { id: outline2 }
        TableLine { id: outline3 }
        GhostRing { id: ringOutline }
    }
    TableLine { id: line1; objectName: "AimLine" }
    TableLine { id: line2; objectName: "CueBallPath" }
    TableLine { id: line3; objectName: "ObjectBallPath" }
    GhostRing { id: ring; objectName: "GhostBall" }
}
