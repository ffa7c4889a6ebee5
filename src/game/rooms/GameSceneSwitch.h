#pragma once

#include "base/Tracked.h"

namespace quorvel {

/// Takes the player from the home screen to the table. It is no part of the card that asks for it, because the cards
/// are destroyed as soon as the home screen hides.
class GameSceneSwitch : public Tracked {
public:
    /// From the first call on it shows the game scene whenever that reports itself loaded.
    static GameSceneSwitch& Instance();
    GameSceneSwitch();

    /// For a game that needs no matchmaking.
    void SwitchToGame();

private:
    void OnSilentLoadGameDone();
    void OnGameLoaded();
};

} // namespace quorvel
