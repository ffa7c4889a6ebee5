// The banners and notices of a match.
#pragma once

#include <string>
#include <string_view>

namespace pool::logic {
// A declaration is enough for the reference below; the source file includes the full rules, which
// its dynamic_cast needs.
class Rules_i;
}

namespace quorvel {

// Both members are views and own nothing, so build one from literals or from text that outlives
// it. That also lets the constants below be constexpr.
struct MatchText {
    // The key that the translation is looked up by.
    std::string_view tag;
    // Handed to Translate along with the tag.
    std::string_view fallback;

    // Translates anew at each call and returns a string of its own.
    std::string localized() const;
};

namespace match_text {
// Being inline, each constant is one object across all sources that include this header, so its
// address may be passed around, as foulOf does.
inline constexpr MatchText cPRACTICE_BOT{"GAME_PRACTICE_BOT", "PRACTICE BOT"};
inline constexpr MatchText cGET_READY{"GAME_GET_READY", "GET READY!"};
inline constexpr MatchText cYOUR_ARE_STRIPES{"GAME_YOUR_ARE_STRIPES", "YOU ARE STRIPES"};
inline constexpr MatchText cYOUR_ARE_SOLIDS{"GAME_YOUR_ARE_SOLIDS", "YOU ARE SOLIDS"};
inline constexpr MatchText cYOUR_ARE_BREAKING{"GAME_YOUR_ARE_BREAKING", "YOU ARE BREAKING"};
inline constexpr MatchText cOPPONENT_IS_BREAKING{"GAME_OPPONENT_IS_BREAKING", "OPPONENT IS BREAKING"};
inline constexpr MatchText cYOUR_TURN{"GAME_YOUR_TURN", "YOUR TURN"};
inline constexpr MatchText cOPPONENT_TURN{"GAME_OPPONENT_TURN", "OPPONENT'S TURN"};
inline constexpr MatchText cSERVER_IS_RUNNING_SIMULATION{"GAME_SERVER_IS_RUNNING_SIMULATION",
                                                         "SERVER IS RUNNING SIMULATION..."};
inline constexpr MatchText cWAITING_FOR_OPPONENT{"GAME_WAITING_FOR_OPPONENT", "Waiting for opponent..."};
inline constexpr MatchText c8BALL_FOUL_CUE_BALL_POCKETED{"GAME_8BALL_FOUL_CUE_BALL_POCKETED", "CUE BACLL POCKETED"};
inline constexpr MatchText c8BALL_FOUL_ILLEGAL_BREAK{"GAME_8BALL_FOUL_ILLEGAL_BREAK", "ILLEGAL BREAK"};
inline constexpr MatchText c8BALL_FOUL_NO_CONTACT{"GAME_8BALL_FOUL_NO_CONTACT", "NO CONTACT"};
inline constexpr MatchText c8BALL_FOUL_ILLEGAL_CONTACT{"GAME_8BALL_FOUL_ILLEGAL_CONTACT", "ILLEGAL CONTACT"};
inline constexpr MatchText c8BALL_FOUL_NO_BALLS_DRIVEN_TO_RAIL_AFTER_CONTACT{
    "GAME_8BALL_FOUL_NO_BALLS_DRIVEN_TO_RAIL_AFTER_CONTACT", "NO CUSHION CONTACT"};
// This text and the next end in a colon and a space, so that a reason can be appended; a
// translation has to keep that shape.
inline constexpr MatchText joinRejected{"GAME_JOIN_REJECTED", "Join game rejected with reason: "};
inline constexpr MatchText botGameDenied{"GAME_BOT_GAME_DENIED", "Game denied with reason: "};
} // namespace match_text

/// Names the foul of an eight-ball outcome; empty for any other outcome or rule set.
std::string getRulesetOutcome(const pool::logic::Rules_i& rules, int outcome);

} // namespace quorvel
