import QtQuick
import Tindral

// One picture of a speech bubble and the sound it makes as it shows; the bubble shows the one of the item said.
Picture {
    id: slot

    required property int item
    property string sound

    objectName: "ChatPicture" + item
    active: false
    sprite: "emoji_" + item

    Script {
        type: "EmojiNavigation"
        property int m_emojiId: slot.item
        property string m_empjiSfx: slot.sound
    }
}
