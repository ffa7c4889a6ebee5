/*
 * Maps the many outcome numbers of eight-ball to a few foul texts and translates the one that
 * applies. getRulesetOutcome checks the rule set, foulOf picks the text, and localized looks it
 * up.
 */
#include "game/match/controller/MatchTexts.h"

#include "game/model/tools/QuorvelLocalization.h"
#include "simulation/rules/EightBallRules.h"

namespace quorvel {

using Rules = pool::logic::EightBallRules;

namespace {

// Break, open-table and closed-table variants of a foul share one text. Null means that the
// outcome has none here. The pointers stay valid, as they refer to constants.
const MatchText* foulOf(int outcome) {
    switch (outcome) {
    case Rules::nFOUL_CUE_BALL_POCKETED:
    case Rules::nBREAK_FOUL_CUE_BALL_POCKETED:
    case Rules::nOPEN_TABLE_FOUL_CUE_BALL_POCKETED:
    case Rules::nCLOSED_TABLE_FOUL_CUE_BALL_POCKETED:
        return &match_text::c8BALL_FOUL_CUE_BALL_POCKETED;
    case Rules::nFOUL_NOT_LEGAL_BREAK:
    case Rules::nBREAK_FOUL_NOT_LEGAL_BREAK:
        return &match_text::c8BALL_FOUL_ILLEGAL_BREAK;
    case Rules::nFOUL_NO_CONTACT:
    case Rules::nOPEN_TABLE_FOUL_NO_CONTACT:
    case Rules::nCLOSED_TABLE_FOUL_NO_CONTACT:
        return &match_text::c8BALL_FOUL_NO_CONTACT;
    case Rules::nFOUL_ILLIGAL_CONTACT:
    case Rules::nOPEN_TABLE_FOUL_ILLEGAL_CONTACT:
    case Rules::nCLOSED_TABLE_FOUL_ILLEGAL_CONTACT:
        return &match_text::c8BALL_FOUL_ILLEGAL_CONTACT;
    case Rules::nFOUL_NO_BALLS_DRIVEN_TO_RAIL_AFTER_CONTACT:
    case Rules::nCLOSED_TABLE_FOUL_NO_BALLS_DRIVEN_TO_RAIL_AFTER_CONTACT:
        return &match_text::c8BALL_FOUL_NO_BALLS_DRIVEN_TO_RAIL_AFTER_CONTACT;
    default:
        return nullptr;
    }
}

} // namespace

std::string MatchText::localized() const {
    return QuorvelLocalization::Translate(tag, fallback);
}

std::string getRulesetOutcome(const pool::logic::Rules_i& rules, int outcome) {
    // The numbers are only meaningful for EightBallRules, so the cast comes first; for another
    // rule set it yields null and the result is an empty string.
    const MatchText* foul = dynamic_cast<const Rules*>(&rules) ? foulOf(outcome) : nullptr;
    return foul ? foul->localized() : std::string();
}

} // namespace quorvel
