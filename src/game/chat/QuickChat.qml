import Tindral

// PENDING(chat): the whole view.
Node {
    anchors.fill: parent

    Script { type: "QuickChatMainView" }
}
