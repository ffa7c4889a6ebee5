import Tindral

// PENDING(leagues): the player's league bracket.
Panel {
    implicitWidth: 340
    implicitHeight: 720

    Script { type: "EventsPanelHomeView" }
}
