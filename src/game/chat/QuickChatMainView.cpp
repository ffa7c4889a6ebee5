/*
 * Wires the button, picker and bubbles of quick chat together and decides when the player may
 * send. A clicked item goes from the picker to the player's bubble and blocks sending until that
 * bubble's animation ends. A received item goes straight to a bubble, unless chat is off or muted.
 * A pressed power trigger blocks sending too.
 */
#include "game/chat/QuickChatMainView.h"

#include "base/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "game/chat/QuickChatBottomController.h"
#include "game/chat/QuickChatReceiverView.h"
#include "game/chat/QuickChatSelectionView.h"
#include "game/hud/InGameHudView.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/tutorial/FTUEModule.h"

namespace quorvel {

REGISTER_COMPONENT(QuickChatMainView);

std::optional<std::int64_t> userIdOf(const std::shared_ptr<vOPlayerData>& player) {
    // Spaces around the id are trimmed first, so " 42 " gives 42.
    return player ? strings::parse<std::int64_t>(strings::trim(player->UserId)) : std::nullopt;
}

void QuickChatMainView::bind(Binder& scene) {
    scene.field("m_chatReceiverView", m_chatReceiverView);
    scene.field("m_chatSelectionView", m_chatSelectionView);
    scene.field("m_chatBottomController", m_chatBottomController);
    scene.field("m_quickChatContainer", m_quickChatContainer);
    scene.field("m_opponentTest", m_opponentTest);
}

void QuickChatMainView::onWake() {
    m_chatBottomController->OpenSelector.add(this, &QuickChatMainView::OpenSelector);
    m_chatBottomController->CloseSelector.add(this, &QuickChatMainView::HideSelector);
    m_chatSelectionView->CloseSelectionView.add(this, &QuickChatMainView::HideSelector);
    m_chatSelectionView->SimulateClickedEmoji.add(this, &QuickChatMainView::OnClickedEmoji);
    m_chatReceiverView->PlayerAnimationDone.add(this, &QuickChatMainView::OnPlayerAnimationDone);
}

bool QuickChatMainView::isOff() const {
    return m_chatDisabled || InGameHudView::ArcadeMode() || !features().m_emojiOn;
}

// The scene is kept between matches, so nothing of the last one may linger: a bubble cut short never ends its cooldown.
void QuickChatMainView::EnableQuickChat() {
    if (!features().m_emojiOn) {
        setActive(false);
        return;
    }
    // Before the tutorial is finished, the button's lock and the container stay as they are.
    if (FTUEModule::GetInstance().HasFinishedFTUE) {
        m_chatBottomController->ResetState();
        m_quickChatContainer->setActive(true);
    }
    m_chatReceiverView->HideChatComponents();
    m_isTriggerPressed = false;
    allowSending(true);
    HideSelector();
}

void QuickChatMainView::DisableChat() {
    m_chatDisabled = true;
    setActive(false);
}

void QuickChatMainView::EnableChat() {
    m_chatDisabled = false;
    setActive(features().m_emojiOn);
}

void QuickChatMainView::EnableChatDuringFTUE() {
    m_quickChatContainer->setActive(true);
    if (!isOff())
        EnableQuickChat();
}

void QuickChatMainView::OpenSelector() {
    if (!isOff())
        m_chatSelectionView->Show();
}

void QuickChatMainView::HideSelector() {
    m_chatSelectionView->Hide();
    m_chatBottomController->ShowStateWhileSelectionIsClosed();
}

void QuickChatMainView::OnClickedEmoji(std::int64_t userId, int chatId) {
    if (isOff())
        return;
    // Without a player record every click counts as the player's own. With one, a different id, or
    // a record whose id does not parse, sends the item to the opponent's bubble.
    const bool isPlayer = !PlayerData || userId == userIdOf(PlayerData);
    m_chatReceiverView->ReceiveIncomingChat(chatId, isPlayer);
    // The picker has already set its cooldown; this dims the button as well, or lifts both when
    // the item was not the player's.
    allowSending(!isPlayer);
}

void QuickChatMainView::ReceiveIncomingChat(std::int64_t userId, int chatId) {
    if (isOff() || m_chatBottomController->IsMute)
        return;
    QuorvelLogger::Log("QuickChat: ReceiveIncomingChat: userId:{}, chatId:{}", userId, chatId);
    // An item with the player's own id shows in the own bubble but, unlike a click, does not block
    // sending.
    if (const auto ownId = userIdOf(PlayerData))
        m_chatReceiverView->ReceiveIncomingChat(chatId, userId == *ownId);
    else
        QuorvelLogger::Log("QC: ReceiveIncomingChat: Could not parse playerid.");
}

void QuickChatMainView::OnPlayerAnimationDone() {
    // A trigger pressed during the animation keeps sending off until
    // ShowEmojiButtonOnPowerTriggerPress.
    if (!m_isTriggerPressed)
        allowSending(true);
}

void QuickChatMainView::HideEmojiButtonOnPowerTriggerPress() {
    m_isTriggerPressed = true;
    allowSending(false);
}

void QuickChatMainView::ShowEmojiButtonOnPowerTriggerPress() {
    m_isTriggerPressed = false;
    allowSending(true);
}

void QuickChatMainView::allowSending(bool allowed) {
    // The two change together: the button refuses presses, and a picker that is already open
    // refuses items.
    m_chatBottomController->EnableBottomController(allowed);
    m_chatSelectionView->IsCooldownOn = !allowed;
}

void QuickChatMainView::PerformTest() {
    if (!features().m_developerKeys)
        return;
    const auto sender = userIdOf(m_opponentTest ? OpponentData : PlayerData);
    // Without a sender the loop ends before its first pass. Key 4 delivers chat id 4 by the same
    // path as a received item, so mute applies to it.
    for (int digit = 1; sender && digit <= 9; ++digit) {
        if (Input::wasKeyPressed(std::to_string(digit))) {
            ReceiveIncomingChat(*sender, digit);
            return;
        }
    }
}

} // namespace quorvel
