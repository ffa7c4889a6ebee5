#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// The panel beside the rooms carousel that holds the player's league bracket.
// PENDING(leagues): the leaderboard in it, and the delays.
class EventsPanelHomeView : public Component {
public:
    void Show(int /*delayTime*/ = 0) { setActive(true); }
    void Hide(int /*delayTime*/ = 0) { setActive(false); }
};

} // namespace quorvel
