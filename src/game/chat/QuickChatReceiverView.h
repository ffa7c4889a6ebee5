#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

class BasicAnimationHandler;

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

    Ref<SceneObject> m_groupPlayerArea;
    Ref<SceneObject> m_groupOpponentArea;
    Task m_opponentWait;
};

} // namespace quorvel
