#pragma once

#include "game/model/chat/EmojiId.h"

#include <cstdint>
#include <string>

namespace quorvel {

/// A quick-chat item that a cue unlocks.
struct vOEmojiData {
    std::int64_t UserId = 0;
    quorvel::EmojiId EmojiId = quorvel::EmojiId::None;
    quorvel::EmojiType EmojiType = quorvel::EmojiType::CappedChat;
    int LevelRequired = 0;
    /// The name of the template of its reward card.
    std::string EmojiCardTemplate;
    bool IsPreview = false;
};

/// A pocket effect that a cue unlocks.
struct vCueRewardData {
    std::int64_t UserId = 0;
    CueUpgradeReward CueReward{};
    int LevelRequired = 0;
};

} // namespace quorvel
