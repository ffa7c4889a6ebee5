import QtQuick
import Tindral

// Three small pool balls, the second turning, and a marker that travels in two arcs between two points.
TestSceneFrame {
    objectName: "MotionTestScene"
    titleTerm: "DEV_MOTION_TITLE"

    Script {
        property Item m_cBallRoot1: root1
        property Item m_cBallRoot2: root2
        property Item m_cBallRoot3: root3
        type: "VelmiskTestSceneScript"
    }
    Script {
        property Item m_toMove: marker
        property Item m_pointA: pointA
        property Item m_pointB: pointB
        type: "SlerpTest"
    }

    Script {
        property Item starTransition: flight
        property Item m_smallStar: smallStar
        type: "TestMoveStar"
    }

    Panel {
        x: 200
        y: 200
        width: 600
        height: 300

        Node { id: root1; objectName: "BallRoot1"; x: 100; y: 140; width: 1; height: 1 }
        Node { id: root2; objectName: "BallRoot2"; x: 100; y: 140; width: 1; height: 1 }
        Node { id: root3; objectName: "BallRoot3"; x: 100; y: 140; width: 1; height: 1 }
    }

    Node {
        id: arcs
        x: 1000
        y: 200
        width: 700
        height: 600

        Node {
            id: pointA
            x: 80
            y: 280
            width: 40
            height: 40
            Rectangle { anchors.fill: parent; radius: 20; color: "transparent"; border.color: Theme.gold; border.width: 4 }
        }
        Node {
            id: pointB
            x: 580
            y: 280
            width: 40
            height: 40
            Rectangle { anchors.fill: parent; radius: 20; color: "transparent"; border.color: Theme.positive; border.width: 4 }
        }
        Node {
            id: marker
            objectName: "ArcMarker"
            x: 330
            y: 40
            width: 40
            height: 40
            Rectangle { anchors.fill: parent; radius: 20; color: Theme.gem }
        }
    }

    Node { id: transfer; x: 400; y: 700; width: 2; height: 2 }
    Node {
        id: smallStar
        objectName: "SmallStar"
        x: 700
        y: 760
        width: 60
        height: 60
        Picture { anchors.fill: parent; sprite: "icon_star_empty" }
    }
    Node {
        id: flight
        anchors.fill: parent
        active: false

        Script {
            type: "RankUpStarTransition"
            property Item largeStarObject: largeStar
            property Item largeStarObjectCover: starCover
            property Item transferPoint: transfer
        }
        Node {
            id: largeStar
            x: 399
            y: 699
            width: 2
            height: 2
            scale: 90
            Picture { anchors.fill: parent; sprite: "icon_star" }
        }
        Node {
            id: starCover
            width: 2
            height: 2
            scale: 25
            active: false
            Picture { anchors.fill: parent; sprite: "icon_star" }
        }
    }
}
