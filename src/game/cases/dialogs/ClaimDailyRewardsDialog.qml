import QtQuick
import Tindral

// The day's login reward: a gift case that drops in by itself and opens on a tap.
LootOpeningStage {
    id: stage
    cardRise: 65.46633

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
        property Item m_back_common: stage.backs[0]
        property Item m_back_uncommon: stage.backs[1]
        property Item m_back_rare: stage.backs[2]
        property Item m_back_epic: stage.backs[3]
        property Item m_back_legendary: stage.backs[4]
        property Item m_back_free: stage.backs[5]
        property Item m_front_common: stage.fronts[0]
        property Item m_front_uncommon: stage.fronts[1]
        property Item m_front_rare: stage.fronts[2]
        property Item m_front_epic: stage.fronts[3]
        property Item m_front_legendary: stage.fronts[4]
        property Item m_front_free: stage.fronts[5]
        property Item m_spriteR_common: stage.covers[0]
        property Item m_spriteR_uncommon: stage.covers[1]
        property Item m_spriteR_rare: stage.covers[2]
        property Item m_spriteR_epic: stage.covers[3]
        property Item m_spriteR_legendary: stage.covers[4]
        property Item m_spriteR_free: stage.covers[5]
    }
}
