/*
 * Gives a match one place from which to show and hide its result, arcade result, tutorial, cue
 * list and profile overlays. Callers ask for an overlay, and the manager closes the cue list and
 * the profile when a result or the tutorial takes over. Only the ordinary result takes a delay,
 * and its task is the one piece of state kept here besides the references to the overlays.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/model/signals/Signals.h"

namespace quorvel {

class FTUEInGameOverlayView;
class GameCueListOverlayView;
class GameOverArcadeOverlayView;
class GameOverOverlayView;
class GamePlayerProfileOverlayView;

/// Owns the overlays of a match, and decides which of them may show together.
class GameOverlayManager : public Component {
public:
    void ShowGameOver(int delayMilliseconds);
    /// Also calls off a result that is still to be shown.
    void HideGameOver();
    void ShowGameOverArcade(Action<> playAgainCallback, Action<> gotoHomeCallback);
    void HideGameOverArcade() const;
    void ShowFTUE() const;
    void ShowCueListSelection() const;
    void HideCueListSelection() const;
    void ShowPlayerProfile() const { showProfile(true); }
    void ShowOpponentProfile() const { showProfile(false); }
    void HidePlayerProfile() const;

    // The opponent's profile uses this same view.
    Ref<GamePlayerProfileOverlayView> GetPlayerProfile() const { return m_gamePlayerProfileOverlayView; }
    Ref<GameOverOverlayView> GetGameOverOverlay() const { return m_gameOverOverlayView; }
    Ref<FTUEInGameOverlayView> GetFtueOverlay() const { return m_ftueOverlayView; }

protected:
    void bind(Binder& scene) override;
    void onStart() override;
    void onDisable() override;

private:
    void OnReceiveLocalSignal(const LocalSignal& signal);
    void showProfile(bool ownPlayer) const;
    void hidePanels() const;

    Ref<GameOverOverlayView> m_gameOverOverlayView;
    Ref<GameCueListOverlayView> m_gameCueListOverlayView;
    Ref<GamePlayerProfileOverlayView> m_gamePlayerProfileOverlayView;
    Ref<FTUEInGameOverlayView> m_ftueOverlayView;
    Ref<GameOverArcadeOverlayView> m_gameOverArcadeView;

    // Holds at most one pending result.
    Task m_delayedResult;
};

} // namespace quorvel
