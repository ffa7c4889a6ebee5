import QtQuick
import Tindral

// The copy of the season card that flies to the room's new place: it leans into the flight and lands with a flash.
SeasonRoomCard {
    id: card

    flyer: true
    flightAnimator: animator
    flightEvents: events

    Script {
        id: events
        type: "BasicAnimationHandler"
    }

    Animator {
        id: animator

        Clip {
            name: "Travel"
            trigger: "start_travel"

            PropertyAction { target: halo; property: "opacity"; value: 1 }
            NumberAnimation { target: card.content; property: "rotation"; to: 5; duration: 220; easing.type: Easing.OutQuad }
            ClipEvent { handler: "MidAnimation"; target: events }
            NumberAnimation { target: card.content; property: "rotation"; to: 0; duration: 280; easing.type: Easing.InOutQuad }
        }

        Clip {
            name: "Placement"
            trigger: "start_placement"

            NumberAnimation { target: card.content; property: "rotation"; to: 0; duration: 120 }
            ParallelAnimation {
                NumberAnimation { target: flash; property: "opacity"; from: 0.6; to: 0; duration: Theme.slow }
                NumberAnimation { target: halo; property: "opacity"; to: 0; duration: Theme.slow }
            }
            ClipEvent { handler: "DoneAnimation"; target: events }
        }
    }

    Picture {
        id: halo
        parent: card.content
        anchors.centerIn: parent
        z: -1
        width: card.width * 1.42
        height: card.height * 1.28
        fit: Picture.Stretch
        sprite: "fx_card_glow"
        tint: Theme.gold
        opacity: 0
    }

    Rectangle {
        id: flash
        anchors.fill: parent
        radius: Theme.radius
        opacity: 0
    }
}
