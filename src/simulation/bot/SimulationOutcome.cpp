/*
 * Turns the numeric code of a judged shot into a rating for the shooter. determineOutcome finds
 * the concrete rule set first, because each one has its own codes, and passes the code to the
 * matching helper. Codes that a helper does not list end as Unwanted.
 */
#include "simulation/bot/SimulationOutcome.h"

#include "simulation/rules/EightBallRules.h"
#include "simulation/rules/FreePracticeRules.h"
#include "simulation/rules/NineBallRules.h"
#include "simulation/table/Table.h"

namespace pool::logic {
namespace {

using enum SimulationOutcome;

SimulationOutcome ofNineBall(int code) {
    switch (code) {
    case NineBallRules::nBREAK_LEGAL_CONTINUE:
    case NineBallRules::nPLAY_LEGAL_SHOT_CONTINUE:
    case NineBallRules::nBREAK_LEGAL_CONTINUE_RESPOT_NINE:
        return Good;
    case NineBallRules::nBREAK_LEGAL_OTHER_PLAYER:
    case NineBallRules::nPLAY_LEGAL_SHOT_OTHER_PLAYER:
        return Safe;
    case NineBallRules::nPLAY_GAME_OVER_WINNER_FOUND:
        return Winning;
    default:
        return Unwanted;
    }
}

SimulationOutcome ofEightBall(const Rules_i& rules, int code) {
    switch (code) {
    case EightBallRules::nBREAK_LEGAL_CONTINUE:
    case EightBallRules::nOPEN_TABLE_LEGAL_SHOT_CONTINUE:
    case EightBallRules::nCLOSED_TABLE_LEGAL_SHOT_CONTINUE:
        return Good;
    case EightBallRules::nBREAK_LEGAL_OTHER_PLAYER:
    case EightBallRules::nOPEN_TABLE_LEGAL_SHOT_OTHER_PLAYER:
    case EightBallRules::nCLOSED_TABLE_LEGAL_SHOT_OTHER_PLAYER:
        return Safe;
    case EightBallRules::nOPEN_TABLE_GAME_OVER_WINNER_FOUND:
    case EightBallRules::nCLOSED_TABLE_GAME_OVER_WINNER_FOUND:
        // The game can also end in a loss, so the code alone does not settle it: only a win for
        // the player in turn rates as Winning.
        return rules.getWinnerIndex() == rules.getPlayerInTurn() ? Winning : Unwanted;
    default:
        return Unwanted;
    }
}

SimulationOutcome ofFreePractice(const Table& table, int code) {
    if (code == FreePracticeRules::nPRACTICE_TABLE_CLEARED)
        return Winning;
    const ShotResults& results = table.getShotResults();
    // Ball 0 is the cue ball. Pocketing it spoils the shot even when the code lets practice go on.
    if (code != FreePracticeRules::nPRACTICE_CONTINUE || results.isBallPocketed(table.getBalls().at(0)))
        return Unwanted;
    // The cue ball is ruled out by now, so the count covers object balls only: one or more is
    // Good, none is Safe.
    return results.getNumBallsPocketed() > 0 ? Good : Safe;
}

} // namespace

SimulationOutcome determineOutcome(const Rules_i& rules, int code) {
    // A pointer cast gives null on a mismatch instead of throwing, so the tests can simply follow
    // one another.
    if (dynamic_cast<const EightBallRules*>(&rules))
        return ofEightBall(rules, code);
    if (dynamic_cast<const NineBallRules*>(&rules))
        return ofNineBall(code);
    if (dynamic_cast<const FreePracticeRules*>(&rules))
        return ofFreePractice(rules.getTable(), code);
    return Unwanted;
}

} // namespace pool::logic
