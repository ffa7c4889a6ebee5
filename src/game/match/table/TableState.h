#pragma once

#include "base/Geometry.h"
#include "base/Instances.h"
#include "simulation/math/UnitConverter.h"
#include "simulation/math/Vector2.h"

#include <memory>
#include <optional>

namespace pool::logic {
class LogicalBall;
class Rules_i;
class Table;
} // namespace pool::logic

namespace quorvel {

/// The rack in play: the match controller writes it, and the cue, the hand and the balls draw from it.
struct TableState {
    static TableState& Instance() { return instanceOf<TableState>(); }

    /// Null until there is both a table and a converter to draw it with.
    pool::logic::LogicalBall* cueBall() const;
    /// From centimetres to the table layer's units.
    Vec2 toVisual(pool::fixedpoint::Vector2 position) const;
    float toVisual(double length) const;

    std::shared_ptr<pool::logic::Table> m_cTable;
    /// Refers to the table, so the two are replaced together.
    std::shared_ptr<pool::logic::Rules_i> m_cRuleset;
    std::optional<pool::logic::UnitConverter> m_cUnitConverter;
    /// False while the opponent has the cue.
    bool m_bIsLocalPlayerInTurn = false;
};

} // namespace quorvel
