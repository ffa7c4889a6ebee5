import Tindral

// PENDING(gameover): the whole view.
Node {
    anchors.fill: parent

    Script { type: "GamePlayerProfileOverlayView" }
}
