import QtQuick
import Tindral

// One reward: a pile and its message swell up, and its pieces burst out and stream to the wallet.
Node {
    id: trail

    // From 0 to 1.
    property real progress: 0
    property alias pile: picture.sprite
    property alias glow: rays.tint
    // The pieces take turns among these: each has a sprite, and the point to which it flies.
    property var kinds: []
    readonly property alias label: message

    readonly property int pieceCount: 22
    readonly property real presence: eased(0, 0.12) - eased(0.82, 1)

    // How far `progress` is from `begin` to `end`, slow at both.
    function eased(begin: real, end: real): real {
        const share = Math.max(0, Math.min(1, (progress - begin) / (end - begin)));
        return share * share * (3 - 2 * share);
    }

    anchors.fill: parent
    active: false

    Item {
        anchors.centerIn: parent
        opacity: trail.presence
        scale: 0.6 + 0.4 * trail.presence

        Picture { anchors.centerIn: parent; width: 1300; height: 1100; fit: Picture.Stretch; sprite: "fx_glow"; tint: Theme.night }
        Sunburst { id: rays; anchors.centerIn: parent; width: 720; height: width }
        Picture { id: picture; anchors.centerIn: parent }
        Surface {
            anchors.centerIn: message
            width: message.width + 2 * Theme.margin
            height: 120
            radius: height / 2
            visible: message.shownText !== ""
            border.color: trail.glow
            border.width: 3
        }
        Heading {
            id: message
            objectName: "Message"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 190
            width: Math.min(implicitWidth, 1400)
            fontSize: 80
        }
    }
    Repeater {
        model: trail.kinds.length > 0 ? trail.pieceCount : 0

        Image {
            required property int index

            readonly property var kind: trail.kinds[index % trail.kinds.length]
            // The golden angle spreads any number of pieces evenly.
            readonly property real angle: index * 2.39996
            readonly property real reach: (170 + 170 * Math.sqrt((index * 7 % trail.pieceCount) / trail.pieceCount)) * trail.eased(0.04, 0.24)
            readonly property real departure: 0.3 + 0.36 * index / trail.pieceCount
            readonly property real flight: trail.eased(departure, departure + 0.28)
            readonly property point start: Qt.point(trail.width / 2 + reach * Math.cos(angle), trail.height / 2 - 60 + 0.6 * reach * Math.sin(angle))

            x: start.x + (trail.width - kind.fromRight - start.x) * flight - width / 2
            y: start.y + (kind.fromTop - start.y) * flight * flight - height / 2
            width: 88
            height: width
            scale: trail.eased(0.04, 0.16) * (1 - 0.3 * flight)
            rotation: 25 * Math.sin(angle + trail.progress * 14)
            visible: flight < 1
            mipmap: true
            source: Theme.spriteUrl(kind.sprite)
        }
    }
}
