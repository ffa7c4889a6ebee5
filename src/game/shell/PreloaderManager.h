#pragma once

#include "base/Task.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"

namespace quorvel {

class GameScript;
class PreloaderView;

/// Loads the game's three scenes, with or without a progress bar, and switches whole scenes on and off.
///
/// The game scene is loaded once and then kept: later matches only switch its roots on again.
class PreloaderManager : public Tracked {
public:
    /// Build indices. Once the boot scene is gone, the positions among the loaded scenes are one less.
    static constexpr int bootScene = 0;
    static constexpr int applicationScene = 1;
    static constexpr int gameScene = 2;
    static constexpr std::string_view applicationSceneName = "Application";
    static constexpr std::string_view gameSceneName = "GameScene";

    static PreloaderManager& Instance();

    /// Loads a scene behind the progress bar; one that is there already is only switched on. A game scene that comes
    /// when no match is wanted (`IsInGame` is false) comes switched off.
    void LoadScene(int sceneNumber, bool isReload = false);
    /// Loads a scene unseen and holds it back until `ActivateGame`.
    void SilentLoadGame(int sceneNumber = gameScene);
    void ActivateGame() const;
    /// Readies a game scene that is still in memory for the next match.
    void EnableGameScene();
    static void TurnOnAllValidObjectsInGameScene();
    /// For a rematch: shows the game scene, loading it first if it is not, and hides the application scene's objects.
    static void ReturnToGameScene();
    void SetCameraToGame() const;
    void FindGameCamera();
    /// Also has the match load its table and cue.
    void FindGameScript();

    static bool IsSceneLoaded(int buildIndex) { return Scenes::byBuildIndex(buildIndex).isLoaded(); }
    static bool IsApplicationSceneLoaded() { return IsSceneLoaded(applicationScene); }
    static bool IsGameSceneLoaded() { return IsSceneLoaded(gameScene); }
    /// Whether this position among the loaded scenes is taken.
    static bool IsPresent(int position) { return Scenes::loadedCount() > position; }

    static void EnableLoadedSceneObjects(int position);
    static void DisableLoadedSceneObjects(int position);
    static void EnableLoadedSceneObjects(std::string_view sceneName);
    static void DisableLoadedSceneObjects(std::string_view sceneName);
    /// These two are the way back home after a match.
    static void EnableLoadedApplicationSceneObjects();
    static void DisableGameSceneObjects();
    void UnloadSceneByBuildIndex(int buildIndex);

    /// The overlay that `LoadScene` shows.
    Ref<PreloaderView> m_preloader;
    Ref<Camera> ApplicationCamera;
    Ref<Camera> GameCamera;
    Ref<GameScript> gScript;

    /// The silent load waits for `ActivateGame`.
    Event<> SilentLoadDone;
    bool isSilentLoadDone = false;
    /// From the launch of a match, while its scene may still be on the way, until the player has left it.
    bool IsInGame = false;
    bool IsGameInMemory = false;

private:
    Task showProgress(std::shared_ptr<SceneLoad> load);
    bool isGameLoadUnderWay() const;
    /// True for a game scene that has come after its match was called off.
    bool switchOffUnwantedGame() const;
    Task awaitSilentLoad();
    void onGameActivated();
    void switchGameCamera(bool on) const;

    Task m_silentWait;
    std::shared_ptr<SceneLoad> gameAsync;
};

} // namespace quorvel
