#pragma once

#include "simulation/rules/Rules_i.h"

#include <memory>

namespace pool::logic {

/// The rule set with this id on `table`; null for an unknown id and for the quest and arcade rules, which need more
/// than a table.
std::unique_ptr<Rules_i> makeRules(int ruleSetId, Table& table);

} // namespace pool::logic
