/*
 * Drives most of its small tests from the frame update: a clock that counts down and reloads, a
 * text that gains lines, and a key whose release opens a dialog. The music test runs as a routine
 * instead, which waits between its two steps. Each component keeps its own state.
 */
#include "game/devtools/TimerTests.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/shell/AudioManager.h"
#include "game/ui/dialogs/DialogManager.h"

#include <fmt/format.h>

#include <cmath>

namespace quorvel {

REGISTER_COMPONENT(TestCountdown);
REGISTER_COMPONENT(TimerTest);
REGISTER_COMPONENT(TestText);
REGISTER_COMPONENT(TestAudio);
REGISTER_COMPONENT(TestRankup);

namespace {

constexpr float firstRun = 75;
constexpr float laterRuns = 119;
constexpr int framesPerLine = 100;
constexpr std::string_view menuMusic = "bgm_background1";

} // namespace

void TimerTest::bind(Binder& scene) {
    scene.field("timerText", timerText);
    scene.field("fastForwardMultiplier", fastForwardMultiplier);
    scene.handler("StartTimer", &TimerTest::StartTimer);
    scene.handler("StopTimer", &TimerTest::StopTimer);
    scene.handler("ToggleFastForward", &TimerTest::ToggleFastForward);
}

void TimerTest::onStart() {
    timeRemaining = firstRun;
    isRunning = true;
    UpdateTimerDisplay();
}

void TimerTest::StartTimer(float duration) {
    timeRemaining = duration;
    isRunning = true;
    UpdateTimerDisplay();
}

// The reload comes in the frame after the time has run out, not in the same one. Fast forward
// scales the step: a frame of 0.02 s takes off 0.2 s at a factor of 10.
void TimerTest::onUpdate() {
    if (!isRunning)
        return;
    if (timeRemaining > 0)
        timeRemaining -= tindral::Clock::deltaTime() * (isFastForward ? fastForwardMultiplier : 1);
    else
        timeRemaining = laterRuns;
    UpdateTimerDisplay();
}

// Rounds down, so 59.9 gives "59s", while 75 gives 75 / 60 = 1 and 75 % 60 = 15, "1m 15s".
std::string TimerTest::textOf(float remaining) {
    const int seconds = static_cast<int>(std::floor(remaining));
    return seconds < 60 ? fmt::format("{}s", seconds) : fmt::format("{}m {}s", seconds / 60, seconds % 60);
}

void TimerTest::UpdateTimerDisplay() {
    timerText->setText(textOf(timeRemaining));
}

void TestText::bind(Binder& scene) {
    scene.field("textField", textField);
    scene.field("scrollRect", scrollRect);
}

void TestText::onStart() {
    textField->setText("");
}

void TestText::onUpdate() {
    if (!cangrow)
        return;
    // The count is raised after the test, so the first line comes in the very first frame and the
    // next ones 100 and 200 frames later.
    if (count++ % framesPerLine != 0)
        return;
    ++iteration;
    textField->setText(textField->text() + fmt::format("Added text {}\n", iteration));
    scrollRect->setVerticalPosition(0);
    if (iteration >= max)
        cangrow = false;
}

Routine TestAudio::play() {
    AudioManager::Instance().PlayBgm(menuMusic, true);
    co_await delay(10000);
    tindral::Log::info("Stop the audio with fade");
    AudioManager::Instance().StopWithFade(menuMusic, 0.5F);
}

void TestRankup::onUpdate() {
    const bool held = tindral::Input::isKeyHeld("R");
    // The exchange has to stand first: it stores the key's state in each frame, and && would skip
    // it while the key is down if !held came before it.
    if (std::exchange(m_held, held) && !held)
        DialogManager::GetInstance()->OpenDialog(DialogId::RankupAnimationDialogV2);
}

} // namespace quorvel
