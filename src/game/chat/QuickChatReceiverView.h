#pragma once

#include "engine/scene/Component.h"
#include "game/model/chat/EmojiId.h"

#include <optional>
#include <span>

namespace quorvel {

class EmojiNavigation;

/// The two players' speech bubbles. The own one lasts as long as its clip, the opponent's three seconds.
class QuickChatReceiverView : public Component {
public:
    void ReceiveIncomingChat(int chatId, bool isPlayer);
    void HideChatComponents();

    Event<> PlayerAnimationDone;

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onDisable() override { HideChatComponents(); }

private:
    void OnDoneAnimation();
    /// Shows the picture of the item, or none, and plays its sound; false when no picture shows.
    static bool showPicture(std::span<const Ref<EmojiNavigation>> pictures, std::optional<EmojiId> item);

    Ref<SceneObject> m_groupPlayerArea;
    Ref<SceneObject> m_groupOpponentArea;
    std::vector<Ref<EmojiNavigation>> m_playerEmojiList;
    std::vector<Ref<EmojiNavigation>> m_opponentEmojiList;
    Task m_opponentWait;
};

} // namespace quorvel
