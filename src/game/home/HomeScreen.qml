import QtQuick
import Tindral

// PENDING(home): the whole screen. Its view derives from BaseScreen, has screenName 1 and calls
// DispatchAfterInitialization.
Node {
    objectName: "HomeScreen"
    anchors.fill: parent

    Script {
        type: "BaseScreen"
        property int screenName: 1 // MainHomeScreen
    }
    Backdrop {}
}
