/*
 * Turns a rule-set id into a new rule set bound to the caller's table, which must outlive it
 * because the rule set holds only a reference.
 */
#include "simulation/rules/RulesFactory.h"

#include "simulation/rules/EightBallRules.h"
#include "simulation/rules/FreePracticeRules.h"
#include "simulation/rules/NineBallPracticeRules.h"
#include "simulation/rules/NineBallRules.h"
#include "simulation/rules/SnookerRules.h"

namespace pool::logic {

std::unique_ptr<Rules_i> makeRules(int ruleSetId, Table& table) {
    switch (ruleSetId) {
    case Rules_i::nRULES_NINE_BALL:
        return std::make_unique<NineBallRules>(table);
    case Rules_i::nRULES_EIGHT_BALL:
        return std::make_unique<EightBallRules>(table);
    case Rules_i::nRULES_SNOOKER:
        return std::make_unique<SnookerRules>(table);
    case Rules_i::nRULES_NINE_BALL_PRACTICE:
        return std::make_unique<NineBallPracticeRules>(table);
    case Rules_i::nRULES_FREE_PRACTICE:
        return std::make_unique<FreePracticeRules>(table);
    // Ids 6 to 8 land here as well, so callers must test the result before using it.
    default:
        return nullptr;
    }
}

} // namespace pool::logic
