#pragma once

#include "simulation/math/RandomSource.h"
#include "simulation/table/EightByFourTableProperty.h"
#include "simulation/table/Table.h"
#include "simulation/table/racks/BallProperties8Ball.h"
#include "simulation/table/racks/BallProperties9Ball.h"

#include <bit>
#include <cstdint>

/// A fixed batch of racks, placements and shots, boiled down to one number that every build must reach.
namespace pool::seeded {

using namespace pool::logic;

constexpr int shotCount = 2000;
/// If a change moves this, clients with the change can no longer play against clients without it.
constexpr std::uint64_t pinnedHash = 0x48e80650eccaa135;

class Hash {
public:
    void add(double value) {
        m_value = fixedpoint::RandomSource(m_value ^ std::bit_cast<std::uint64_t>(value)).nextBits();
    }
    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 0;
};

inline void addOutcome(Hash& hash, const Table& table) {
    for (const LogicalBall& ball : table.getBalls()) {
        hash.add(ball.getState());
        hash.add(ball.getXPosition());
        hash.add(ball.getYPosition());
    }
    const auto addAll = [&](const auto& collisions) {
        for (const Collision& collision : collisions) {
            hash.add(collision.getTime());
            hash.add(collision.getForce());
        }
    };
    addAll(table.getShotResults().getBallCollisions());
    addAll(table.getShotResults().getCushionCollisions());
    addAll(table.getShotResults().getPocketCollisions());
}

/// Breaks, then plays on from wherever the balls lie, with the cue ball in hand whenever it has dropped.
inline std::uint64_t hashShots(Table::Form form) {
    constexpr int shotsPerRack = 10;
    fixedpoint::FastMath::seedRandom(1);
    fixedpoint::RandomSource random(2);
    const auto geometry = std::make_shared<EightByFourTableProperty>();
    Table eightBall(geometry, std::make_shared<BallProperties8Ball>(), form);
    Table nineBall(geometry, std::make_shared<BallProperties9Ball>(), form);

    Hash hash;
    for (int shot = 0; shot < shotCount; ++shot) {
        Table& table = shot / shotsPerRack % 2 == 0 ? eightBall : nineBall;
        const bool isBreak = shot % shotsPerRack == 0;
        if (isBreak)
            table.getBallProperties().rackup();
        if (!table.getCueBall()->isInPlay()) {
            const double x = random.between(-120, 120);
            table.respotBall(*table.getCueBall(), x, random.between(-60, 60), Table::nRESPOT_RULE_FIND_BEST_FIT);
        }
        // One draw a statement, because compilers evaluate arguments in different orders.
        const double power = random.between(isBreak ? 600 : 20, 1000);
        const double angle = isBreak ? random.between(-0.03, 0.03) : random.between(-Fixed::n2PI, Fixed::n2PI);
        const double spinX = random.between(-0.3, 0.3);
        const double spinY = random.between(-1, 1);
        table.takeShot(power, angle, spinX, spinY);
        hash.add(table.runToRest());
        addOutcome(hash, table);
    }
    return hash.value();
}

} // namespace pool::seeded
