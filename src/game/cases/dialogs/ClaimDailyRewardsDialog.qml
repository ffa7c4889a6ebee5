import QtQuick
import Tindral

// The day's login reward: a gift case that drops in by itself and opens on a tap.
LootOpeningStage {
    id: stage

    withSummary: false
    caseShell: "case_free"
    caseCover: "cover_9"
    caseInitial: "Intro"

    onTapped: view.call("OnClickedTapReceiver")
    onSkipped: view.call("OnClickedSkip")
    onCollected: view.call("OnClose")

    Script {
        id: view
        type: "LootBoxOpeningDailyReward"
        property string m_cardReference: "LootRewardCard"
        property Item m_lootCaseView: stage.caseView
        property Item m_rewardContainer: stage.rewardContainer
        property Item m_skipButton: stage.skipButton
        property Item m_ftueGiftHeader: stage.giftHeader
        property list<Item> m_backList: stage.backs
        property list<Item> m_frontList: stage.fronts
        property list<Item> m_imageList: stage.covers
    }
}
