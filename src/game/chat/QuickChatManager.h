#pragma once

#include "game/model/records/vOEmojiData.h"

#include <map>
#include <span>
#include <vector>

namespace quorvel {

/// The catalogue of quick chat, and what each cue unlocks as it levels up: special emoji and pocket effects.
class QuickChatManager {
public:
    struct SpecialEmoji {
        std::string Name;
        std::int64_t CueId = 0;
        std::vector<vOEmojiData> EmojiDataList;
        std::vector<vCueRewardData> CueRewardList;
    };

    QuickChatManager();
    static QuickChatManager& Instance();

    /// What the catalogue does not list is a picture.
    EmojiType GetEmojiType(EmojiId id) const;
    /// The base emoji that a special one stands in for; any other item itself.
    static EmojiId GetBaseEmojiEquivalent(EmojiId id);

    const SpecialEmoji* GetSpecialEmojiDataByCueId(std::int64_t cueId) const;
    std::span<const vOEmojiData> GetEmojiListFromCueId(std::int64_t cueId) const;
    std::span<const vCueRewardData> GetCueUpgradeRewardListFromCueId(std::int64_t cueId) const;

    static std::string_view GetDescription(EmojiId id) { return descriptionOf(id); }
    static std::string_view GetDescription(CueUpgradeReward reward);
    /// There is no such sprite for a phrase or an unknown item.
    static std::string spriteNameOf(EmojiId id);

    bool OpponentIsBot = true;

private:
    std::map<EmojiId, EmojiType> m_emojiTypeMap;
    std::vector<SpecialEmoji> m_specialEmojis;
};

} // namespace quorvel
