import QtQuick
import Tindral

// A portrait that code sets by avatar and division id. The labels, which stand elsewhere, are optional.
Portrait {
    id: portrait

    property alias nameLabel: view.m_playerNameInfo
    property alias goldLabel: view.m_playerGoldInfo
    property alias rankLabel: view.m_playerRankInfo
    property alias effects: view.m_fxContainer

    Script {
        id: view
        type: "DynamicAvatarView"
        property Item m_playAvatar: portrait
        property Item m_avatarImage: portrait.avatarPicture
        property Item m_avatarFrameImage: portrait.framePicture
        property Item m_playerNameInfo
        property Item m_playerGoldInfo
        property Item m_playerRankInfo
        property Item m_fxContainer
    }
}
