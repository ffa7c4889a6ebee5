#pragma once

#include "simulation/rules/Rules_i.h"

namespace pool::logic {

/// The base of the single-player games that start each attempt from a fixed layout of balls.
class LayoutRules : public Rules_i {
public:
    void rollback() override { rack(); }
    /// The record also becomes the layout.
    void updateBallsFromServer(const TableUpdate& update) override;

    int getNumberOfBalls() const override { return static_cast<int>(m_cTableUpdate.m_acBallUpdates.size()); }
    std::vector<int> getFouls() const override { return {0, 0}; }

    /// Puts the layout's balls back on their spots.
    void rack();

protected:
    using Rules_i::Rules_i;

    void logShotResults() const;

    TableUpdate m_cTableUpdate; ///< The layout.
};

} // namespace pool::logic
