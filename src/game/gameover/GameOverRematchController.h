#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// The rematch button, its countdown and the two players' answers.
// PENDING(gameover): everything; these are only the operations that the head-up display calls.
class GameOverRematchController : public Component {
public:
    void OnRematchRequestConfirmedFromOpponent(Action<> /*startRematch*/) {}
    void HideRematchNotice() {}
};

} // namespace quorvel
