#pragma once

#include "simulation/math/Point2D.h"
#include "simulation/math/RandomSource.h"
#include "simulation/table/racks/BallPropertiesCue.h"

#include <cstddef>
#include <span>

namespace pool::logic {

class Table;

/// What the ball sets that rack in rows have in common.
class TriangleBallSet : public BallPropertiesCue {
public:
    /// How far the cue ball and the apex of a pool rack are from the table centre.
    static constexpr double nSIXTY_THREE_POINT_FIVE = 63.5;

    /// Fifteen slots, row by row from the apex; each call jitters the apex anew.
    virtual std::vector<Point2D> getRackTriangle() = 0;
    /// Puts the balls that are not in play back into the triangle, from its last slot, for as long as slots remain.
    void midgameRerack(Table& table);

protected:
    static constexpr int triangleRows[] = {1, 2, 3, 4, 5};

    static std::size_t randomIndex(std::size_t count);

    template <class Item>
    static Item removeAt(std::vector<Item>& list, std::size_t index) {
        const Item item = list.at(index);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return item;
    }

    template <class Item>
    static Item removeRandomFromList(std::vector<Item>& list) {
        return removeAt(list, randomIndex(list.size()));
    }

    /// A generator for a set's own use. Its seed is drawn from the shared one, so that one seed repeats a whole game.
    static fixedpoint::RandomSource ownRandomSource();
    static Point2D jitteredApex(double x, double randomX, double randomY);
    /// Keeps racked balls from touching, or from lining up exactly. Rows count from 1, places in a row from 0.
    static Point2D nudged(double x, double y, int row, int place);
    static std::vector<Point2D> buildRows(double apexX, std::span<const int> rowLengths,
                                          fixedpoint::RandomSource& random);

    /// Spots the cue ball for the break and returns the other balls.
    std::vector<LogicalBall*> spotCueBall();
    /// Spots the balls on random slots, last ball first, and turns every ball of the set the same way up.
    void finishRack(std::vector<LogicalBall*> balls, std::vector<Point2D> slots);
    static void spot(LogicalBall* ball, Point2D slot) { ball->spot(slot.m_nX, slot.m_nY); }
};

} // namespace pool::logic
