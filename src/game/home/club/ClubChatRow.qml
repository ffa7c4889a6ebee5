import QtQuick
import Tindral

// A member's message in the club chat, in a bubble that fits its text.
Node {
    id: row

    property bool own: false
    readonly property real inset: 28

    width: 1096
    height: bubble.height

    Script {
        type: "ClubsChatRenderer"
        property Item m_userNameInfo: name
        property Item m_timestampInfo: time
        property Item m_messageInfo: message
    }
    Surface {
        id: bubble
        x: row.own ? row.width - width : 0
        width: Math.max(Math.min(message.preferredWidth, message.width), time.x + time.width - row.inset) + 2 * row.inset
        height: message.y + message.height + 14
        raised: false
        radius: 22
        topColor: row.own ? Theme.blue : Theme.panelTop
        bottomColor: Qt.darker(topColor, 1.25)
        border.color: row.own ? Theme.lit(Theme.blue, 0.3) : Theme.outline

        Body {
            id: name
            x: row.inset
            y: 14
            color: row.own ? Theme.text : Theme.gem
            fontSize: 28
        }
        Caption {
            id: time
            x: name.x + name.width + 16
            anchors.bottom: name.bottom
            anchors.bottomMargin: 1
            color: row.own ? Theme.softText : Theme.quietText
            fontSize: 24
        }
        Body {
            id: message
            x: row.inset
            y: 52
            width: 900
            horizontalAlignment: Text.AlignLeft
            color: Theme.text
            wrap: true
        }
    }
}
