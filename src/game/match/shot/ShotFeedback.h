#pragma once

#include "game/match/controller/MatchScene.h"
#include "game/match/effects/CueIDAndLevel.h"
#include "simulation/table/TableCallbacks.h"

namespace pool::logic {
class LogicalBall;
class Rules_i;
struct PoolEvent;
struct TableCollisionEvent;
} // namespace pool::logic

namespace quorvel {

/// The group of an eight-ball player; nothing under other rules.
std::optional<int> ballGroupOf(const pool::logic::Rules_i& rules, int playerIndex);

/// Makes a shot heard and seen: its impacts, the effect at a pocket, and the balls on the display's rails.
class ShotFeedback final : public pool::logic::BallEnteredPocketCallback_i {
public:
    explicit ShotFeedback(const MatchScene& scene) : m_scene(scene) {}

    /// Both turn a force of the simulation into a volume from 0 to 1.
    static float scaleForceForSounds(double force);
    static float scaleBallOnBallForceForSounds(double force);

    /// The power is the notch's, which is 0 for the opponent's shots.
    void beginShot(float initialPower, CueIDAndLevel shootersCue);
    void consumeEvent(const pool::logic::PoolEvent& event, const pool::logic::Rules_i& rules) const;
    void ballEnteredPocket(const pool::logic::TableBallEvent& event) override;

    /// Shows each player the balls that they have left, once the groups are known.
    void updatePocketedBalls(const pool::logic::Rules_i& rules, int ownIndex) const;
    void clearBottomRail() const;

private:
    void playImpacts(const pool::logic::TableCollisionEvent& impacts) const;
    void showPocketed(const pool::logic::LogicalBall& ball, const pool::logic::Rules_i& rules) const;

    const MatchScene& m_scene;
    float m_initialPower = 0;
    CueIDAndLevel m_cCueIDAndLevel;
};

} // namespace quorvel
