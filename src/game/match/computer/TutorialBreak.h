#pragma once

#include "game/match/controller/MatchScene.h"
#include "simulation/rules/TableUpdate.h"

namespace quorvel {

/// Leads a new player through their first break: turn the cue onto the rack, then pull the notch.
class TutorialBreak {
public:
    /// The aim, in the cue's degrees, at which a full-power break of `rack` goes well.
    static constexpr float lockedAngle = 268.066F;

    explicit TutorialBreak(const MatchScene& scene) : m_scene(scene) {}

    static pool::logic::TableUpdate rack();

    void begin();
    bool isRunning() const { return m_step != Step::Over; }
    /// Once a frame while it runs.
    void update();
    /// Takes every aid off the screen.
    void end();

private:
    enum class Step { Aiming, GoodJob, Power, Over };

    void lockAim();
    void showAimingAids(bool shown) const;
    void showPowerAids(bool shown) const;

    const MatchScene& m_scene;
    Step m_step = Step::Over;
    double m_goodJobEnd = 0;
};

} // namespace quorvel
