import QtQuick
import Tindral

// Plays the flight of coins and gems to the wallet, over screens and dialogs. It never stops the pointer.
Node {
    id: root

    // The middles of the pictures on the home screen's counters.
    readonly property var coin: ({ sprite: "icon_gold", fromRight: 672, fromTop: 78 })
    readonly property var gem: ({ sprite: "icon_gem", fromRight: 298, fromTop: 78 })
    property real progress: 0

    // The dialog manager knows it by this name among the screens that it hides.
    objectName: "AnimationSystem"
    anchors.fill: parent
    z: 850

    Script {
        type: "AnimationRootManager"
        property Script animationHandlerResourceTrail: events
        property QtObject m_trailAnimController: animator
        property Item m_resourceTrailContainer: trails
        property Item m_gemTrail: gems
        property Item m_goldTrail: gold
        property Item m_allTrail: both
        property Item m_trailGemMessage: gems.label
        property Item m_trailGoldMessage: gold.label
        property Item m_trailGemAndGoldMessage: both.label
    }
    Script {
        id: events
        type: "BasicAnimationHandler"
    }
    Animator {
        id: animator

        Clip {
            name: "Flight"
            triggers: ["buying_gems", "buying_coins", "buying_gems_gold"]
            NumberAnimation { target: root; property: "progress"; from: 0; to: 1; duration: 2200 }
            ClipEvent { handler: "DoneAnimation" }
        }
    }
    Node {
        id: trails
        anchors.fill: parent
        active: false

        ResourceTrail { id: gems; objectName: "GemTrail"; progress: root.progress; pile: "shop_gems_4"; glow: Theme.gem; kinds: [root.gem] }
        ResourceTrail { id: gold; objectName: "GoldTrail"; progress: root.progress; pile: "shop_gold_4"; kinds: [root.coin] }
        ResourceTrail { id: both; objectName: "GemAndGoldTrail"; progress: root.progress; pile: "shop_offer_1"; kinds: [root.coin, root.gem] }
    }
}
