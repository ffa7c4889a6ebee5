import QtQuick
import Tindral

LootOpeningStage {
    id: stage

    onTapped: view.call("OnClickedTapReceiver")
    onSkipped: view.call("OnClickedSkip")
    onCollected: view.call("OnClose")

    Script {
        id: view
        type: "LootBoxOpeningDialogViewZorvenleague"
        property string m_cardReference: "LootRewardCard"
        property Item m_summaryView: stage.summary
        property Item m_lootCaseView: stage.caseView
        property Item m_rewardContainer: stage.rewardContainer
        property Item m_skipButton: stage.skipButton
        property Item m_ftueGiftHeader: stage.giftHeader
        property list<Item> m_backList: stage.backs
        property list<Item> m_frontList: stage.fronts
        property list<Item> m_imageList: stage.covers
    }
}
