#pragma once

#include "game/model/signals/Signals.h"

namespace quorvel {

// What the ways out of a match have in common.

/// Switches the game scene off and the application scene on, loading the latter if it is gone.
void returnToApplicationScene();

/// What the post-match flow reads from `GameOverDataFlag` and `FromGameOverToHomeScreen`.
vOLocalPayload matchResultPayload(bool playerWon);

} // namespace quorvel
