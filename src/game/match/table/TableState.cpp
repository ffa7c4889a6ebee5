/*
 * Guards access to the cue ball and converts positions and lengths for drawing.
 */
#include "game/match/table/TableState.h"

#include "simulation/table/Table.h"

namespace quorvel {

pool::logic::LogicalBall* TableState::cueBall() const {
    // A caller that gets a ball may therefore also call toVisual.
    return m_cTable && m_cUnitConverter ? m_cTable->getCueBall() : nullptr;
}

Vec2 TableState::toVisual(pool::fixedpoint::Vector2 position) const {
    // value() throws if the converter has not been created yet.
    const auto [x, y] = m_cUnitConverter.value().getVisualPoint({position.m_nX, position.m_nY});
    return {static_cast<float>(x), static_cast<float>(y)};
}

float TableState::toVisual(double length) const {
    return static_cast<float>(m_cUnitConverter.value().getVisualSize(length));
}

} // namespace quorvel
