/*
 * Feeds the two player panels of the HUD and runs the turn timers on them. Names and ids go
 * straight to the PlayerView of each side. PlayerTurn and OpponentTurn both go through takeTurn,
 * which records whose turn it is, waits out the start delay and calls startTimer. When a countdown
 * ends, the timer raises OnPlayerTurnDone or OnOpponentTurnDone.
 */
#include "game/hud/GameOverlayManager.h"
#include "game/hud/InGameHudView.h"
#include "game/hud/players/PlayerView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/DebugConfig.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelLogger.h"

#include <charconv>

namespace quorvel {
namespace {

// The whole text has to be one number that fits: "42" gives 42, while "42a", an empty text or one
// too large gives -1, as does a view without data.
std::int64_t userIdOf(const PlayerView& view) {
    if (!view.PlayerData())
        return -1;
    const std::string& text = view.PlayerData()->UserId;
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc{} && end == text.data() + text.size() ? id : -1;
}

void identify(const PlayerView& view, std::int64_t userId, int platformId) {
    view.SetUserId(std::to_string(userId));
    view.SetPlatformId(platformId);
}

} // namespace

void InGameHudView::SetPlayerName(std::string_view name) const {
    m_player.view->SetPlayerName(DebugConfig::Instance().DEMO_ENABLED ? DebugConfig::PLAYER_NAME_DEMO : name);
}

void InGameHudView::SetOpponentName(std::string_view name) const {
    m_opponent.view->SetPlayerName(DebugConfig::Instance().DEMO_ENABLED ? DebugConfig::OPPONENT_NAME_DEMO : name);
}

// Fetches no picture itself: it sets the name and passes the ids to the view. PlayerId keeps the
// number, whereas GetPlayerId parses the text in the view's data.
void InGameHudView::LoadPlayerAvatarFromUrl(std::int64_t userId, int platformId, std::string_view name) {
    SetPlayerName(name);
    PlayerId = userId;
    identify(*m_player.view, userId, platformId);
}

void InGameHudView::LoadOpponentAvatarFromUrl(std::int64_t userId, int platformId, std::string_view name) {
    SetOpponentName(name);
    OpponentId = userId;
    identify(*m_opponent.view, userId, platformId);
}

std::int64_t InGameHudView::GetPlayerId() const {
    return userIdOf(*m_player.view);
}

std::int64_t InGameHudView::GetOpoponentId() const {
    return userIdOf(*m_opponent.view);
}

// Kept in the application model and not in this view; without player data there the id is dropped.
void InGameHudView::SetOpponentCueId(std::int64_t cueId) const {
    if (const auto& player = applicationModel().PlayerData)
        player->OpponentCue = cueId;
}

void InGameHudView::OpenPlayerAvatarProfile() {
    m_gameOverlayManager->ShowPlayerProfile();
}

void InGameHudView::OpenOpponentAvatarProfile() {
    m_gameOverlayManager->ShowOpponentProfile();
}

// Turns

void InGameHudView::startTimer(const Side& side, float seconds) {
    if (ArcadeMode())
        return;
    // Sides are told apart by address, so callers must pass m_player or m_opponent itself; a copy
    // of m_player would count as the opponent.
    m_isPlayerTurn = &side == &m_player;
    QuorvelLogger::Log("InGameHudView: StartTimer: {}: seconds: {}", m_isPlayerTurn ? "Player" : "Opponent", seconds);

    CountdownPlayer& timer = side.view->GetTimer();
    const Event<>& turnDone = m_isPlayerTurn ? OnPlayerTurnDone : OnOpponentTurnDone;
    // Removes the handler of this side's previous turn. Otherwise handlers would pile up and one
    // timeout would end the turn several times.
    timer.OnTimerDone.removeAll(this);
    // Listeners must be in place before the timer starts: with none at this point the timer gets
    // no handler, and one added during the countdown hears nothing of its end.
    if (!turnDone.empty())
        timer.OnTimerDone.add(this, [&turnDone] { turnDone(); });

    side.view->SleepActive();
    (m_isPlayerTurn ? m_opponent : m_player).view->SleepPassive();
    timer.StartCountdown(seconds);
}

Task InGameHudView::PlayerTurn(bool startTimer, int startDelayMilliseconds, float seconds) {
    return takeTurn(&m_player, startTimer, startDelayMilliseconds, seconds);
}

Task InGameHudView::OpponentTurn(bool startTimer, int startDelayMilliseconds, float seconds) {
    return takeTurn(&m_opponent, startTimer, startDelayMilliseconds, seconds);
}

// The flag is named withTimer because a parameter called startTimer, as in PlayerTurn, would hide
// the method called below.
Task InGameHudView::takeTurn(Side* side, bool withTimer, int startDelayMilliseconds, float seconds) {
    // Set before the delay, so that the final effect reads the new turn even while the timer has
    // yet to start.
    m_isPlayerTurn = side == &m_player;
    if (!withTimer) {
        side->view->SleepActive();
        co_return;
    }
    co_await delay(startDelayMilliseconds);
    // The view may be gone after the delay, and startTimer uses its members.
    if (isAlive())
        startTimer(*side, seconds);
}

void InGameHudView::StopTimerPlayer() const {
    m_player.view->GetTimer().Stop();
}

void InGameHudView::StopTimerOpponent() const {
    m_opponent.view->GetTimer().Stop();
}

void InGameHudView::PauseTimerPlayer() const {
    m_player.view->GetTimer().SetPause(true);
}

void InGameHudView::PauseTimerOpponent() const {
    m_opponent.view->GetTimer().SetPause(true);
}

void InGameHudView::UnPauseTimerPlayer() const {
    m_player.view->GetTimer().SetPause(false);
}

void InGameHudView::UnPauseTimerOpponent() const {
    m_opponent.view->GetTimer().SetPause(false);
}

// Wakes this side only: the other panel and m_isPlayerTurn stay as they are.
void InGameHudView::TurnOnPlayerWithoutTimer() const {
    m_player.view->SleepActive();
}

void InGameHudView::TurnOnOpponentWithoutTimer() const {
    m_opponent.view->SleepActive();
}

void InGameHudView::DisplayTimerPlayer() const {
    m_player.view->ShowTimerDisplay();
}

void InGameHudView::DisplayTimerOpponent() const {
    m_opponent.view->ShowTimerDisplay();
}

} // namespace quorvel
