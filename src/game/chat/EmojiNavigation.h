#pragma once

#include "engine/scene/Component.h"
#include "game/model/chat/EmojiId.h"

namespace quorvel {

/// One button of the quick-chat picker. A cue's special emoji can take the place of its own picture.
class EmojiNavigation : public Component {
public:
    EmojiId GetEmojiId() const { return SubEmojiId == EmojiId::None ? m_emojiId : SubEmojiId; }
    bool IsLocked() const { return CueLevel < RequiredUnlock; }

    void AddSpecialEmoji(EmojiId specialEmojiId, int cueLevel, int requiredUnlock);
    void RemoveSpecialEmoji() { AddSpecialEmoji(EmojiId::None, 0, 0); }

    Event<EmojiId> OnClickedEmoji;

protected:
    void bind(Binder& scene) override;
    void onEnable() override { refresh(); }

private:
    void OnClickEmoji() { OnClickedEmoji(GetEmojiId()); }
    void refresh() const;

    EmojiId m_emojiId = EmojiId::None;
    EmojiId SubEmojiId = EmojiId::None;
    int CueLevel = 0;
    int RequiredUnlock = 0;
};

} // namespace quorvel
