#pragma once

#include "base/Tracked.h"

#include "game/model/signals/Signals.h"

namespace quorvel {

/// The result in the payload of a signal from the game-over screen; anything unreadable counts as a loss.
bool reportsWin(const LocalSignal& signal);

/// Remembers across runs that the player has won a match, which also counts wins that the profile does not show.
class WinRecord : public Tracked {
public:
    WinRecord();
    static WinRecord& Instance();

    /// Reads the stored record again, as each new Home tab does: a count other than 1 starts over from the profile.
    void setUp();
    bool hasWin() const { return m_hasWin; }
    /// Takes in the number of wins on the player's profile.
    void noteWins(int wins);

private:
    void OnReceiveLocalSignal(const LocalSignal& signal);

    bool m_hasWin = false;
};

} // namespace quorvel
