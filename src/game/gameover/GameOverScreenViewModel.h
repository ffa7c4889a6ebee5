#pragma once

#include "base/Action.h"
#include "game/model/ModelManager.h"

namespace quorvel {

/// The model of the full-screen result.
// PENDING(gameover): everything; these are only the operations that the head-up display calls.
class GameOverScreenViewModel : public ApplicationModelBase_i {
public:
    void SetResults(bool /*playerOneWin*/, bool /*returnToGameOnRematch*/, int /*rematchTime*/,
                    Action<> /*continueCallback*/, Action<> /*rematchCallback*/) {}
    void EnableRematch(bool /*value*/) {}
};

} // namespace quorvel
