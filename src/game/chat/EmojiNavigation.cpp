#include "game/chat/EmojiNavigation.h"

#include "engine/scene/Binder.h"
#include "game/chat/QuickChatManager.h"
#include "game/model/tools/QuorvelTools.h"

namespace quorvel {

REGISTER_COMPONENT(EmojiNavigation);

void EmojiNavigation::bind(Binder& scene) {
    scene.field("m_emojiId", m_emojiId);
    scene.handler("OnClickEmoji", &EmojiNavigation::OnClickEmoji);
}

void EmojiNavigation::AddSpecialEmoji(EmojiId specialEmojiId, int cueLevel, int requiredUnlock) {
    SubEmojiId = specialEmojiId;
    CueLevel = cueLevel;
    RequiredUnlock = requiredUnlock;
    refresh();
}

void EmojiNavigation::refresh() const {
    if (QuickChatManager::Instance().GetEmojiType(m_emojiId) == EmojiType::CappedChat)
        object()->set("phrase", QuorvelTools::GetTranslatedEmojiCappedChat(descriptionOf(m_emojiId)));
    else
        object()->set("sprite", QuickChatManager::spriteNameOf(GetEmojiId()));
    object()->set("special", SubEmojiId != EmojiId::None);
    object()->set("unlockLevel", RequiredUnlock);
    object()->set("interactable", !IsLocked());
}

} // namespace quorvel
