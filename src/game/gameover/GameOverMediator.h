#pragma once

#include "base/Action.h"
#include "base/Instances.h"

#include <cstdint>

namespace quorvel {

/// The result of the last match.
// PENDING(gameover): everything; `current` is to be the one that the popup manager holds.
class GameOverMediator {
public:
    static GameOverMediator& current() { return instanceOf<GameOverMediator>(); }

    void SetResults(bool /*didWinPlayerOne*/, int /*rematchTime*/, Action<> /*accept*/, Action<> /*reject*/,
                    std::int64_t /*rakeAmount*/) {}
};

} // namespace quorvel
