/*
 * Runs a countdown from clock readings instead of summed frame times, so uneven frames do not make
 * it drift. `Update` derives the elapsed share, lets `tick` start or speed up the looping sound,
 * and raises `OnTimerDone` once at the end. `m_tempo` records whether this countdown owns the
 * sound.
 */
#include "game/hud/players/CountdownPlayer.h"

#include "base/Clock.h"
#include "game/ui/sound/AudioManager.h"

#include <algorithm>
#include <array>

namespace quorvel {
namespace {

constexpr std::string_view tickSound = "sfx_ticktock";

struct TickStage {
    float fromShare;
    float tempo;
};
constexpr std::array<TickStage, 5> tickStages{{{0.75F, 1}, {0.81F, 1.1F}, {0.86F, 1.2F}, {0.91F, 1.3F}, {0.96F, 1.4F}}};

/// 0 before the ticking begins.
float tempoAt(float shareElapsed) {
    // The stages ascend, so the last one reached wins: a share of 0.87 passes 0.75, 0.81 and 0.86
    // and gives 1.2.
    float tempo = 0;
    for (const TickStage& stage : tickStages)
        if (shareElapsed >= stage.fromShare)
            tempo = stage.tempo;
    return tempo;
}

} // namespace

void CountdownPlayer::StartCountdown(float seconds) {
    if (m_isCountingDown)
        return;
    Reset();
    m_remainingTime = m_countdownTime = seconds;
    m_isCountingDown = true;
}

void CountdownPlayer::Update() {
    if (!m_isCountingDown || m_pause)
        return;

    m_elapsedTime = static_cast<float>(Clock::time() - m_startTime);
    m_remainingTime = std::max(m_countdownTime - m_elapsedTime, 0.0F);
    if (m_remainingTime > 0) {
        m_shareElapsed = m_elapsedTime / m_countdownTime;
        tick();
        return;
    }

    // `Stop` clears the share, so the final 1 has to be set after it. The countdown has already
    // ended when the event is raised, so a handler can start the next one.
    Stop();
    m_countdownTime = 0;
    m_shareElapsed = 1;
    OnTimerDone();
}

void CountdownPlayer::Stop() {
    m_isCountingDown = false;
    Reset();
}

void CountdownPlayer::Reset() {
    m_elapsedTime = 0;
    m_shareElapsed = 0;
    m_startTime = Clock::time();
    StopTimerSound();
}

void CountdownPlayer::SetPause(bool pause) {
    // Moves the start forward by the length of the pause: with 12 s elapsed and a resume at clock
    // time 100, the start becomes 88.
    if (m_pause && !pause)
        m_startTime = Clock::time() - m_elapsedTime;
    m_pause = pause;

    if (m_tempo == 0)
        return;
    if (pause)
        AudioManager::Instance().Pause(tickSound);
    else
        AudioManager::Instance().Resume(tickSound);
}

void CountdownPlayer::tick() {
    const float tempo = tempoAt(m_shareElapsed);
    // Acts only when the tempo rises, so the sound is not restarted on every frame.
    if (tempo <= m_tempo)
        return;
    AudioManager& audio = AudioManager::Instance();
    if (m_tempo == 0)
        audio.PlaySfx(tickSound, true);
    audio.SetTempo(tickSound, tempo);
    m_tempo = tempo;
}

void CountdownPlayer::StopTimerSound() {
    // Both players' countdowns share the clip, so only the one that is ticking may silence it.
    if (m_tempo == 0)
        return;
    m_tempo = 0;
    AudioManager::Instance().Stop(tickSound);
    AudioManager::Instance().ResetTempo(tickSound);
}

} // namespace quorvel
