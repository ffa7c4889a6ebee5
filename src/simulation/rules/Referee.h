#pragma once

#include "simulation/rules/TableUpdate.h"
#include "simulation/table/Table.h"

#include <limits>
#include <vector>

/// What the rule sets do at the table, whatever the game.
namespace pool::logic::referee {

/// These two throw `std::out_of_range` when the table has no such ball.
LogicalBall& ball(Table& table, int number);
LogicalBall& cueBall(Table& table);

/// Null when no object ball is in play.
LogicalBall* lowestBallInPlay(Table& table);
int objectBallsInPlay(const Table& table);

/// The object ball in play with the smallest `distance`, the lowest number among equals. Balls at an infinite distance
/// are passed over.
template <typename Distance>
LogicalBall* nearestObjectBall(Table& table, Distance distance) {
    LogicalBall* nearest = nullptr;
    double shortest = std::numeric_limits<double>::infinity();
    for (LogicalBall& candidate : table.getBalls()) {
        if (candidate.getNumber() == 0 || !candidate.isInPlay())
            continue;
        if (const double length = distance(candidate); length < shortest) {
            shortest = length;
            nearest = &candidate;
        }
    }
    return nearest;
}

bool wasPocketed(const Table& table, int number);
bool wasCueBallPocketed(const Table& table);
/// A break must pocket a ball or drive object balls to a cushion four times.
bool wasBreakOpenEnough(const ShotResults& shot);
/// Whether any ball touched a cushion once the cue ball had hit an object ball.
bool reachedCushionAfterContact(const ShotResults& shot);

/// Limits ball in hand to the area behind the head spot.
void confineToKitchen(Table& table);
void openWholeTable(Table& table);
void respot(Table& table, int number, Point2D spot);
void respotOnFootSpot(Table& table, int number);
void respotCueBall(Table& table);
bool isLegalCueBallSpot(Table& table, double x, double y);

/// Every ball of the table, without movable flags.
std::vector<BallUpdate> describeBalls(const Table& table);
/// Whether the record's balls can be put on this table; logs why not.
bool acceptBalls(const Table& table, const TableUpdate& update);
void logRefusal(const TableUpdate& update, const char* reason);
/// Sets states and positions, leaving motion alone and telling the views of no movement.
void copyBalls(Table& table, const TableUpdate& update);
/// Sets states, and spots the balls that are in play.
void spotBalls(Table& table, const TableUpdate& update);

} // namespace pool::logic::referee
