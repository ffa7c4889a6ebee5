import QtQuick
import Tindral

// Everything outside a match. A match switches these roots off; the three layers at the end leave the scene and stay on.
Scene {
    Node {
        id: applicationCamera
        objectName: "ApplicationCamera"

        Camera {}
    }
    Node {
        objectName: "Managers"

        Script {
            type: "ServiceStarter"
            property Item m_ftueAppView: tutorial
        }
        Script {
            type: "ScreenManager"
            property Item m_screenHolder: screens
            property Item m_applicationCamera: applicationCamera
        }
        Script { type: "ApplicationManager" }
        Script { type: "ApplicationStateMonitor" }
    }
    Node {
        objectName: "CueRewardMonitor"

        Script { type: "CueRewardMonitor" }
    }
    Node {
        objectName: "ApplicationCanvas"
        anchors.fill: parent

        CanvasLayer { camera: applicationCamera }
        Node {
            id: screens
            objectName: "Screens"
            anchors.fill: parent

            HomeScreen {}
            LoginScreen {}
            MatchMakingScreen {}
            GameOverScreen {}
        }
    }
    // The tutorial leads through the screens and their dialogs, so it lies above both.
    Node {
        objectName: "TutorialCanvas"
        anchors.fill: parent
        z: 820

        HomeTutorialOverlay { id: tutorial }
    }

    DialogLayer { sceneGroup: [screens, trail] }
    ResourceTrailLayer { id: trail }
    PopupLayer {}
}
