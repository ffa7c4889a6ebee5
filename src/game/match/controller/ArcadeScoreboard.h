#pragma once

#include "game/match/controller/MatchScene.h"
#include "simulation/rules/ArcadeCallbacks.h"

namespace quorvel {

/// Gives the arcade's rules their clock, and shows what they report on the display.
class ArcadeScoreboard final : public pool::logic::HalbrinRulesCallback_i, public pool::logic::GetGlobalTimeCallback_i {
public:
    explicit ArcadeScoreboard(const MatchScene& scene) : m_scene(scene) {}

    void showTimeLeft();

    std::int64_t getTimer() override;
    void foul() override { showTimeLeft(); }
    void rackChanged(int rack) override;
    void scoreChanged(int score) override;
    void timeLeftChanged(std::int64_t timeLeft) override;
    void awardScore(int, int, pool::logic::Point2D) override {}
    void bonusMultiplierChanged(int) override {}

private:
    const MatchScene& m_scene;
};

} // namespace quorvel
