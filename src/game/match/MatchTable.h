#pragma once

#include "base/Instances.h"
#include "base/Ref.h"
#include "simulation/math/UnitConverter.h"
#include "simulation/rules/Rules_i.h"
#include "simulation/table/Table.h"

namespace quorvel {

class VisualPoolBall;

/// The current rack, which the controller makes and the views of the table read. All is empty before the first match.
struct MatchTable {
    static MatchTable& Instance() { return instanceOf<MatchTable>(); }

    std::unique_ptr<pool::logic::Table> m_cTable;
    std::unique_ptr<pool::logic::Rules_i> m_cRuleset;
    /// Keeps its address from rack to rack.
    std::optional<pool::logic::UnitConverter> m_cUnitConverter;
    /// Indexed by ball number.
    std::vector<Ref<VisualPoolBall>> m_acVisualPoolBalls;
};

} // namespace quorvel
