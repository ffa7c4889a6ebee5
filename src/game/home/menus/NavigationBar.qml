import QtQuick
import Tindral

// The row of tab buttons along the bottom of the home screen.
Node {
    id: bar

    objectName: "NavigationBar"
    height: 136

    Script {
        type: "MainMenuView"
        property list<Item> m_animatedButtons: [shop, cues, home, trade, club]
        property Item m_buttonCover: cover
    }
    Script {
        type: "FooterMenuView"
        property Script m_footerMediator: mediator
    }
    Script {
        id: mediator
        type: "AnimationMediator"
        property Animator m_animator: motion
    }
    MediatorAnimator { id: motion; target: bar; slide: Qt.point(0, bar.height) }

    // The ground runs on past the safe area.
    Rectangle {
        x: -200
        width: parent.width + 400
        height: parent.height + 100
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.panelBottom }
            GradientStop { position: 0.55; color: Theme.night }
        }

        Shadow { drop: -6 }
        Rectangle { width: parent.width; height: 2; color: Theme.outline }
        Divider { width: parent.width; tone: Qt.alpha(Theme.gold, 0.8) }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        NavigationTab { id: shop; objectName: "NavShop"; navigationId: 6; icon: "nav_shop"; term: "HOME_TAB_SHOP" }
        NavigationTab { id: cues; objectName: "NavCues"; navigationId: 9; icon: "nav_cues"; term: "HOME_TAB_CUES" }
        NavigationTab { id: home; objectName: "NavHome"; navigationId: 8; icon: "nav_home"; term: "HOME_TAB_HOME" }
        NavigationTab { id: trade; objectName: "NavTrade"; navigationId: 2; icon: "nav_trade"; term: "HOME_TAB_TRADE" }
        NavigationTab { id: club; objectName: "NavClub"; navigationId: 11; icon: "nav_club"; term: "HOME_TAB_CLUB" }
    }
    Node {
        id: cover
        objectName: "NavigationCover"
        anchors.fill: parent
        active: false
        hit: true
    }
}
