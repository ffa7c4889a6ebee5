import QtQuick
import Tindral

// The shared widgets, which WidgetPages.cpp fills.
Node {
    anchors.fill: parent

    TopLine {
        objectName: "TopLine"
        width: parent.width

        UpperLeftLabel { objectName: "Tab"; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter }
        ResourceCounter { objectName: "Gold"; x: parent.width - 700; anchors.verticalCenter: parent.verticalCenter }
        ResourceCounter { objectName: "Gems"; gems: true; x: parent.width - 350; anchors.verticalCenter: parent.verticalCenter }
    }

    Node {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 60
        width: 1840
        height: 880

        AvatarCard { objectName: "Card"; y: 80 }
        AvatarCard { objectName: "PlainCard"; x: 380; y: 80 }
        ShowcaseAvatar { objectName: "Winner"; x: 880; y: 40 }
        ShowcaseAvatar { objectName: "Loser"; x: 1400; y: 40 }

        Panel {
            y: 460; width: 590; height: 420

            StatMeter { objectName: "Power"; x: 40; y: 40; width: 510; glyph: "power"; term: "MSG_PROPERTY_POWER" }
            StatMeter { objectName: "Spin"; x: 40; y: 140; width: 510; glyph: "spin"; term: "MSG_PROPERTY_SPIN"; tone: Theme.gem }
            Node {
                x: 40; y: 290; width: 510; height: 64

                Script { type: "BasicProgressBar"; property Item m_bar: bar }
                Script { type: "PositionAtFillEdge"; property Item fillImage: bar; property Item objectToMove: star }
                ProgressBar { id: bar; anchors.centerIn: parent; width: 510; tone: Theme.green }
                Picture { id: star; width: 72; height: 72; sprite: "icon_star" }
            }
        }

        Panel {
            x: 625; y: 460; width: 590; height: 420

            Body { x: 40; y: 40; height: 64; text: "Vibration" }
            ToggleSwitch { id: vibration; objectName: "Vibration"; x: 430; y: 40; onToggled: setting.call("OnSwitcherToggleChange") }
            Caption { id: onText; x: 350; y: 40; height: 64; text: "On" }
            Caption { id: offText; x: 350; y: 40; height: 64; text: "Off" }
            Script {
                id: setting
                type: "CustomToggle"
                property Item switcher: vibration
                property Item m_onText: onText
                property Item m_offText: offText
            }
            BoosterArrow { x: 40; y: 160; width: 300 }
            Glyph {
                x: 450; y: 152; size: 80; name: "settings"
                Script { type: "Rotator" }
            }
            Body {
                x: 40; y: 290; width: 510; wrap: true; hit: true
                text: "Read the <link=tos><u>terms</u></link> and the <link=pp><u>privacy policy</u></link>."
                Script { type: "ClickableText"; property var linkTextList: ["tos", "pp"] }
            }
        }

        Panel {
            x: 1250; y: 460; width: 590; height: 420

            Node {
                objectName: "Locked"
                x: 40; y: 30; width: 510; height: 170

                Script { type: "EnableDisableComponent" }
                Picture { width: 170; height: 170; sprite: "case_4" }
                PrimaryButton { x: 210; y: 36; width: 300; icon: "icon_gem"; text: "120" }
            }
            Node {
                objectName: "Tinted"
                x: 40; y: 220; width: 170; height: 170

                Script { type: "TintAllChildImages"; property bool automateAll: true; property color tintColor: "#60708f" }
                Picture { anchors.fill: parent; sprite: "case_5" }
            }
            Picture { objectName: "Copy"; x: 300; y: 220; width: 200; height: 170 }
        }
    }
}
