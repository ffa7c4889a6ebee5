import QtQuick
import Tindral

// A button of the navigation bar. The open tab's one rises on a lit plate.
Tappable {
    id: tab

    // A NavigationButtonId.
    property int navigationId
    property alias icon: picture.sprite
    property alias term: label.term
    readonly property alias selected: motion.selected
    property real rise: selected ? 1 : 0

    width: 320
    height: 136
    pressedScale: 0.96
    onClicked: {
        mediator.call("OnClick");
        button.call("OnClick");
    }

    Behavior on rise {
        NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack }
    }
    Script {
        id: button
        type: "NavigationButton"
        property int navigationId: tab.navigationId
        property Item breadCrumbsGroup: badge
        property Item breadCrumbsTextDynamic: badge.label
    }
    Script {
        id: mediator
        type: "AnimationMediatorHome"
        property int navigationId: tab.navigationId
        property Animator m_animator: motion
    }
    Script { type: "EnableDisableComponent" }
    MediatorAnimator { id: motion }

    Surface {
        x: 6
        y: 20 - 32 * tab.rise
        width: parent.width - 2 * x
        height: parent.height + 60
        opacity: tab.rise
        topColor: Theme.lit(Qt.lighter(Theme.blue, 1.15), 0.04)
        bottomColor: Qt.darker(Theme.blue, 1.9)
        border.color: Theme.lit(Theme.blue, 0.45)

        Divider { x: Theme.gap; width: parent.width - 2 * x; height: 4; tone: Theme.gold }
    }
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 2 - 6 * tab.rise
        spacing: 10 + 8 * tab.rise
        opacity: motion.locked ? 0.4 : 1

        Item {
            width: 96
            height: width

            Picture {
                id: picture
                anchors.fill: parent
                scale: 1 + 0.24 * tab.rise
                opacity: tab.selected || tab.hovered ? 1 : 0.82
            }
            Badge {
                id: badge
                objectName: "Badge"
                x: -12
                y: -8
                active: false
            }
        }
        Heading {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 4
            width: Math.min(implicitWidth, 164)
            opacity: tab.selected || tab.hovered ? 1 : 0.68
        }
    }
}
