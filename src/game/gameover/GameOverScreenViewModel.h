#pragma once

#include "base/Action.h"
#include "base/Event.h"
#include "game/model/ModelManager.h"
#include "game/model/signals/Signals.h"

#include <memory>

namespace quorvel {

struct vOPlayerData;
struct vORoomData;

/// The result of a match for the full-screen result, and its continue and rematch callbacks.
///
/// Its registry name is the mediator's, which registers first; callers reach it through `current`.
class GameOverScreenViewModel : public ApplicationModelBase_i, public Tracked {
public:
    /// The one that the screen shows, made on first use.
    static const std::shared_ptr<GameOverScreenViewModel>& current();

    void Initialize();
    void Unsubscribe();
    void SetResults(bool didWinPlayerOneWin, bool returnToGame, int rematchTime, Action<> continueCallback,
                    Action<> rematchCallback);
    void ClickedContinue() const;
    void ClickedRematch() const { ExecuteRematchCallback(); }
    void ExecuteRematchCallback() const;
    void ExecuteContinueCallback() const;
    void EnableRematch(bool value) { EnableRematchButton(value); }
    void ClearCallbacks();
    const std::shared_ptr<vOPlayerData>& GetPlayerOneData() const { return m_playerOne; }
    const std::shared_ptr<vOPlayerData>& GetPlayerTwoData() const { return m_playerTwo; }

    Event<> Initialized;
    Event<> OpenScreen;
    Event<bool> EnableRematchButton;
    Event<bool, bool> ReceivedGameResults;
    Action<> RematchCallback;
    Action<> ContinueCallback;
    std::shared_ptr<vORoomData> RoomData;
    int RematchTime = 10;
    bool DidWin = false;
    bool m_returnToGameFlag = false;

private:
    void OnReceiveLocalSignal(const LocalSignal&) {}

    std::shared_ptr<vOPlayerData> m_playerOne;
    std::shared_ptr<vOPlayerData> m_playerTwo;
};

} // namespace quorvel
