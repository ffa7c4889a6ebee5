import QtQuick
import Tindral

// A picture made of its top left quarter and three mirror images.
Node {
    id: whole

    property string sprite
    readonly property Item topLeft: first
    readonly property Item topRight: second
    readonly property Item bottomLeft: third
    readonly property Item bottomRight: fourth

    Script {
        type: "TwoByTwoAligner"
        property Item m_cParent: whole
        property Item m_cTopLeft: first
        property Item m_cTopRight: second
        property Item m_cBottomLeft: third
        property Item m_cBottomRight: fourth
    }

    SkinPicture { id: first; sprite: whole.sprite; width: whole.width / 2; height: whole.height / 2 }
    SkinPicture { id: second; sprite: whole.sprite; flipX: true }
    SkinPicture { id: third; sprite: whole.sprite; flipY: true }
    SkinPicture { id: fourth; sprite: whole.sprite; flipX: true; flipY: true }
}
