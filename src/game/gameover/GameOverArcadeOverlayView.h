#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// The arcade's menu, before and after a game.
// PENDING(gameover): everything; these are only the operations that the head-up display calls.
class GameOverArcadeOverlayView : public Component {
public:
    void Show() { setActive(true); }
    void Hide() { setActive(false); }

    Action<> PlayAgainCallback;
    Action<> GotoHomeCallback;
};

} // namespace quorvel
