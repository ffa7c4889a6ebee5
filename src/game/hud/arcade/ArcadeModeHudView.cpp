/*
 * Shows the arcade's countdown, score, rack number and pocketed balls. Show resets the panel
 * before it starts the timer, and from then on each update advances the countdown and redraws the
 * time. The rail itself comes from BallRail.
 */
#include "game/hud/arcade/ArcadeModeHudView.h"

#include "base/Clock.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/model/tools/QuorvelTools.h"

#include <fmt/core.h>

namespace quorvel {
namespace {
// A lower limit for the speed set in the scene, so that a zero there cannot leave a ball standing
// at the entrance.
constexpr float slowestRoll = 230;
constexpr std::int64_t urgentSeconds = 20;
} // namespace

REGISTER_COMPONENT(ArcadeModeHudView);

void ArcadeModeHudView::bind(Binder& scene) {
    BallRail::bind(scene);
    scene.field("m_timerInfo", m_timerInfo);
    scene.field("m_scoreInfo", m_scoreInfo);
    scene.field("m_rackInfo", m_rackInfo);
    scene.field("m_rackBacground", m_rackBacground);
    scene.field("m_entrance", m_entrance);
    scene.field("m_speed", m_speed);
    scene.field("m_rollBall", m_rollBall);
}

void ArcadeModeHudView::Show() {
    Reset();
    StartTimer();
    setActive(true);
}

void ArcadeModeHudView::Hide() {
    setActive(false);
    // Stopped before the reset, as an update with a live timer would write the time back into the
    // cleared label.
    StopTimer();
    Reset();
}

void ArcadeModeHudView::Reset() {
    m_timerInfo->setText("");
    m_rackBacground->setActive(false);
    SetRack(1);
    SetScore(0);
    ClearRack();
}

void ArcadeModeHudView::SetScore(std::int64_t value) {
    m_score = value;
    m_scoreInfo->setText(QuorvelTools::AddCommaSeparator(static_cast<double>(m_score)));
}

void ArcadeModeHudView::IncrementScore(std::int64_t value) {
    SetScore(m_score + value);
}

void ArcadeModeHudView::SetRack(int value) const {
    m_rackInfo->setText(fmt::format("{} {}", Localization::translate("HUD_RACK"), value));
}

void ArcadeModeHudView::StartTimer() {
    // A set Duration wins over EndTime. An end that has already passed counts as 0 and not as a
    // negative length.
    ReconfigureTimer(Duration != 0 ? Duration : std::max<std::int64_t>(EndTime - Clock::utcMillis(), 0));
}

void ArcadeModeHudView::ReconfigureTimer(std::int64_t durationMilliseconds) {
    // Parts of a second are cut off: 90500 milliseconds count down from 90 seconds.
    const std::int64_t wholeSeconds = durationMilliseconds / 1000;
    Duration = durationMilliseconds;
    m_countDownTimer.emplace().StartCountdown(static_cast<float>(wholeSeconds));
    // Updates and draws at once, so that the label does not wait for the next frame.
    m_countDownTimer->Update();
    SetTime();
}

std::int64_t ArcadeModeHudView::GetRemainingTime() const {
    return m_countDownTimer ? static_cast<std::int64_t>(m_countDownTimer->RemainingTime * 1000) : 0;
}

void ArcadeModeHudView::onUpdate() {
    if (!m_countDownTimer)
        return;
    m_countDownTimer->Update();
    SetTime();
}

void ArcadeModeHudView::SetTime() const {
    // With 75500 milliseconds left this gives 75 seconds, shown as 01:15. The urgent look covers
    // 19 down to 1 and ends at 0.
    const std::int64_t seconds = std::max<std::int64_t>(GetRemainingTime(), 0) / 1000;
    m_timerInfo->setText(fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
    object()->set("urgent", seconds > 0 && seconds < urgentSeconds);
}

void ArcadeModeHudView::AddBallToRail(int ballValue) {
    // Reset hides the background, so it first appears with a ball.
    m_rackBacground->setActive(true);
    if (m_rollBall)
        rollBallIn(ballValue, m_entrance->localPosition(), std::max(m_speed, slowestRoll));
    else
        placeBall(ballValue);
}

} // namespace quorvel
