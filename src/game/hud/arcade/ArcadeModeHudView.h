#pragma once

#include "game/hud/rails/BallRail.h"
#include "game/ui/progress/Countdown.h"

#include <cstdint>
#include <optional>

namespace tindral {
class Text;
}

namespace quorvel {

/// The arcade's time, score, rack number and rail of pocketed balls. The rules keep the real clock and correct this
/// one.
class ArcadeModeHudView : public BallRail {
public:
    /// Both go back to the first rack and no score.
    void Show();
    void Hide();

    void SetScore(std::int64_t value);
    void IncrementScore(std::int64_t value);
    void SetRack(int value) const;

    void StartTimer();
    void ReconfigureTimer(std::int64_t durationMilliseconds);
    void StopTimer() { m_countDownTimer.reset(); }
    /// In milliseconds.
    std::int64_t GetRemainingTime() const;

    void AddBallToRail(int ballValue);
    void ClearRack() { clearBalls(); }

    /// In milliseconds. Without a duration the countdown runs until `EndTime`, which counts from 1970.
    std::int64_t Duration = 0;
    std::int64_t EndTime = 0;

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    void Reset();
    void SetTime() const;

    Ref<Text> m_timerInfo;
    Ref<Text> m_scoreInfo;
    Ref<Text> m_rackInfo;
    Ref<SceneObject> m_rackBacground;
    Ref<SceneObject> m_entrance;
    float m_speed = 0;
    bool m_rollBall = true;

    std::int64_t m_score = 0;
    std::optional<Countdown> m_countDownTimer;
};

} // namespace quorvel
