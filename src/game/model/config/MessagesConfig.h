/*
 * Keeps the game's built-in texts as compile-time constants, each pairing a translation key with
 * its English wording. Calling a constant builds a new std::string: with an empty key it is the
 * English text itself, otherwise the key and the English text go to
 * QuorvelLocalization::Translate. The lookup happens at the call, so a stored result does not
 * follow a later change of language. The level-up errors can also be reached by number through
 * GetLevelUpCueErrorMessage. Nothing here fills in placeholders, so a text with {} in it comes
 * back with the braces still there.
 */
#pragma once

#include <string>
#include <string_view>

/// The texts that the code itself supplies. Call one to read it in the current language: `MessagesConfig::MSG_YOU()`.
namespace quorvel::MessagesConfig {

// Both members are views and own no characters. The constants below point at string literals,
// which live as long as the program; a Message made from a temporary std::string would be left
// dangling. Having just two views also keeps it usable in constexpr and cheap to copy, as the
// table of level-up errors does.
struct Message {
    std::string_view key; ///< Empty for a text that is never translated.
    // Shown as it stands when the key is empty, and otherwise handed to the translation along with
    // the key.
    std::string_view english;

    // Returns a string of its own, so the caller may change or format it without touching the
    // constant.
    std::string operator()() const;
};

/// The notice for the reason with which the server refused a level-up or rank-up.
std::string GetLevelUpCueErrorMessage(int code);

inline constexpr Message MSG_OTO_TITLE{"MSG_OTO_TITLE", "LAST CHANCE!"};
// The line break is part of the text, and the second line starts with a space.
inline constexpr Message MSG_OTO_MESSAGE{"MSG_OTO_MESSAGE", "Are you sure you want to miss this\n one-time deal?"};
// The {} in place of a key makes an empty view, so this title and the message after it skip the
// translation and read in English whatever the language.
inline constexpr Message MSG_ERROR_TITLE_1{{}, "Connection error"};
inline constexpr Message MSG_ERROR_MESSAGE_1{
    {}, "Unable to connect you with the server.\nCheck your internet connection and try again."};

// The constant's name is no guide to the wording here: the player reads "Connecting...".
inline constexpr Message MSG_PLEASE_WAIT{"MSG_PLEASE_WAIT", "Connecting..."};
inline constexpr Message MSG_MATCHMAKING_FINDING_OPPONENT{"MSG_MATCHMAKING_FINDING_OPPONENT", "Finding Opponent..."};

// The gold texts count from 0 and the gem texts from 1, and equal numbers do not mean equal
// wording: "LOW ON GOLD" is number 1, while "LOW ON GEMS" is number 6. Pick one by its text, not
// by analogy with the other group.
inline constexpr Message MSG_MORECOINS_0{"MSG_MORECOINS_0", "Want more gold?"};
inline constexpr Message MSG_MORECOINS_1{"MSG_MORECOINS_1", "LOW ON GOLD"};
inline constexpr Message MSG_MORECOINS_2{"MSG_MORECOINS_2", "Visit the Gold section of the shop to get more."};
inline constexpr Message MSG_MORECOINS_3{"MSG_MORECOINS_3", "NOT ENOUGH GOLD?"};
inline constexpr Message MSG_MORECOINS_4{"MSG_MORECOINS_4", "LOW ON GOLD?"};
inline constexpr Message MSG_MORECOINS_5{"MSG_MORECOINS_5", "NOT ENOUGH GOLD!"};
inline constexpr Message MSG_MORECOINS_6{"MSG_MORECOINS_6", "GET MORE GOLD?"};

inline constexpr Message MSG_MOREGEMS_1{"MSG_MOREGEMS_1", "Want more gems?"};
inline constexpr Message MSG_MOREGEMS_2{"MSG_MOREGEMS_2", "OUT OF GEMS?"};
inline constexpr Message MSG_MOREGEMS_3{"MSG_MOREGEMS_3", "Visit the Gems section of the shop to get more."};
inline constexpr Message MSG_MOREGEMS_4{"MSG_MOREGEMS_4", "NOT ENOUGH GEMS?"};
inline constexpr Message MSG_MOREGEMS_5{"MSG_MOREGEMS_5", "NOT ENOUGH GEMS!"};
inline constexpr Message MSG_MOREGEMS_6{"MSG_MOREGEMS_6", "LOW ON GEMS"};
inline constexpr Message MSG_MOREGEMS_7{"MSG_MOREGEMS_7", "Visit the Shop to get more Gems."};

inline constexpr Message MSG_CONNECTION_1{"MSG_CONNECTION_1", "Waiting for Network Response"};
// The term table holds the next two texts under each other's key.
inline constexpr Message MSG_CONNECTION_2{"MSG_RANKUP_1", "It's taking too long to log you in. Please wait..."};
// MSG_RANKUP_1() therefore asks the term table for "MSG_CONNECTION_2" and gets the rank-up text.
// While the table keeps the two crossed, a key that matched the constant's name would show the
// login notice to a player whose rank-up failed.
inline constexpr Message MSG_RANKUP_1{"MSG_CONNECTION_2", "Rank Up failed!"};

inline constexpr Message MSG_ROOM_1{"MSG_ROOM_1", "ROOM LOCKED"};
inline constexpr Message MSG_ROOM_2{"MSG_ROOM_2", "Win more Gold to get promoted and unlock this room."};

// The number in these eight names matches the code that GetLevelUpCueErrorMessage takes, but it is
// the order of the table in that function that links them. Numbers 1, 2 and 5 share one English
// wording and still have separate keys, so their translations may differ.
inline constexpr Message MSG_LEVELUPCUE_ERR_1{
    "MSG_LEVELUPCUE_ERR_1", "Sorry Master.This action cannot be processed by the system at the moment."};
inline constexpr Message MSG_LEVELUPCUE_ERR_2{
    "MSG_LEVELUPCUE_ERR_2", "Sorry Master.This action cannot be processed by the system at the moment."};
inline constexpr Message MSG_LEVELUPCUE_ERR_3{"MSG_LEVELUPCUE_ERR_3", "Your cue has reached its maximum level."};
inline constexpr Message MSG_LEVELUPCUE_ERR_4{
    "MSG_LEVELUPCUE_ERR_4", "You need another cue of the same level that will be merged to rank up this one."};
inline constexpr Message MSG_LEVELUPCUE_ERR_5{
    "MSG_LEVELUPCUE_ERR_5", "Sorry Master.This action cannot be processed by the system at the moment."};
inline constexpr Message MSG_LEVELUPCUE_ERR_6{"MSG_LEVELUPCUE_ERR_6", "Find more copies of this cue to level it up."};
inline constexpr Message MSG_LEVELUPCUE_ERR_7{"MSG_LEVELUPCUE_ERR_7",
                                              "You are low in gold. Get more to level up your cue."};
// The highest code with a text of its own. A ninth message has to be added to the table in
// GetLevelUpCueErrorMessage as well, or code 9 keeps giving "Error message not found."
inline constexpr Message MSG_LEVELUPCUE_ERR_8{
    "MSG_LEVELUPCUE_ERR_8",
    "Your cue's level is capped by your player level. Increase your player level by leveling up other cues."};

inline constexpr Message MSG_CUES_DISCOVERED{"MSG_CUES_DISCOVERED", "DISCOVERED"};
inline constexpr Message MSG_PRICES_PRIZEPOT{"MSG_PRICES_PRIZEPOT", "PRIZE POT"};
inline constexpr Message MSG_PRICES_HOUSEFEE{"MSG_PRICES_HOUSEFEE", "HOUSE FEE"};
inline constexpr Message MSG_PROPERTY_POWER{"MSG_PROPERTY_POWER", "POWER"};
inline constexpr Message MSG_PROPERTY_ACCURACY{"MSG_PROPERTY_ACCURACY", "ACCURACY"};
inline constexpr Message MSG_PROPERTY_GUIDELINE{"MSG_PROPERTY_GUIDELINE", "GUIDELINE"};
inline constexpr Message MSG_PROPERTY_SPIN{"MSG_PROPERTY_SPIN", "SPIN"};
inline constexpr Message MSG_PROPERTY_TIME{"MSG_PROPERTY_TIME", "TIME"};

// The eleven division names, from Iron to Grandmaster III. The pack headers below follow the same
// order, one for each name.
inline constexpr Message MSG_DIVISION_NAME_IRON{"MSG_DIVISION_NAME_IRON", "IRON"};
inline constexpr Message MSG_DIVISION_NAME_BRONZE{"MSG_DIVISION_NAME_BRONZE", "BRONZE"};
inline constexpr Message MSG_DIVISION_NAME_SILVER{"MSG_DIVISION_NAME_SILVER", "SILVER"};
inline constexpr Message MSG_DIVISION_NAME_GOLD{"MSG_DIVISION_NAME_GOLD", "GOLD"};
inline constexpr Message MSG_DIVISION_NAME_PLATINUM{"MSG_DIVISION_NAME_PLATINUM", "PLATINUM"};
inline constexpr Message MSG_DIVISION_NAME_MASTERI{"MSG_DIVISION_NAME_MASTERI", "MASTER I"};
inline constexpr Message MSG_DIVISION_NAME_MASTERII{"MSG_DIVISION_NAME_MASTERII", "MASTER II"};
inline constexpr Message MSG_DIVISION_NAME_MASTERIII{"MSG_DIVISION_NAME_MASTERIII", "MASTER III"};
inline constexpr Message MSG_DIVISION_NAME_GRANDMASTERI{"MSG_DIVISION_NAME_GRANDMASTERI", "GRANDMASTER I"};
inline constexpr Message MSG_DIVISION_NAME_GRANDMASTERII{"MSG_DIVISION_NAME_GRANDMASTERII", "GRANDMASTER II"};
inline constexpr Message MSG_DIVISION_NAME_GRANDMASTERIII{"MSG_DIVISION_NAME_GRANDMASTERIII", "GRANDMASTER III"};

// Each pack header is a whole phrase with a key of its own, not a division name put into a
// pattern, so a translation can order its words freely. A renamed division has to be changed both
// here and among the names above.
inline constexpr Message MSG_DIVISIONHEADER_PACK_IRON{"MSG_DIVISIONHEADER_PACK_IRON", "YOUR IRON PACK!"};
inline constexpr Message MSG_DIVISIONHEADER_PACK_BRONZE{"MSG_DIVISIONHEADER_PACK_BRONZE", "YOUR BRONZE PACK!"};
inline constexpr Message MSG_DIVISIONHEADER_PACK_SILVER{"MSG_DIVISIONHEADER_PACK_SILVER", "YOUR SILVER PACK!"};
inline constexpr Message MSG_DIVISIONHEADER_PACK_GOLD{"MSG_DIVISIONHEADER_PACK_GOLD", "YOUR GOLD PACK!"};
inline constexpr Message MSG_DIVISIONHEADER_PACK_PLATINUM{"MSG_DIVISIONHEADER_PACK_PLATINUM", "YOUR PLATINUM PACK!"};
inline constexpr Message MSG_DIVISIONHEADER_PACK_MASTERI{"MSG_DIVISIONHEADER_PACK_MASTERI", "YOUR MASTER I PACK!"};
inline constexpr Message MSG_DIVISIONHEADER_PACK_MASTERII{"MSG_DIVISIONHEADER_PACK_MASTERII", "YOUR MASTER II PACK!"};
inline constexpr Message MSG_DIVISIONHEADER_PACK_MASTERIII{"MSG_DIVISIONHEADER_PACK_MASTERIII",
                                                           "YOUR MASTER III PACK!"};
inline constexpr Message MSG_DIVISIONHEADER_PACK_GRANDMASTERI{"MSG_DIVISIONHEADER_PACK_GRANDMASTERI",
                                                              "YOUR GRANDMASTER I PACK!"};
inline constexpr Message MSG_DIVISIONHEADER_PACK_GRANDMASTERII{"MSG_DIVISIONHEADER_PACK_GRANDMASTERII",
                                                               "YOUR GRANDMASTER II PACK!"};
inline constexpr Message MSG_DIVISIONHEADER_PACK_GRANDMASTERIII{"MSG_DIVISIONHEADER_PACK_GRANDMASTERIII",
                                                                "YOUR GRANDMASTER III PACK!"};

inline constexpr Message MSG_CHAT_GOODLUCK{"MSG_CHAT_GOODLUCK", "Good luck!"};
inline constexpr Message MSG_CHAT_NICESHOT{"MSG_CHAT_NICESHOT", "Nice shot!"};
inline constexpr Message MSG_CHAT_SOCLOSE{"MSG_CHAT_SOCLOSE", "So close!"};
inline constexpr Message MSG_CHAT_THANKS{"MSG_CHAT_THANKS", "Thanks!"};
inline constexpr Message MSG_CHAT_WOW{"MSG_CHAT_WOW", "Wow!"};
inline constexpr Message MSG_CHAT_OOPS{"MSG_CHAT_OOPS", "Oops!"};
inline constexpr Message MSG_CHAT_GOODGAME{"MSG_CHAT_GOODGAME", "Good game!"};
inline constexpr Message MSG_CHAT_WELLPLAYED{"MSG_CHAT_WELLPLAYED", "Well played!"};
inline constexpr Message MSG_CHAT_UNLUCKY{"MSG_CHAT_UNLUCKY", "Unlucky!"};

inline constexpr Message MSG_PROMOTION_YOU_HAVE_BEEN_PROMOTED{"MSG_PROMOTION_YOU_HAVE_BEEN_PROMOTED",
                                                              "YOU HAVE BEEN PROMOTED!"};
inline constexpr Message MSG_PROMOTION_ALL_CASES_UPGRADED{"MSG_PROMOTION_ALL_CASES_UPGRADED", "ALL CASES UPGRADED!"};
inline constexpr Message MSG_PROMOTION_YOU_GET{"MSG_PROMOTION_YOU_GET", "YOU GET"};
inline constexpr Message MSG_A_NEW_LEAGUE_HAS_BEGUN{"MSG_A_NEW_LEAGUE_HAS_BEGUN", "A NEW LEAGUE HAS BEGUN!"};

inline constexpr Message MSG_EIGHT_BALL{"MSG_EIGHT_BALL", "8-Ball"};
inline constexpr Message MSG_NINE_BALL{"MSG_NINE_BALL", "9-Ball"};
inline constexpr Message MSG_CHINESE_EIGHT_BALL{"MSG_CHINESE_EIGHT_BALL", "Chinese 8-Ball"};
inline constexpr Message MSG_SNOOKER{"MSG_SNOOKER", "Snooker"};
inline constexpr Message MSG_ARCADE{"MSG_ARCADE", "Arcade"};

inline constexpr Message MSG_PROMOTE_AT{"MSG_PROMOTE_AT", "PROMOTE AT:"};
inline constexpr Message MSG_PROMOTION_PRIZE{"MSG_PROMOTION_PRIZE", "Promotion prize:"};
inline constexpr Message MSG_TOP_WEEKLY_PRIZE{"MSG_TOP_WEEKLY_PRIZE", "Top weekly prize:"};
inline constexpr Message MSG_TOP_PRIZE{"MSG_TOP_PRIZE", "Top prize:"};
inline constexpr Message MSG_YOU{"MSG_YOU", "You"};
inline constexpr Message MSG_YOU_WIN{"MSG_YOU_WIN", "YOU WIN!"};
inline constexpr Message MSG_YOU_WILL_GET{"MSG_YOU_WILL_GET", "You will get:"};
// Plural and singular are separate texts, for gems too. Nothing here looks at an amount, so the
// code that shows one has to choose between them.
inline constexpr Message MSG_COINS{"MSG_COINS", "coins"};
inline constexpr Message MSG_COIN{"MSG_COIN", "coin"};
inline constexpr Message MSG_GEMS{"MSG_GEMS", "gems"};
inline constexpr Message MSG_GEM{"MSG_GEM", "gem"};
inline constexpr Message MSG_TOTAL_RANDOM_CARDS{"MSG_TOTAL_RANDOM_CARDS", "in total random cards"};
inline constexpr Message MSG_GUARANTEED_CARDS{"MSG_GUARANTEED_CARDS", "Guaranteed cards:"};

// Although the name speaks of a failed login, this title and its body announce a new version of
// the game, so they do not suit other login failures.
inline constexpr Message MSG_LOGIN_FAILED_TITLE_1{"MSG_LOGIN_FAILED_TITLE_1", "GOOD NEWS!"};
inline constexpr Message MSG_LOGIN_FAILED_BODY_1{"MSG_LOGIN_FAILED_BODY_1", "A new version of the game is available."};
// What the device's own files keep from the player; each body takes the system's reason.
inline constexpr Message MSG_ACCOUNT_UNREADABLE_TITLE{{}, "CANNOT LOG IN"};
// The {} in the middle stands for the reason and has to be filled in by the caller after the call.
// The {} before the text is something else: an empty key, which leaves the text untranslated.
inline constexpr Message MSG_ACCOUNT_UNREADABLE_BODY{
    {}, "The file that holds your account cannot be read: {}.\nLet the game read secrets.json, then tap Play."};
inline constexpr Message MSG_ACCOUNT_NOT_KEPT_TITLE{{}, "ACCOUNT NOT KEPT"};
// Has one placeholder like the body above. A changed wording must keep exactly one {}, or the
// reason is lost or has nowhere to go.
inline constexpr Message MSG_ACCOUNT_NOT_KEPT_BODY{
    {}, "This device cannot keep your account: {}.\nYou can play, but the account is lost when the game closes."};
// The keys of the two rematch texts lack the MSG_ prefix that the constants have. The key is what
// the translation is asked for, so adding the prefix would ask for a different term.
inline constexpr Message MSG_REMATCH_PLAY_AGAIN{"REMATCH_PLAY_AGAIN", "Let's play again!"};
inline constexpr Message MSG_REMATCH_UNAVAILABLE{"REMATCH_UNAVAILABLE", "I'm not available!"};

} // namespace quorvel::MessagesConfig
