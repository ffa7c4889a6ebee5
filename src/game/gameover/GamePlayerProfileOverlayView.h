#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// The profile of either player of a match.
// PENDING(gameover): everything; these are only the operations that the head-up display calls.
class GamePlayerProfileOverlayView : public Component {
public:
    void Show() { setActive(true); }
    void Hide() { setActive(false); }

    bool m_isPlayerOne = true;
};

} // namespace quorvel
