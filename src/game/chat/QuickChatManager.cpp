/*
 * Holds the quick chat catalogue, read from a JSON resource on construction, and answers lookups
 * by item or by cue. Only phrases enter the type map, so any other id counts as a picture. Cue
 * records do not change after construction, which keeps the pointers and spans handed out valid as
 * long as the manager lives. The mapping from special to base emoji is compiled in and does not
 * depend on the resource.
 */
#include "game/chat/QuickChatManager.h"

#include "base/Instances.h"
#include "base/Json.h"
#include "engine/assets/Resources.h"

#include <nlohmann/json.hpp>

namespace quorvel {

namespace {

using enum EmojiId;

// The base decides which picker button a special emoji takes over. Several may share one:
// Thessamir_Char4_Goofy and Korvanth_TRex_Taunt both map to Cool.
constexpr std::pair<EmojiId, EmojiId> specialToBaseMap[] = {
    {ThessamirLaugh, Laugh},
    {ThessamirAngry, Angry},
    {ThessamirShock, Shocked},
    {ThessamirLove, Love},
    {ThessamirSleepy, Confused},
    {Thessamir_Char1_Intimidating, Angry},
    {Thessamir_Char2_Mocking, Laugh},
    {Thessamir_Char3_Sad, Cry},
    {Thessamir_Char3_Shock, Shocked},
    {Thessamir_Char4_Idle, Confused},
    {Thessamir_Char4_Goofy, Cool},
    {Thessamir_Char4_Intimidating, Angry},
    {Thessamir_Char3_Laugh, Laugh},
    {Korvanth_Dilophosaurus_Angry, Angry},
    {Korvanth_Mosasaurus_Angry, Angry},
    {Korvanth_TRex_Angry, Angry},
    {Korvanth_Triceretops_Bored, Confused},
    {Korvanth_Velociraptor_Bored, Confused},
    {Korvanth_TRex_Brag, Laugh},
    {Korvanth_Mosasaurus_Happy, Laugh},
    {Korvanth_Triceretops_Happy, Laugh},
    {Korvanth_Velociraptor_Scared, Shocked},
    {Korvanth_Mosasaurus_Taunt, Cool},
    {Korvanth_TRex_Taunt, Cool},
    {Korvanth_Velociraptor_Taunt, Cool},
};

QuickChatManager::SpecialEmoji readCue(const Json& cue) {
    // Filled by position, so the name and the cue id must remain the first two fields of
    // SpecialEmoji. A missing key makes at() throw.
    QuickChatManager::SpecialEmoji record{cue.at("name"), cue.at("cue")};
    for (const Json& entry : cue.at("emoji"))
        record.EmojiDataList.push_back(
            {.EmojiId = entry.at("id"), .EmojiType = EmojiType::Emoji, .LevelRequired = entry.at("level")});
    for (const Json& entry : cue.at("effects"))
        record.CueRewardList.push_back({.CueReward = entry.at("kind"), .LevelRequired = entry.at("level")});
    return record;
}

} // namespace

QuickChatManager::QuickChatManager() {
    const Json content = Resources::json("data/content/quick_chat");
    for (const EmojiId phrase : content.at("phrases"))
        m_emojiTypeMap[phrase] = EmojiType::CappedChat;
    for (const Json& cue : content.at("cues"))
        m_specialEmojis.push_back(readCue(cue));
}

QuickChatManager& QuickChatManager::Instance() {
    return instanceOf<QuickChatManager>();
}

EmojiType QuickChatManager::GetEmojiType(EmojiId id) const {
    const auto entry = m_emojiTypeMap.find(id);
    return entry == m_emojiTypeMap.end() ? EmojiType::Emoji : entry->second;
}

EmojiId QuickChatManager::GetBaseEmojiEquivalent(EmojiId id) {
    // ThessamirLove gives Love; Love is not in the first column and comes back unchanged.
    const auto* pair = std::ranges::find(specialToBaseMap, id, &std::pair<EmojiId, EmojiId>::first);
    return pair == std::end(specialToBaseMap) ? id : pair->second;
}

const QuickChatManager::SpecialEmoji* QuickChatManager::GetSpecialEmojiDataByCueId(std::int64_t cueId) const {
    // Should two records share a cue id, the first in the resource wins.
    const auto record = std::ranges::find(m_specialEmojis, cueId, &SpecialEmoji::CueId);
    return record == m_specialEmojis.end() ? nullptr : &*record;
}

std::span<const vOEmojiData> QuickChatManager::GetEmojiListFromCueId(std::int64_t cueId) const {
    const SpecialEmoji* record = GetSpecialEmojiDataByCueId(cueId);
    // The span views the record's own vector without a copy. An unknown cue gives an empty span,
    // so callers can loop over it without a check.
    return record ? record->EmojiDataList : std::span<const vOEmojiData>();
}

std::span<const vCueRewardData> QuickChatManager::GetCueUpgradeRewardListFromCueId(std::int64_t cueId) const {
    const SpecialEmoji* record = GetSpecialEmojiDataByCueId(cueId);
    return record ? record->CueRewardList : std::span<const vCueRewardData>();
}

std::string_view QuickChatManager::GetDescription(CueUpgradeReward reward) {
    return reward == CueUpgradeReward::PocketAnyBall ? "Type 1 VFX" : "Type 2 VFX";
}

std::string QuickChatManager::spriteNameOf(EmojiId id) {
    // The name uses the enum's number, so an id of 7 gives emoji_7, and renumbering EmojiId would
    // point to other sprites.
    return fmt::format("emoji_{}", static_cast<int>(id));
}

} // namespace quorvel
