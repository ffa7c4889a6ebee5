#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "game/model/chat/EmojiId.h"

namespace quorvel {

/// One quick-chat item in a view: a button of the picker, where a cue's special emoji can take the place of its own
/// picture, or a picture of a speech bubble, with the sound it makes as it shows.
class EmojiNavigation : public Component {
public:
    EmojiId GetEmojiId() const { return SubEmojiId == EmojiId::None ? m_emojiId : SubEmojiId; }
    /// Empty for a silent item.
    const AudioClip& GetEmojiSFX() const { return m_empjiSfx; }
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
    /// The picker's buttons have one; a picture of a bubble is fixed in the scene.
    Ref<SceneObject> m_tapArea;
    AudioClip m_empjiSfx;
    EmojiId SubEmojiId = EmojiId::None;
    int CueLevel = 0;
    int RequiredUnlock = 0;
};

} // namespace quorvel
