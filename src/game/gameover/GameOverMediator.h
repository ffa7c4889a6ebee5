#pragma once

#include "base/Action.h"
#include "base/Event.h"
#include "game/model/ModelManager.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/signals/Signals.h"

#include <cstdint>
#include <memory>

namespace quorvel {

struct vOPlayerData;
struct vORoomData;

/// The result of the last match and its rematch offer, kept for the whole run for the result overlay.
class GameOverMediator : public ApplicationModelBase_i, public UserProfileCallback_i, public Tracked {
public:
    GameOverMediator() = default;

    /// The one of this run, made at first use.
    static GameOverMediator& current();
    static std::shared_ptr<GameOverMediator> shared();

    void Initialize();
    void Unsubscribe();

    /// Stores one result. Without a rematch time, or without the chips for the fee, `reject` runs at once.
    void SetResults(bool didWinPlayerOne, int rematchTime, Action<> accept, Action<> reject, std::int64_t rakeAmount);
    void SetFTUEResults(bool, int, Action<>, Action<>, std::int64_t) {}
    bool CanRematchWithGold() const;
    /// The entry fee of the room: the pot is twice as much.
    int GetPrizePot() const;
    void FillPlayersData();
    const std::shared_ptr<vOPlayerData>& GetPlayerOneData() const { return m_playerOne; }
    const std::shared_ptr<vOPlayerData>& GetPlayerTwoData() const { return m_playerTwo; }

    void EnableRematch(bool value);
    void ExecuteRematchCallback() const;
    void ClickedRematch() const { ExecuteRematchCallback(); }
    void ExecuteRejectCallback() const;
    void ExecuteContinueCallback() const;
    void ClickedContinue() const;
    void ExecutePlayerCallbacks() const;
    void ExecuteOpponentCallbacks() const;
    void ShowRematchInPlayer(int rematchTime, Action<> accept, Action<> reject);
    void ShowRematchInOpponent(int rematchTime, Action<> accept, Action<> reject);
    void ClearCallbacks();

    void userProfile(const UserProfilePtr&) override {}

    Event<> Initialized;
    Event<> OpenScreen;
    Event<bool> EnableRematchButton;
    Event<bool> StartRematchTimer;
    Event<bool, bool> ReceivedGameResults;
    Event<> ShowRematchPlayer;
    Event<> ShowRematchOpponent;

    Action<> AcceptRematchCallback;
    Action<> RejectRematchCallback;
    Action<> AcceptRematchCallbackPlayer;
    Action<> RejectRematchCallbackPlayer;
    Action<> AcceptRematchCallbackOpponent;
    Action<> RejectRematchCallbackOpponent;

    std::shared_ptr<vORoomData> RoomData;
    int RematchTime = 10;
    bool DidWin = false;
    bool ReturnToGame = false;
    std::int64_t RakeAmount = 0;
    bool HasRematch = false;
    /// Counts the results of the run, so that each is acted on once.
    int ResultCount = 0;

private:
    void OnReceiveLocalSignal(const LocalSignal&) {}

    std::shared_ptr<vOPlayerData> m_playerOne;
    std::shared_ptr<vOPlayerData> m_playerTwo;
    bool m_initialized = false;
};

} // namespace quorvel
