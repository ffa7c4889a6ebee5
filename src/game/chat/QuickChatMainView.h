#pragma once

#include "engine/scene/Component.h"
#include "game/model/records/vOPlayerData.h"

#include <optional>

namespace quorvel {

class QuickChatBottomController;
class QuickChatReceiverView;
class QuickChatSelectionView;

/// Nothing when there is no record or its id is no number.
std::optional<std::int64_t> userIdOf(const std::shared_ptr<vOPlayerData>& player);

/// The quick chat of a match: joins the button, the picker and the bubbles, and allows one own item at a time.
class QuickChatMainView : public Component {
public:
    void ReceiveIncomingChat(std::int64_t userId, int chatId);

    void DisableChat();
    /// Undoes `DisableChat`.
    void EnableChat();
    void HideEmojiButtonOnPowerTriggerPress();
    void ShowEmojiButtonOnPowerTriggerPress();
    /// Hides the chat's container until `EnableChatDuringFTUE`.
    void HideChatDuringFTUE() { m_quickChatContainer->setActive(false); }
    void EnableChatDuringFTUE();

    std::shared_ptr<vOPlayerData> PlayerData;
    std::shared_ptr<vOPlayerData> OpponentData;

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onEnable() override { EnableQuickChat(); }
    void onUpdate() override { PerformTest(); }

private:
    bool isOff() const;
    void EnableQuickChat();
    void OpenSelector();
    void HideSelector();
    void OnClickedEmoji(std::int64_t userId, int chatId);
    void OnPlayerAnimationDone();
    void allowSending(bool allowed);
    void PerformTest();

    Ref<QuickChatReceiverView> m_chatReceiverView;
    Ref<QuickChatSelectionView> m_chatSelectionView;
    Ref<QuickChatBottomController> m_chatBottomController;
    Ref<SceneObject> m_quickChatContainer;
    bool m_opponentTest = false;
    bool m_chatDisabled = false;
    bool m_isTriggerPressed = false;
};

} // namespace quorvel
