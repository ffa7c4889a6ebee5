import QtQuick
import Tindral

// The row of room cards, centred in whatever height it is given.
Node {
    id: root

    readonly property alias view: view
    // Between the cards, and before the first and after the last.
    property real spacing: 32
    property real sideMargin: Theme.margin

    implicitWidth: 1524
    implicitHeight: 760

    Script {
        id: view

        property string m_normalCard: "LocationCard"
        property string m_seasonCard: "SeasonRoomCard"
        property Item m_container: row
        property Item m_scroller: viewport
        property Item m_seasonRoomFlyer: row
        property Item m_seasonRoomControllerView: row
        property bool m_seasonRoomPreMovement: true
        property Item m_spareHolder: spares

        type: "LootboxScrollControl"
    }

    // It cuts only at the sides, softly: the flyer and the unlock effects rise above the row.
    Mask {
        id: sides

        anchors.fill: parent
        anchors.topMargin: -160
        anchors.bottomMargin: -160
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.smooth: true
        layer.effect: Material {
            readonly property real extent: sides.width
            readonly property real fade: root.sideMargin

            shader: "sidefade"
        }

        Scroller {
            id: viewport

            objectName: "RoomsScroller"
            anchors.centerIn: parent
            width: root.width
            height: 760
            clip: false
            horizontal: true
            content: row

            Script {
                property Item m_scrollRect: viewport
                property real m_margin: root.sideMargin

                type: "CarouselScroller"
            }

            Node {
                id: row

                objectName: "Rooms"
                height: viewport.height
                pivot: "0,1"
                anchorMin: "0,1"

                HorizontalLayout {
                    spacing: root.spacing
                    leftPadding: root.sideMargin
                    rightPadding: root.sideMargin
                    alignment: "0,0.5"
                    fitWidth: true
                }
                Script {
                    property string m_seasonRoom: "SeasonRoomFlyerCard"

                    type: "SeasonRoomFlyerView"
                }
                Script {
                    property Item m_scroller: viewport
                    property Item m_content: row
                    property Item m_seasonRoomFlyerView: row

                    type: "SeasonRoomControllerView"
                }
            }
        }
    }
    // The cards made ahead wait here, unseen and asleep, until the row takes them.
    Node {
        id: spares

        objectName: "SpareRooms"
        active: false
    }
}
