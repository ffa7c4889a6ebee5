/*
 * Turns a quick-chat id into its English text by searching a fixed table. The ids have gaps, from
 * 43 to 500, so the table holds pairs and is not indexed by number. The search takes the first
 * pair whose id matches, and an id without a pair gets a fallback text.
 */
#include "game/model/chat/EmojiId.h"

#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

using Description = std::pair<EmojiId, std::string_view>;

// A new EmojiId needs its own pair here: the compiler does not report a missing one, and its text
// would then read "None". The order of the pairs does not matter as long as each id occurs once.
constexpr Description descriptions[] = {
    {EmojiId::ThumbsUp, "Thumbs Up"},
    {EmojiId::Laugh, "Laughing Out Loud"},
    {EmojiId::Shocked, "Shocked"},
    {EmojiId::Cry, "Crying"},
    {EmojiId::Angry, "Angry"},
    {EmojiId::Confused, "Confused"},
    {EmojiId::Cool, "Cool Shades"},
    {EmojiId::Love, "Love Heart"},
    {EmojiId::GoodLuck, "Good luck!"},
    {EmojiId::NiceShot, "Nice shot!"},
    {EmojiId::Close, "So close!"},
    {EmojiId::Thanks, "Thanks!"},
    {EmojiId::Wow, "Wow!"},
    {EmojiId::Oops, "Oops!"},
    {EmojiId::GoodGame, "Good game!"},
    {EmojiId::WellPlayed, "Well played!"},
    {EmojiId::Unlucky, "Unlucky!"},
    {EmojiId::ThessamirLaugh, "Thessamir Laugh"},
    {EmojiId::ThessamirAngry, "Thessamir Angry"},
    {EmojiId::ThessamirShock, "Thessamir Shock"},
    {EmojiId::ThessamirLove, "Thessamir Love"},
    {EmojiId::ThessamirSleepy, "Thessamir Sleepy"},
    {EmojiId::Thessamir_Char1_Intimidating, "Thessamir Char1 Intimidating"},
    {EmojiId::Thessamir_Char2_Mocking, "Thessamir Char2 Mocking"},
    {EmojiId::Thessamir_Char3_Idle, "Thessamir Char3 Idle"},
    {EmojiId::Thessamir_Char3_Sad, "Thessamir Char3 Sad"},
    {EmojiId::Thessamir_Char3_Shock, "Thessamir Char3 Shock"},
    {EmojiId::Thessamir_Char4_Idle, "Thessamir Char4 Idle"},
    {EmojiId::Thessamir_Char4_Goofy, "Thessamir Char4 Goofy"},
    {EmojiId::Thessamir_Char4_Intimidating, "Thessamir Char4 Intimidating"},
    {EmojiId::Thessamir_Char3_Laugh, "Thessamir Char3 Laugh"},
    {EmojiId::Korvanth_Dilophosaurus_Angry, "Korvanth Dilophosaurus Angry"},
    {EmojiId::Korvanth_Mosasaurus_Angry, "Korvanth Mosasaurus Angry"},
    {EmojiId::Korvanth_TRex_Angry, "Korvanth TRex Angry"},
    {EmojiId::Korvanth_Triceretops_Bored, "Korvanth Triceretops Bored"},
    {EmojiId::Korvanth_Velociraptor_Bored, "Korvanth Velociraptor Bored"},
    {EmojiId::Korvanth_TRex_Brag, "Korvanth TRex Brag"},
    {EmojiId::Korvanth_Mosasaurus_Happy, "Korvanth Mosasaurus Happy"},
    {EmojiId::Korvanth_Triceretops_Happy, "Korvanth Triceretops Happy"},
    {EmojiId::Korvanth_Velociraptor_Scared, "Korvanth Velociraptor Scared"},
    {EmojiId::Korvanth_Mosasaurus_Taunt, "Korvanth Mosasaurus Taunt"},
    {EmojiId::Korvanth_TRex_Taunt, "Korvanth TRex Taunt"},
    {EmojiId::Korvanth_Velociraptor_Taunt, "Korvanth Velociraptor Taunt"},
    {EmojiId::Test1, "Test1"},
    {EmojiId::Test2, "Test2"},
    {EmojiId::Test3, "Test3"},
};

} // namespace

// The view points at a string literal, so it stays valid for the whole run and callers need not
// copy it. Id 9 gives "Good luck!", while 44 gives "None".
std::string_view descriptionOf(EmojiId id) {
    const auto* found = std::ranges::find(descriptions, id, &Description::first);
    // EmojiId::None has no pair either and gets its text from this fallback. The end test must
    // come first, as there is no pair to read there.
    return found == std::end(descriptions) ? "None" : found->second;
}

} // namespace quorvel
