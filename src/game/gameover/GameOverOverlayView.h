#pragma once

#include "engine/scene/Component.h"
#include "game/gameover/GameOverRematchController.h"

namespace quorvel {

/// The result of a match, shown over the table.
// PENDING(gameover): everything; these are only the operations that the head-up display calls.
class GameOverOverlayView : public Component {
public:
    void Show() { setActive(true); }
    void Hide() { setActive(false); }
    void OpponentUnavailable() {}
    void PlayerUnavailable() {}
    void RematchAvailable() {}
    /// Goes home with the mediator's result, shown or not, without waiting for a win's leaderboard.
    /// Does nothing when the way home has been taken for this result, or is being taken.
    void GotoHomeNow() {}

    Ref<GameOverRematchController> rematchController() const { return component<GameOverRematchController>(); }
};

} // namespace quorvel
