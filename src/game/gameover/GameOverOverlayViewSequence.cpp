// The pot paid out: it counts down to the house fee while coins fly to the winner, whose winnings count up.
#include "base/Clock.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Particles.h"
#include "engine/ui/Text.h"
#include "game/gameover/AvatarGameOverViewModel.h"
#include "game/gameover/GameOverMediator.h"
#include "game/gameover/GameOverOverlayView.h"
#include "game/gameover/GameOverPrizePotView.h"
#include "game/gameover/effects/ManualPaticleSourceToTarget.h"
#include "game/gameover/effects/TextCounterAnimation.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/rooms/model/RoomManager.h"

#include <algorithm>

namespace quorvel {
namespace {

// Counts and flights are in seconds, while the names ending in Ms are in milliseconds.
constexpr float potCountSeconds = 1.25F;
constexpr float winningsCountSeconds = 1.2F;
constexpr float houseFeeCountSeconds = 1.0F;
constexpr float houseFeeMoneySeconds = 1.6F;
constexpr float coinFlightSeconds = 12;
constexpr int coinGapMs = 22;
constexpr float houseFeeFlightSeconds = 8;
constexpr int houseFeeGapMs = 18;
constexpr double hidePotAfterMs = 500;
constexpr double houseFeeDelayMs = 1000;
constexpr int particlesPerCoin = 3;

// Tolerates a missing particle system, so emitAt can switch all three without checks of its own.
void setEmitting(const Ref<Particles>& particles, bool emitting) {
    if (particles)
        particles->setEmitting(emitting);
}

} // namespace

// Player one's panel is the winner's when DidWin is set, otherwise player two's.
Ref<AvatarGameOverViewModel> GameOverOverlayView::winnerPanel() const {
    return m_mediator->DidWin ? m_player1GameoverView : m_player2GameoverView;
}

// Only arms the count; onUpdate does the work frame by frame. A call during a running count
// replaces it and starts again from zero elapsed time.
void GameOverOverlayView::startPotCount(float from, float to, float seconds) {
    m_elapsedTime = 0;
    m_prizeStartValue = from;
    m_prizeTargetValue = to;
    m_duration = seconds;
    m_startPrizePotAnimation = true;
}

void GameOverOverlayView::onUpdate() {
    if (!m_startPrizePotAnimation)
        return;
    m_elapsedTime += Clock::deltaTime();
    // A duration of zero or less gives a full share, which avoids the division and jumps straight
    // to the target.
    const float share = m_duration > 0 ? std::clamp(m_elapsedTime / m_duration, 0.0F, 1.0F) : 1.0F;
    // From 2000 to 200 over 1.25 seconds, at 0.625 seconds the share is 0.5 and the figure 1100.
    const int value = truncatedToInt(m_prizeStartValue + (m_prizeTargetValue - m_prizeStartValue) * share);
    // Values below 1 are written as empty text, so a pot that counts down to a zero rake ends
    // blank and not as "0".
    if (m_prizePotInfo)
        m_prizePotInfo->setText(value < 1 ? std::string() : QuorvelTools::FormatNumberWithSuffix(value));
    // Checked after the text is written, so the last frame still shows the exact target, the share
    // being clamped to 1.
    if (m_elapsedTime >= m_duration)
        m_startPrizePotAnimation = false;
}

// Entered when the pot's intro has finished, through OnPrizeAnimationShowDone. It clears the pot's
// text, starts the count and, under a wager, sends the coins; their events then carry the sequence
// on.
void GameOverOverlayView::GameOverAnimationSequence3() {
    m_player1GameoverView->SetAvatarRewardText();
    m_player2GameoverView->SetAvatarRewardText();
    if (m_prizePotInfo)
        m_prizePotInfo->setText("");

    const bool wager = underWager();
    // The mediator's figure is doubled to get the whole pot. With 1000 and a rake of 200, the pot
    // counts from 2000 down to 200, and the winner's panel later counts from 0 up to 1800.
    const auto pot = static_cast<float>(2 * m_mediator->GetPrizePot());
    const auto rake = static_cast<float>(m_mediator->RakeAmount);
    // Without a wager it counts from 0 to 0, which keeps the pot's text empty.
    startPotCount(wager ? pot : 0, wager ? rake : 0, potCountSeconds);
    QuorvelLogger::Log("rakeAmount: {}", m_mediator->RakeAmount);
    StartAnimationAndAudio();

    // Both handlers are in place before Show launches coins, so the first landing is not missed.
    // It matters because that landing starts the winnings count.
    m_manualParticles->AnimationDone.addUnique(this, &GameOverOverlayView::AnimationSequenceDone);
    m_manualParticles->AnimationSngleUnitDone.addUnique(this, &GameOverOverlayView::SingleUnitDone);
    if (wager) {
        QuorvelLogger::Log("Show Particles");
        m_manualParticles->setActive(true);
        // The last argument is false for coins going to the winner; the house fee sequence passes
        // true to send them back.
        m_manualParticles->Show(m_mediator->DidWin, coinFlightSeconds, coinGapMs, false);
    } else {
        const RoomManager& rooms = RoomManager::getRoomManager();
        QuorvelLogger::Log("Do not show particles: {} {}", rooms.getCurrentRoomID(), rooms.getCurrentWager());
        m_manualParticles->setActive(false);
    }
}

// Sparks where a coin lands: on a player's panel, or on the pot for the house fee.
void GameOverOverlayView::emitAt(bool player, bool pot) const {
    // With pot set, the player argument has no effect. Otherwise it picks the side that sparks,
    // and the other side's emission, particles and glint are switched off.
    setActiveIfPresent(m_particleContainer, true);
    if (pot) {
        setActiveIfPresent(m_player2ParticleContainer, false);
        setActiveIfPresent(m_player2GlintContainer, false);
        // Stopped here and triggered again further down, so each landing coin asks for a new
        // glint.
        if (m_prizePotGlint)
            m_prizePotGlint->stop();
        setEmitting(m_player1Particle, false);
        setEmitting(m_player2Particle, false);
        // Emission and the container are both switched on before the burst is requested.
        setEmitting(m_prizePotParticle, true);
        setActiveIfPresent(m_prizePotParticleContainer, true);
        if (m_prizePotParticle)
            m_prizePotParticle->emitNow(particlesPerCoin);
        setActiveIfPresent(m_prizePotGlintContainer, true);
        if (m_prizePotGlint)
            m_prizePotGlint->setTrigger("glinton");
        return;
    }
    setActiveIfPresent(m_prizePotParticleContainer, false);
    setActiveIfPresent(m_prizePotGlintContainer, false);
    setEmitting(m_prizePotParticle, false);
    const auto& glint = player ? m_player1Glint : m_player2Glint;
    const auto& particles = player ? m_player1Particle : m_player2Particle;
    if (glint)
        glint->stop();
    setEmitting(particles, true);
    setEmitting(player ? m_player2Particle : m_player1Particle, false);
    setActiveIfPresent(player ? m_player1ParticleContainer : m_player2ParticleContainer, true);
    if (particles)
        particles->emitNow(particlesPerCoin);
    setActiveIfPresent(player ? m_player1GlintContainer : m_player2GlintContainer, true);
    if (glint)
        glint->setTrigger("glinton");
    setActiveIfPresent(player ? m_player2ParticleContainer : m_player1ParticleContainer, false);
    setActiveIfPresent(player ? m_player2GlintContainer : m_player1GlintContainer, false);
}

void GameOverOverlayView::SingleUnitDone(bool playerWin) {
    QuorvelLogger::Log("Single unit done");
    // The exchange returns the old flag, so only the first landing starts the count of the
    // winnings; while the flag stays set, later coins only add sparks.
    if (!std::exchange(m_normalCoinAnimationStart, true)) {
        const auto pot = static_cast<float>(2 * m_mediator->GetPrizePot());
        winnerPanel()->UpdatePlayerMonies(0, pot - static_cast<float>(m_mediator->RakeAmount), winningsCountSeconds,
                                          "K");
    }
    emitAt(playerWin, false);
}

void GameOverOverlayView::unsubscribeCoins() {
    m_manualParticles->AnimationDone.remove(this, &GameOverOverlayView::AnimationSequenceDone);
    m_manualParticles->AnimationSngleUnitDone.remove(this, &GameOverOverlayView::SingleUnitDone);
}

// Taking the token by value keeps the Cancellation object alive through the wait, even if the view
// drops or replaces its own. A null token ends the wait at once, as a cancelled one does. Callers
// learn the outcome by checking their copy of the token afterwards.
Task GameOverOverlayView::waitUnlessCancelled(double milliseconds, CancelToken token) {
    const double end = Clock::time() + milliseconds / 1000;
    // The lambda's references stay valid because the parameters and locals live in the coroutine
    // frame until the wait ends.
    co_await until([&] { return !token || token->cancelled || Clock::time() >= end; });
}

Task GameOverOverlayView::AnimationSequenceDone() {
    // Comes before the early return and the wait, because the house fee sequence uses the same two
    // events with other handlers.
    unsubscribeCoins();
    if (!m_prizePotAnimations)
        co_return;
    // The figure left in the pot is now the rake, so the title changes to match; without a rake it
    // stays as it was.
    if (m_mediator->RakeAmount > 0 && m_prizePotTitleInfo)
        m_prizePotTitleInfo->setText(MessagesConfig::MSG_PRICES_HOUSEFEE());
    const CancelToken token = m_cancellationTokenSource;
    co_await waitUnlessCancelled(hidePotAfterMs, token);
    // Cancelling shortens the wait but does not skip the rest: the pot is hidden either way.
    if (!token || token->cancelled)
        QuorvelLogger::Log("Delay was cancelled");
    if (m_prizePotAnimations)
        m_prizePotAnimations->HidePrizePot();
}

// Nothing in the running sequence starts this: coins would fly back to the pot after it is hidden.
Task GameOverOverlayView::GameOverAnimationSequence4HouseFee() {
    const CancelToken token = m_cancellationTokenSource;
    co_await waitUnlessCancelled(houseFeeDelayMs, token);
    if (!token || token->cancelled)
        QuorvelLogger::Log("Delay was cancelled");
    if (m_prizePotInfo)
        m_prizePotInfo->setText("");
    const auto pot = static_cast<float>(2 * m_mediator->GetPrizePot());
    // The winner's figure drops by the fee: with a pot of 2000 and a rake of 200 it counts from
    // 2000 to 1800.
    if (const auto winner = winnerPanel())
        winner->UpdatePlayerMonies(pot, pot - static_cast<float>(m_mediator->RakeAmount), houseFeeMoneySeconds, "K");
    m_player1GameoverView->SetAvatarRewardText();
    m_player2GameoverView->SetAvatarRewardText();
    m_reversed = true;
    m_manualParticles->AnimationDone.addUnique(this, &GameOverOverlayView::AnimationSequenceDoneForRake);
    m_manualParticles->AnimationSngleUnitDone.addUnique(this, &GameOverOverlayView::SingleUnitDoneHouseFee);
    m_manualParticles->Show(m_mediator->DidWin, houseFeeFlightSeconds, houseFeeGapMs, true);
}

// The side is ignored because these coins land on the pot. The first one starts its count from 0
// up to the rake.
void GameOverOverlayView::SingleUnitDoneHouseFee(bool /*playerWin*/) {
    QuorvelLogger::Log("Single unit done House Fee");
    if (!std::exchange(m_houseFeeCoinAnimationStart, true))
        startPotCount(0, static_cast<float>(m_mediator->RakeAmount), houseFeeCountSeconds);
    emitAt(false, true);
}

// Mirrors AnimationSequenceDone for the returning coins: handlers off first, then a wait that
// cancelling shortens, then the pot is hidden.
Task GameOverOverlayView::AnimationSequenceDoneForRake() {
    m_manualParticles->AnimationDone.remove(this, &GameOverOverlayView::AnimationSequenceDoneForRake);
    m_manualParticles->AnimationSngleUnitDone.remove(this, &GameOverOverlayView::SingleUnitDoneHouseFee);
    const CancelToken token = m_cancellationTokenSource;
    co_await waitUnlessCancelled(houseFeeDelayMs, token);
    if (!token || token->cancelled)
        QuorvelLogger::Log("Delay was cancelled");
    if (m_prizePotAnimations)
        m_prizePotAnimations->HidePrizePot();
}

} // namespace quorvel
