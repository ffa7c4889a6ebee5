import QtQuick
import Tindral

// The large portrait of a result panel, with the winner's glow. Code fills it through AvatarRenderer.
Node {
    id: showcase

    property real size: 280

    implicitWidth: size * 1.5
    implicitHeight: size + name.height + Theme.gap

    Script {
        type: "AvatarRenderer"
        property Item m_dynamicAvatarView: portrait
        property Item m_avatarRanking: ranking.number
        property Item m_avatarRankingSuperscript: ranking.suffix
        property Item m_rankingContainer: ranking
        property Item m_avatarNameInfo: name
        property Item m_particleContainer: effects
    }

    Node {
        id: effects
        objectName: "Effects"
        anchors.fill: portrait
        active: false

        Particles {
            sprite: "fx_sparkle"
            colors: [Theme.gold, Theme.text]
            burst: 12
            rate: 14
            lifetime: 1.4
            speed: showcase.size * 0.45
            size: showcase.size / 5
            endScale: 0.4
            spin: 90
        }
        Sunburst {
            anchors.centerIn: parent
            width: showcase.size * 2
            height: width
            z: -1
        }
    }
    DynamicAvatar {
        id: portrait
        anchors.horizontalCenter: parent.horizontalCenter
        size: showcase.size
    }
    RankingPlate {
        id: ranking
        objectName: "Ranking"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: portrait.bottom; bottomMargin: -Theme.smallGap }
        height: 64
        active: false
    }
    Body {
        id: name
        objectName: "Name"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 54
        color: Theme.text
        fontSize: 42
        shadow: 2
    }
}
