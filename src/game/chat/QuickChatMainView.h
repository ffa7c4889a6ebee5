#pragma once

#include "engine/scene/Component.h"
#include "game/model/records/vOPlayerData.h"

namespace quorvel {

/// The quick chat of a match.
// PENDING(chat): everything; these are only the operations that the head-up display calls.
class QuickChatMainView : public Component {
public:
    void ReceiveIncomingChat(std::int64_t /*senderId*/, int /*chatId*/) {}
    void DisableChat() { setActive(false); }
    /// Undoes `DisableChat`.
    void EnableChat() { setActive(true); }
    void HideEmojiButtonOnPowerTriggerPress() {}
    void ShowEmojiButtonOnPowerTriggerPress() {}
    /// Hides the chat's container until `EnableChatDuringFTUE`.
    void HideChatDuringFTUE() {}
    void EnableChatDuringFTUE() {}

    std::shared_ptr<vOPlayerData> PlayerData;
    std::shared_ptr<vOPlayerData> OpponentData;
};

} // namespace quorvel
