import QtQuick
import Tindral

// The entry fee between the arrows that step it, with a pip for each wager.
Node {
    id: row

    property int count: 0
    property int index: 0
    property color tone: Theme.gold

    // The view says so by the fee's font.
    readonly property bool unaffordable: amount.label.font.family === Theme.bodyFont
    readonly property alias fee: amount.label
    readonly property alias caption: caption
    readonly property alias less: less
    readonly property alias more: more
    readonly property alias noLess: noLess
    readonly property alias noMore: noMore

    signal lessClicked
    signal moreClicked

    objectName: "Wager"
    height: 72
    // A card taken back into its row starts again from the first wager without the fee's pop on the way there.
    property bool still: false

    onIndexChanged: still ? pop.complete() : pop.restart()

    Script {
        property string m_standardFont: Theme.headingFont
        property string m_stylizedFont: Theme.bodyFont
        property Item m_textInfo: amount.label
        property Item m_resourceIcon: amount.picture

        type: "FontHelper"
    }

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 3
        anchors.rightMargin: 3
        radius: Theme.smallRadius
        color: Qt.alpha(Theme.night, 0.8)
        border.color: Qt.alpha(Theme.outline, 0.7)
        border.width: 2
    }

    Amount {
        id: amount

        objectName: "EntryFee"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: pips.visible ? -6 : 0
        size: 48
        color: row.unaffordable ? Theme.negative : Theme.gold
        label.scale: row.unaffordable ? 0.9 : 1

        NumberAnimation {
            id: pop
            target: amount
            property: "scale"
            from: 1.18
            to: 1
            duration: Theme.normal
            easing.type: Easing.OutCubic
        }
    }

    Row {
        id: pips

        anchors.horizontalCenter: parent.horizontalCenter
        y: row.height - 14
        spacing: 6
        visible: row.count > 1

        Repeater {
            model: row.count

            Rectangle {
                required property int index

                width: Math.min(26, 200 / row.count - pips.spacing)
                height: 6
                radius: 3
                color: index <= row.index ? row.tone : Theme.slate
            }
        }
    }

    Heading {
        id: caption
        objectName: "FreeRoom"
        anchors.fill: parent
        anchors.leftMargin: less.width + Theme.smallGap
        anchors.rightMargin: anchors.leftMargin
        anchors.topMargin: 3
        fontSize: 46
        color: Theme.lit(row.tone, 0.4)
    }

    RoomWagerArrow { id: noLess; objectName: "NoLess"; glyph: "chevron_left"; interactable: false; opacity: 0.6 }
    RoomWagerArrow { id: noMore; objectName: "NoMore"; x: more.x; glyph: "chevron_right"; interactable: false; opacity: 0.6 }
    RoomWagerArrow { id: less; objectName: "Less"; glyph: "chevron_left"; onClicked: row.lessClicked() }
    RoomWagerArrow { id: more; objectName: "More"; x: row.width - width; glyph: "chevron_right"; onClicked: row.moreClicked() }
}
