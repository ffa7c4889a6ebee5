import QtQuick
import Tindral

// The screen between matches: one tab at a time, between the top bar and the navigation bar.
Node {
    objectName: "HomeScreen"
    anchors.fill: parent
    hit: true

    Script {
        type: "MainScreenView"
        property Item m_groupTopMenu: topBar
        property Item m_groupBodyMenu: body
        property Item m_menuButtonView: topBar
        property Item m_contentsView: body
        property Item m_navigationBottomView: navigation
    }
    WindowPicture {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        sprite: "home_hall"
    }
    Node {
        anchors.fill: parent

        Script { type: "CustomSafeArea" }
        Node {
            id: body
            objectName: "Contents"
            anchors.fill: parent
            anchors.topMargin: topBar.height
            anchors.bottomMargin: navigation.height

            Script {
                type: "ContentsView"
                property Item m_homeScreen: home
                property Item m_cueScreen: cues
                property Item m_shopScreenV1: shop
                property Item m_shopScreenV2: shop
                property Item m_tradeScreen: trade
                property Item m_clubScreen: club
                property Item m_topLine: topLine
            }
            HomeTab { id: home }
            CuesTab { id: cues }
            ShopTab { id: shop }
            TradeTab { id: trade }
            ClubTab { id: club }
        }
        TopLine {
            id: topLine
            width: parent.width
            active: false
        }
        HomeTopBar {
            id: topBar
            width: parent.width
        }
        NavigationBar {
            id: navigation
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }
    FeatureTestPanel {}
}
