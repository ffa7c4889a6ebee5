/*
 * Shows a chat item in the player's or the opponent's bubble, as a phrase or as a picture with its
 * sound. The pictures of both areas are collected on waking and searched for each item. The
 * player's bubble closes when its animation handler reports the end, which also raises
 * PlayerAnimationDone; the opponent's closes by a timer. Hiding the bubbles cuts both short
 * without that event.
 */
#include "game/chat/QuickChatReceiverView.h"

#include "engine/scene/Binder.h"
#include "game/chat/EmojiNavigation.h"
#include "game/chat/QuickChatManager.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/animation/BasicAnimationHandler.h"
#include "game/ui/sound/AudioManager.h"

namespace quorvel {

REGISTER_COMPONENT(QuickChatReceiverView);

namespace {

constexpr int opponentBubbleTime = 3000;

} // namespace

void QuickChatReceiverView::bind(Binder& scene) {
    scene.field("m_groupPlayerArea", m_groupPlayerArea);
    scene.field("m_groupOpponentArea", m_groupOpponentArea);
}

void QuickChatReceiverView::onWake() {
    m_playerEmojiList = m_groupPlayerArea->componentsInChildren<EmojiNavigation>(Search::All);
    m_opponentEmojiList = m_groupOpponentArea->componentsInChildren<EmojiNavigation>(Search::All);
    m_groupPlayerArea->component<BasicAnimationHandler>()->OnDoneAnimation.add(this,
                                                                               &QuickChatReceiverView::OnDoneAnimation);
}

void QuickChatReceiverView::ReceiveIncomingChat(int chatId, bool isPlayer) {
    const auto item = static_cast<EmojiId>(chatId);
    const bool isPhrase = QuickChatManager::Instance().GetEmojiType(item) == EmojiType::CappedChat;
    const auto& bubble = isPlayer ? m_groupPlayerArea : m_groupOpponentArea;

    // Switched off first, so that its clip begins again.
    bubble->setActive(false);
    // Both properties are written for every item, so a phrase clears the last picture and a
    // picture clears the last phrase.
    bubble->set("phrase", isPhrase ? QuorvelTools::GetTranslatedEmojiCappedChat(descriptionOf(item)) : "");
    bubble->set("picture", showPicture(isPlayer ? m_playerEmojiList : m_opponentEmojiList,
                                       isPhrase ? std::nullopt : std::optional(item)));
    bubble->setActive(true);

    if (isPhrase)
        (isPlayer ? m_groupOpponentArea : m_groupPlayerArea)->set("phrase", "");
    if (!isPlayer) {
        // The earlier wait must not run on: with items at 0 and 2000 ms the bubble closes at 5000,
        // not at 3000.
        m_opponentWait.cancel();
        m_opponentWait = after(this, opponentBubbleTime, [this] { m_groupOpponentArea->setActive(false); });
    }
}

bool QuickChatReceiverView::showPicture(std::span<const Ref<EmojiNavigation>> pictures, std::optional<EmojiId> item) {
    bool shown = false;
    for (const Ref<EmojiNavigation>& picture : pictures) {
        // An empty item equals no id, so a phrase switches every picture off and the result is
        // false.
        const bool isItem = picture->GetEmojiId() == item;
        picture->setActive(isItem);
        if (isItem && picture->GetEmojiSFX())
            AudioManager::Instance().PlaySfx(picture->GetEmojiSFX().name());
        shown = shown || isItem;
    }
    return shown;
}

void QuickChatReceiverView::HideChatComponents() {
    // A wait left pending could close a bubble opened later.
    m_opponentWait.cancel();
    m_groupPlayerArea->setActive(false);
    m_groupOpponentArea->setActive(false);
}

void QuickChatReceiverView::OnDoneAnimation() {
    m_groupPlayerArea->setActive(false);
    PlayerAnimationDone();
}

} // namespace quorvel
