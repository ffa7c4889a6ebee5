/*
 * Holds one chat item and pushes its look to the tap area as named properties. A special emoji,
 * its cue level and the level it needs are set together, then drawn.
 */
#include "game/chat/EmojiNavigation.h"

#include "engine/scene/Binder.h"
#include "game/chat/QuickChatManager.h"
#include "game/model/tools/QuorvelTools.h"

namespace quorvel {

REGISTER_COMPONENT(EmojiNavigation);

void EmojiNavigation::bind(Binder& scene) {
    scene.field("m_emojiId", m_emojiId);
    scene.optional("m_tapArea", m_tapArea);
    scene.field("m_empjiSfx", m_empjiSfx);
    scene.handler("OnClickEmoji", &EmojiNavigation::OnClickEmoji);
}

void EmojiNavigation::AddSpecialEmoji(EmojiId specialEmojiId, int cueLevel, int requiredUnlock) {
    SubEmojiId = specialEmojiId;
    CueLevel = cueLevel;
    RequiredUnlock = requiredUnlock;
    refresh();
}

void EmojiNavigation::refresh() const {
    if (!m_tapArea)
        return;
    // The type comes from the item's own id, the sprite from the special emoji if one is set.
    if (QuickChatManager::Instance().GetEmojiType(m_emojiId) == EmojiType::CappedChat)
        m_tapArea->set("phrase", QuorvelTools::GetTranslatedEmojiCappedChat(descriptionOf(m_emojiId)));
    else
        m_tapArea->set("sprite", QuickChatManager::spriteNameOf(GetEmojiId()));
    m_tapArea->set("special", SubEmojiId != EmojiId::None);
    m_tapArea->set("unlockLevel", RequiredUnlock);
    // Cue level 2 with 3 required is locked; after a removal both are 0, so it is open.
    m_tapArea->set("interactable", !IsLocked());
}

} // namespace quorvel
