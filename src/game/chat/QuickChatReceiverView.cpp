#include "game/chat/QuickChatReceiverView.h"

#include "engine/scene/Binder.h"
#include "game/chat/QuickChatManager.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/animation/BasicAnimationHandler.h"
#include "game/ui/sound/AudioManager.h"

namespace quorvel {

REGISTER_COMPONENT(QuickChatReceiverView);

namespace {

constexpr int opponentBubbleTime = 3000;

/// A special emoji sounds like its base.
std::string soundOf(EmojiId item) {
    std::string name = fmt::format("sfx_emoji_{}", static_cast<int>(QuickChatManager::GetBaseEmojiEquivalent(item)));
    return AudioClip::find(name) ? name : "SFX_UI_Message";
}

} // namespace

void QuickChatReceiverView::bind(Binder& scene) {
    scene.field("m_groupPlayerArea", m_groupPlayerArea);
    scene.field("m_groupOpponentArea", m_groupOpponentArea);
}

void QuickChatReceiverView::onWake() {
    m_groupPlayerArea->component<BasicAnimationHandler>()->OnDoneAnimation.add(this,
                                                                               &QuickChatReceiverView::OnDoneAnimation);
}

void QuickChatReceiverView::ReceiveIncomingChat(int chatId, bool isPlayer) {
    const auto item = static_cast<EmojiId>(chatId);
    const bool isPhrase = QuickChatManager::Instance().GetEmojiType(item) == EmojiType::CappedChat;
    const auto& bubble = isPlayer ? m_groupPlayerArea : m_groupOpponentArea;

    // Switched off first, so that its clip begins again.
    bubble->setActive(false);
    bubble->set("phrase", isPhrase ? QuorvelTools::GetTranslatedEmojiCappedChat(descriptionOf(item)) : "");
    bubble->set("sprite", Sprite::find(QuickChatManager::spriteNameOf(item)).name());
    bubble->setActive(true);
    AudioManager::Instance().PlaySfx(soundOf(item));

    if (isPhrase)
        (isPlayer ? m_groupOpponentArea : m_groupPlayerArea)->set("phrase", "");
    if (!isPlayer) {
        m_opponentWait.cancel();
        m_opponentWait = after(this, opponentBubbleTime, [this] { m_groupOpponentArea->setActive(false); });
    }
}

void QuickChatReceiverView::HideChatComponents() {
    m_opponentWait.cancel();
    m_groupPlayerArea->setActive(false);
    m_groupOpponentArea->setActive(false);
}

void QuickChatReceiverView::OnDoneAnimation() {
    m_groupPlayerArea->setActive(false);
    PlayerAnimationDone();
}

} // namespace quorvel
