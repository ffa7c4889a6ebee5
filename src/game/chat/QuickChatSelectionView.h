#pragma once

#include "game/chat/EmojiNavigation.h"

namespace quorvel {

/// The picker of emoji and phrases, fitted with the special emoji of the equipped cue.
class QuickChatSelectionView : public Component {
public:
    void Show();
    void Hide() { setActive(false); }

    /// Taps are ignored while it is set.
    bool IsCooldownOn = false;

    Event<> CloseSelectionView;
    /// The local echo of a sent item: the own id and the item.
    Event<std::int64_t, int> SimulateClickedEmoji;

protected:
    void bind(Binder& scene) override;
    void onWake() override;

private:
    void CheckSpecialEmoji();
    void OnClickedEmoji(EmojiId item);
    void dismiss() { CloseSelectionView(); }

    std::vector<Ref<EmojiNavigation>> m_emojiNavigations;
};

} // namespace quorvel
