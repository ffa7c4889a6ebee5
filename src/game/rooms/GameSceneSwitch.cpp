#include "game/rooms/GameSceneSwitch.h"

#include "base/Instances.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/rooms/card/LocationCardView.h"
#include "game/shell/PreloaderManager.h"

namespace quorvel {

GameSceneSwitch& GameSceneSwitch::Instance() {
    return instanceOf<GameSceneSwitch>();
}

GameSceneSwitch::GameSceneSwitch() {
    LocationCardView::onGameLoaded.add(this, &GameSceneSwitch::OnGameLoaded);
}

void GameSceneSwitch::SwitchToGame() {
    PreloaderManager& preloader = PreloaderManager::Instance();
    // From here the match is under way, half-loaded or not: a fresh login takes the player home from it.
    preloader.IsInGame = true;
    if (!preloader.ApplicationCamera)
        preloader.ApplicationCamera = Camera::main();

    if (PreloaderManager::IsGameSceneLoaded()) {
        preloader.EnableGameScene();
    } else if (preloader.isSilentLoadDone) {
        preloader.ActivateGame();
    } else {
        preloader.SilentLoadDone.addUnique(this, &GameSceneSwitch::OnSilentLoadGameDone);
        preloader.SilentLoadGame();
    }
    HomeSequenceManager::GetInstance().GoingToGame();
}

void GameSceneSwitch::OnSilentLoadGameDone() {
    PreloaderManager& preloader = PreloaderManager::Instance();
    preloader.SilentLoadDone.remove(this, &GameSceneSwitch::OnSilentLoadGameDone);
    // Unless a fresh login has called the match off while its scene was on the way.
    if (preloader.IsInGame)
        SwitchToGame();
}

void GameSceneSwitch::OnGameLoaded() {
    PreloaderManager::Instance().SetCameraToGame();
    PreloaderManager::DisableLoadedSceneObjects(PreloaderManager::applicationSceneName);
    PreloaderManager::TurnOnAllValidObjectsInGameScene();
}

} // namespace quorvel
