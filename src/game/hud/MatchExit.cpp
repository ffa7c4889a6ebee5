/*
 * Swaps the game scene for the application scene when a match is left, and builds the JSON that
 * tells listeners who won.
 */
#include "game/hud/MatchExit.h"

#include "game/shell/PreloaderManager.h"

namespace quorvel {

void returnToApplicationScene() {
    if (!PreloaderManager::IsApplicationSceneLoaded()) {
        // Leaves the game scene's objects untouched on this path.
        PreloaderManager::Instance().LoadScene(PreloaderManager::applicationScene);
        return;
    }
    PreloaderManager::EnableLoadedApplicationSceneObjects();
    PreloaderManager::DisableGameSceneObjects();
}

vOLocalPayload matchResultPayload(bool playerWon) {
    return {.Payload = std::string(playerWon ? R"({"playerWin":true})" : R"({"playerWin":false})")};
}

} // namespace quorvel
