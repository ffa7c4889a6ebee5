import QtQuick
import Tindral

// One ball of the table. Its view moves the three images into the table's layers.
Node {
    Script {
        type: "VisualPoolBall"
        property Item m_cBallImage: ball
        property Item m_cAmbientOcclusionImage: occlusion
        property Item m_cShadowImage: shadow
    }

    Picture { id: shadow; sprite: "ball_shadow" }
    Picture { id: occlusion; sprite: "ball_occlusion" }
    BallImage { id: ball }
}
