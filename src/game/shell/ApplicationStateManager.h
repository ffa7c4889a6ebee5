#pragma once

#include "base/Instances.h"

namespace quorvel {

/// Says which long animation or offer holds the screen, so that the others can wait for it.
class ApplicationStateManager {
public:
    enum class ApplicationState {
        None,
        IsCardLevellingUp,
        IsCardRankingUp,
        IsPlayerLevellingUp,
        IsOneTimeOfferOn,
        IsInterstitialOn,
        IsRoomAnimatingProgress,
    };

    static ApplicationStateManager& Instance() { return instanceOf<ApplicationStateManager>(); }

    ApplicationState GetApplicationState() const { return m_state; }
    void SetApplicationState(ApplicationState state) { m_state = state; }

private:
    ApplicationState m_state = ApplicationState::None;
};

} // namespace quorvel
