import QtQuick
import Tindral

// The first scene: small, so that it is on screen at once while the application scene loads.
Scene {
    Node {
        objectName: "Bootstrapper"

        Script { type: "MainBootstrapperView" }
    }
    Preloader {}
}
