/*
 * Builds a track with one slot per level and marks which rewards the cue has reached. SetCueData
 * runs the steps in a fixed order: the rarity picks the panel, container, bar and top level, the
 * old slots go, and then new slots are filled from the chat manager's emoji and reward lists. Each
 * slot compares the cue's level with the level its reward requires. The slots live only until the
 * next SetCueData or Hide.
 */
#include "game/cues/rewards/CueUpgradeRewardPopup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/chat/QuickChatManager.h"
#include "game/model/cues/InventoryCue.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/shell/CoreManager.h"

namespace quorvel {

REGISTER_COMPONENT(CueUpgradeRewardView);
REGISTER_COMPONENT(CueUpgradeRewardPopup);

void CueUpgradeRewardView::bind(Binder& scene) {
    scene.field("m_gridLineShort", m_gridLineShort);
    scene.field("m_gridLineLong", m_gridLineLong);
    scene.field("m_lockIcon", m_lockIcon);
    scene.field("m_pocketAnyBall", m_pocketAnyBall);
    scene.field("m_pocketEightBall", m_pocketEightBall);
    scene.field("m_emojiPlaceHolder", m_emojiPlaceHolder);
    scene.field("m_checkIcon", m_checkIcon);
    scene.field("m_rewardUnloclLevelText", m_rewardUnloclLevelText);
}

void CueUpgradeRewardView::SetEmojiData(const vOEmojiData& data) {
    m_emojiData = data;
    m_gridLineLong->setActive(true);
    m_emojiPlaceHolder->setActive(true);
    // A template, where the data names one, is built into the placeholder; otherwise the slot gets
    // a sprite name derived from the emoji's id.
    if (!data.EmojiCardTemplate.empty())
        Template(data.EmojiCardTemplate).instantiate(m_emojiPlaceHolder);
    else
        object()->set("emojiSprite", QuickChatManager::spriteNameOf(data.EmojiId));
    HandleRewardUnlocking(data.LevelRequired);
}

void CueUpgradeRewardView::SetCueRewardData(const vCueRewardData& data) {
    m_cueRewardData = data;
    m_gridLineLong->setActive(true);
    // Both icons are set every time, so one reward hides the other's icon, and a reward of a third
    // kind hides both.
    m_pocketAnyBall->setActive(data.CueReward == CueUpgradeReward::PocketAnyBall);
    m_pocketEightBall->setActive(data.CueReward == CueUpgradeReward::PocketEightBall);
    HandleRewardUnlocking(data.LevelRequired);
}

void CueUpgradeRewardView::HandleRewardUnlocking(int levelRequirement) {
    // CurrentCueLevel must be set before the slot gets its data, as it is read only here and
    // starts at 0. Reaching the exact level counts: at level 5 a reward for level 5 is ticked, one
    // for level 6 shows the lock and the number 6.
    const bool reached = CurrentCueLevel >= levelRequirement;
    m_checkIcon->setActive(reached);
    m_lockIcon->setActive(!reached);
    if (!reached)
        m_rewardUnloclLevelText->setText(std::to_string(levelRequirement));
}

bool CueUpgradeRewardView::IsUnlocked() const {
    // Reads the tick itself, so the answer means something only after the slot has been given an
    // emoji or a reward.
    return m_checkIcon->isActiveSelf();
}

void CueUpgradeRewardPopup::bind(Binder& scene) {
    BasePopup::bind(scene);
    scene.field("m_slotTemplate", m_slotTemplate);
    scene.field("m_progressBar_short", m_progressBar_short);
    scene.field("m_progressBar_mid", m_progressBar_mid);
    scene.field("m_progressBar_long", m_progressBar_long);
    scene.field("m_container_short", m_container_short);
    scene.field("m_container_mid", m_container_mid);
    scene.field("m_container_long", m_container_long);
    scene.field("m_panel_short", m_panel_short);
    scene.field("m_panel_mid", m_panel_mid);
    scene.field("m_panel_long", m_panel_long);
}

void CueUpgradeRewardPopup::SetCueData(const std::shared_ptr<vOCueCardData>& data) {
    m_cueData = data;
    // Without an inventory cue there is no rarity to size the track by, so the panels and slots
    // stay as they are.
    if (!data || !data->InventoryCue)
        return;
    // Must come before PopulateRewardList, which uses the container and both levels that are set
    // here.
    SetCueProgress();
    ClearRewardSlots();
    PopulateRewardList();
}

void CueUpgradeRewardPopup::SetCueProgress() {
    constexpr int levelsPerRarity = 5;
    const int rarity = static_cast<int>(m_cueData->InventoryCue->getRarity());
    // Rarity 3 gives 15 levels, 4 gives 20 and 5 gives 25.
    CueMaxLevel = rarity * levelsPerRarity;
    for (const auto& panel : {m_panel_short, m_panel_mid, m_panel_long})
        panel->setActive(false);
    // Rarities other than 4 and 5 use the short track.
    const bool mid = rarity == 4;
    const bool longTrack = rarity == 5;
    m_container = longTrack ? m_container_long : mid ? m_container_mid : m_container_short;
    m_progressBar = longTrack ? m_progressBar_long : mid ? m_progressBar_mid : m_progressBar_short;
    const Ref<SceneObject>& panel = longTrack ? m_panel_long : mid ? m_panel_mid : m_panel_short;
    panel->setActive(true);
    // The track spaces its slots so that each level's sits where the bar's fill reaches at that level.
    panel->set("levels", CueMaxLevel);
    CueCurrentLevel = m_cueData->Level;
    // The casts keep the fraction: level 5 of 20 fills 0.25 of the bar, where whole numbers would
    // give 0.
    const float share = static_cast<float>(CueCurrentLevel) / static_cast<float>(CueMaxLevel);
    QuorvelLogger::Log("CueMaxLevel:{}, CueCurrentLevel:{},  progressPer:{}", CueMaxLevel, CueCurrentLevel, share);
    m_progressBar->setFillAmount(share);
}

void CueUpgradeRewardPopup::PopulateRewardList() {
    std::span<const vOEmojiData> emojis;
    std::span<const vCueRewardData> rewards;
    // Without a chat manager both lists stay empty; the track still gets all its slots, just
    // without rewards.
    if (const QuickChatManager* chat = CoreManager::Instance().GetQuickChatManager()) {
        emojis = chat->GetEmojiListFromCueId(m_cueData->Id);
        rewards = chat->GetCueUpgradeRewardListFromCueId(m_cueData->Id);
    }
    // Levels count from 1 up to and including the top one, so the slot for a level sits at index
    // level - 1.
    for (int level = 1; level <= CueMaxLevel; ++level) {
        const auto slot = m_slotTemplate.instantiate<CueUpgradeRewardView>(m_container);
        slots.push_back(slot);
        slot->object()->set("level", level);
        slot->CurrentCueLevel = CueCurrentLevel;
        const auto atLevel = [level](const auto& entry) { return entry.LevelRequired == level; };
        // The first entry for a level wins. A level may have both an emoji and a reward, and then
        // one slot shows both.
        if (const auto emoji = std::ranges::find_if(emojis, atLevel); emoji != emojis.end())
            slot->SetEmojiData(*emoji);
        if (const auto reward = std::ranges::find_if(rewards, atLevel); reward != rewards.end())
            slot->SetCueRewardData(*reward);
        slot->object()->setActive(true);
    }
}

void CueUpgradeRewardPopup::ClearRewardSlots() {
    // Works from the list of slots and not from the container, because the container may have
    // changed with the rarity since they were made.
    for (const auto& slot : slots) {
        if (slot)
            slot->object()->destroy();
    }
    slots.clear();
}

void CueUpgradeRewardPopup::Hide() {
    // The cue data stays, but only SetCueData builds slots again, so it has to be called before
    // the popup is shown once more.
    ClearRewardSlots();
    BasePopup::Hide();
}

} // namespace quorvel
