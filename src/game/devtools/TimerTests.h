// Small test scripts of the test scenes: a turn timer's tick, a fast-forward clock, a growing text and a music fade.
#pragma once

#include "engine/scene/Component.h"
#include "game/hud/players/CountdownPlayer.h"

namespace tindral {
class ScrollView;
class Text;
} // namespace tindral

namespace quorvel {

/// Plays a 60 s turn timer, so that its tick and tempo can be heard.
class TestCountdown : public Component {
protected:
    void onStart() override { countDown.StartCountdown(60); }
    void onUpdate() override { countDown.Update(); }

private:
    CountdownPlayer countDown;
};

/// Counts 75 s down, ten times as fast when asked, and then starts again at 119 s.
class TimerTest : public Component {
public:
    void StartTimer(float duration);
    void StopTimer() { isRunning = false; }
    void ToggleFastForward() { isFastForward = !isFastForward; }
    /// "42s", or "1m 15s" from a minute on.
    static std::string textOf(float remaining);

protected:
    void bind(Binder& scene) override;
    void onStart() override;
    void onUpdate() override;

private:
    void UpdateTimerDisplay();

    Ref<tindral::Text> timerText;
    float fastForwardMultiplier = 10;
    float timeRemaining = 0;
    bool isRunning = false;
    bool isFastForward = false;
};

/// Writes twenty lines, a hundred frames apart, keeping the newest in view.
class TestText : public Component {
protected:
    void bind(Binder& scene) override;
    void onStart() override;
    void onUpdate() override;

private:
    Ref<tindral::Text> textField;
    Ref<tindral::ScrollView> scrollRect;
    int count = 0;
    int iteration = 0;
    int max = 20;
    bool cangrow = true;
};

/// Plays the menu music and fades it out ten seconds later.
class TestAudio : public Component {
protected:
    void onStart() override { startRoutine(play()); }

private:
    Routine play();
};

/// Opens the rank-up dialog when the R key is let go.
class TestRankup : public Component {
protected:
    void onUpdate() override;

private:
    bool m_held = false;
};

} // namespace quorvel
