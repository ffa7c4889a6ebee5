/*
 * Runs the picker: each opening fits the equipped cue's special emoji onto the buttons, and a
 * click passes the item to the match. The click then reaches the main view through
 * SimulateClickedEmoji, which shows it in a bubble. IsCooldownOn is shared, since both this view
 * and the main view write it.
 */
#include "game/chat/QuickChatSelectionView.h"

#include "engine/scene/Binder.h"
#include "game/chat/QuickChatMainView.h"
#include "game/chat/QuickChatManager.h"
#include "game/devtools/FeatureTestModule.h"
#include "game/match/GameScript.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/cues/Inventory.h"
#include "game/model/cues/InventoryCue.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/shell/PreloaderManager.h"

namespace quorvel {

REGISTER_COMPONENT(QuickChatSelectionView);

void QuickChatSelectionView::bind(Binder& scene) {
    scene.handler("dismiss", &QuickChatSelectionView::dismiss);
}

void QuickChatSelectionView::onWake() {
    m_emojiNavigations = object()->componentsInChildren<EmojiNavigation>();
    for (const auto& button : m_emojiNavigations)
        button->OnClickedEmoji.add(this, &QuickChatSelectionView::OnClickedEmoji);
}

void QuickChatSelectionView::Show() {
    setActive(true);
    CheckSpecialEmoji();
}

// Fitting is a handful of property writes, so it is done at every opening and can never be stale.
void QuickChatSelectionView::CheckSpecialEmoji() {
    // Reset before the search below, which compares GetEmojiId: a button still carrying a special
    // emoji would not match its base.
    for (const auto& button : m_emojiNavigations)
        button->RemoveSpecialEmoji();
    const auto cue = Inventory::getInventory().getEquippedCue();
    if (!cue || !features().m_specialEmojis)
        return;
    for (const vOEmojiData& entry : QuickChatManager::Instance().GetEmojiListFromCueId(cue->getCueID())) {
        const EmojiId base = QuickChatManager::GetBaseEmojiEquivalent(entry.EmojiId);
        // A button given a special emoji no longer answers to its base, so the first entry for
        // that base takes it.
        const auto button = std::ranges::find(m_emojiNavigations, base, &EmojiNavigation::GetEmojiId);
        // The feature test lowers the required level to 0; otherwise a level 2 cue leaves a level
        // 3 entry locked.
        if (button != m_emojiNavigations.end())
            (*button)->AddSpecialEmoji(entry.EmojiId, cue->getLevel(),
                                       features().m_isSpecialEmojiFeatureTest ? 0 : entry.LevelRequired);
    }
}

void QuickChatSelectionView::OnClickedEmoji(EmojiId item) {
    if (IsCooldownOn) {
        QuorvelLogger::Log("Clicked Emoji: Cooldown is on. Ignoring click.");
        return;
    }
    if (!applicationModel().PlayerData) {
        QuorvelLogger::Log("Clicked Emoji: PlayerData is null.");
        return;
    }
    if (const auto userId = userIdOf(applicationModel().PlayerData)) {
        const auto& game = PreloaderManager::Instance().gScript;
        const bool sent = game && game->sendCannedChat(static_cast<int>(item));
        FeatureTestModule::AddLog(sent ? "Clicked Emoji: Canned chat sent successfully."
                                       : "Clicked Emoji: Failed to send canned chat.");
        // Set before the event, because the main view's handler writes this flag too and its value
        // must stand.
        IsCooldownOn = true;
        SimulateClickedEmoji(*userId, static_cast<int>(item));
    }
    CloseSelectionView();
}

} // namespace quorvel
