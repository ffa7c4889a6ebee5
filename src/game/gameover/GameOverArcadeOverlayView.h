#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// The arcade's menu, before and after a game: play again, or go home.
class GameOverArcadeOverlayView : public Component {
public:
    void Initialize();
    void Show();
    void Hide() { setActive(false); }
    void ClickedPlayArcadeAgain();
    void ClickedGoToHome();

    Action<> PlayAgainCallback;
    Action<> GotoHomeCallback;

protected:
    void bind(Binder& scene) override;
    void onEnable() override { Initialize(); }

private:
    /// Announces the end of the arcade to the home screen, a frame after the match controller has left.
    Task GotoHome();

    bool m_didInitialized = false;
};

} // namespace quorvel
