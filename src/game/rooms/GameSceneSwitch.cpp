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
    PreloaderManager::Instance().SilentLoadDone.remove(this, &GameSceneSwitch::OnSilentLoadGameDone);
    SwitchToGame();
}

void GameSceneSwitch::OnGameLoaded() {
    PreloaderManager::Instance().SetCameraToGame();
    PreloaderManager::DisableLoadedSceneObjects(PreloaderManager::applicationSceneName);
    PreloaderManager::TurnOnAllValidObjectsInGameScene();
}

} // namespace quorvel
