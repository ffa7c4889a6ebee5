import QtQuick
import Tindral

// A ball of the HUD's rails.
BallImage {
    id: ball

    width: 40
    height: 40

    Script {
        type: "MiniVisualPoolBall"
        property Item m_cBallImage: ball
    }
}
