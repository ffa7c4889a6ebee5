#pragma once

#include <string_view>

namespace quorvel {

/// A quick-chat item; the value travels in the match messages.
enum class EmojiId {
    None = 0,
    ThumbsUp = 1,
    Laugh = 2,
    Shocked = 3,
    Cry = 4,
    Angry = 5,
    Confused = 6,
    Cool = 7,
    Love = 8,
    GoodLuck = 9,
    NiceShot = 10,
    Close = 11,
    Thanks = 12,
    Wow = 13,
    Oops = 14,
    GoodGame = 15,
    WellPlayed = 16,
    Unlucky = 17,
    ThessamirLaugh = 18,
    ThessamirAngry = 19,
    ThessamirShock = 20,
    ThessamirLove = 21,
    ThessamirSleepy = 22,
    Thessamir_Char1_Intimidating = 23,
    Thessamir_Char2_Mocking = 24,
    Thessamir_Char3_Idle = 25,
    Thessamir_Char3_Sad = 26,
    Thessamir_Char3_Shock = 27,
    Thessamir_Char4_Idle = 28,
    Thessamir_Char4_Goofy = 29,
    Thessamir_Char4_Intimidating = 30,
    Thessamir_Char3_Laugh = 31,
    Korvanth_Dilophosaurus_Angry = 32,
    Korvanth_Mosasaurus_Angry = 33,
    Korvanth_TRex_Angry = 34,
    Korvanth_Triceretops_Bored = 35,
    Korvanth_Velociraptor_Bored = 36,
    Korvanth_TRex_Brag = 37,
    Korvanth_Mosasaurus_Happy = 38,
    Korvanth_Triceretops_Happy = 39,
    Korvanth_Velociraptor_Scared = 40,
    Korvanth_Mosasaurus_Taunt = 41,
    Korvanth_TRex_Taunt = 42,
    Korvanth_Velociraptor_Taunt = 43,
    Test1 = 500,
    Test2 = 501,
    Test3 = 502,
};

/// A canned phrase in a speech bubble, or an animated picture.
enum class EmojiType { CappedChat = 0, Emoji = 1 };

/// The pocket effects that a cue unlocks as it levels up.
enum class CueUpgradeReward { PocketAnyBall = 1, PocketEightBall = 2 };

/// The English text of a phrase or the caption of a picture; "None" for a number that is no item.
std::string_view descriptionOf(EmojiId id);

} // namespace quorvel
