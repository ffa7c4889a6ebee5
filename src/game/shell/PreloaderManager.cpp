/*
 * Loads, shows, hides and unloads scenes, and keeps the game scene in step with whether a match is
 * still wanted. `LoadScene` loads behind a progress view, while `SilentLoadGame` loads in the
 * background and holds the scene short of activation until `ActivateGame` releases it. Both keep a
 * load of the game scene in `gameAsync`, where later calls find it. Scenes are shown and hidden by
 * switching their roots, not by loading them again.
 */
#include "game/shell/PreloaderManager.h"

#include "base/Instances.h"
#include "base/Strings.h"
#include "game/match/GameScript.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/shell/PreloaderView.h"
#include "game/ui/popups/SettingsPopup.h"
#include "game/ui/sound/AudioManager.h"

#include <algorithm>

namespace quorvel {

namespace {

/// Where a load that is held back stops.
constexpr float heldProgress = 0.9F;
/// The root of the game scene that is never switched on.
constexpr std::string_view storeName = "storedobjects";

// Only the object's own name is lowered, so the name asked for must be in lower case already:
// "GameCamera" matches "gamecamera", but nothing matches a search for "GameCamera".
bool isNamed(const Ref<SceneObject>& object, std::string_view lowerCaseName) {
    return strings::lower(object->name()) == lowerCaseName;
}

// Null if none matches; the first in the list wins if several do.
Ref<SceneObject> firstNamed(const std::vector<Ref<SceneObject>>& objects, std::string_view lowerCaseName) {
    const auto found =
        std::ranges::find_if(objects, [&](const auto& object) { return isNamed(object, lowerCaseName); });
    return found == objects.end() ? nullptr : *found;
}

std::vector<Ref<SceneObject>> rootsOf(int buildIndex) {
    return Scenes::byBuildIndex(buildIndex).roots();
}

// The store root ends up off either way: switching on sets each root to `true`, but the store to
// `true && !true`.
void switchRoots(const Scene& scene, bool on) {
    for (const auto& root : scene.roots())
        root->setActive(on && !isNamed(root, storeName));
}

// Finds the scene with `Scenes::at`, unlike the helpers that go by build index. An absent scene
// only gives a warning.
void switchSceneAt(int position, bool on) {
    if (position >= 0 && PreloaderManager::IsPresent(position))
        switchRoots(Scenes::at(position), on);
    else
        QuorvelLogger::LogWarning("Scene is not currently loaded: Build Index {}", position);
}

void switchSceneNamed(std::string_view name, bool on) {
    if (const Scene scene = Scenes::byName(name); scene.isLoaded())
        switchRoots(scene, on);
    else
        QuorvelLogger::LogWarning("Scene is not currently loaded: {}", name);
}

Ref<SceneObject> gameScriptObject() {
    const auto root = firstNamed(rootsOf(PreloaderManager::gameScene), "gamescreenroot");
    return root ? firstNamed(root->children(), "gamescript") : nullptr;
}

/// The settings popup's way home, from a match or from the menus.
void showApplicationScene() {
    // If no scene is at position 1, as can happen in the menus, switching it off merely logs a
    // warning.
    if (PreloaderManager::IsApplicationSceneLoaded()) {
        PreloaderManager::EnableLoadedSceneObjects(0);
        PreloaderManager::DisableLoadedSceneObjects(1);
    } else {
        PreloaderManager::Instance().LoadScene(PreloaderManager::applicationScene);
    }
}

// Exists for its initialiser, which subscribes the handler during static initialisation; the comma
// expression then supplies the `true`. Nothing reads the constant, hence the attribute.
[[maybe_unused]] const bool answersSettingsPopup = (SettingsPopup::GoingHome.add(showApplicationScene), true);

} // namespace

PreloaderManager& PreloaderManager::Instance() {
    return instanceOf<PreloaderManager>();
}

void PreloaderManager::LoadScene(int sceneNumber, bool isReload) {
    // A reload skips the shortcut below, which merely switches a loaded scene on. It first
    // releases a load that is held back, and clears the flag so that a later silent load is not
    // refused.
    if (isReload) {
        ActivateGame();
        IsGameInMemory = false;
    } else if (IsSceneLoaded(sceneNumber)) {
        switchRoots(Scenes::byBuildIndex(sceneNumber), true);
        return;
    }

    // A load of the same scene that is under way is shown instead: a second one would make the scene twice.
    if (sceneNumber == gameScene && isGameLoadUnderWay()) {
        // The load may be one that `SilentLoadGame` holds back. Unless it is released here, it
        // never becomes done and the bar would wait without end.
        ActivateGame();
        showProgress(gameAsync);
        return;
    }
    const auto load = Scenes::loadAsync(sceneNumber);
    // The match is made behind the bar a slice a frame, so that its bar moves and no frame takes it all.
    load->spread = sceneNumber == gameScene;
    if (sceneNumber == gameScene) {
        gameAsync = load;
        gameAsync->completed.add(this, [this] { switchOffUnwantedGame(); });
    }
    showProgress(load);
}

// Runs as a coroutine that looks at the load once a frame. It takes the shared pointer by value,
// so the load stays alive even if `gameAsync` is replaced during the wait.
Task PreloaderManager::showProgress(std::shared_ptr<SceneLoad> load) {
    m_preloader->Show();
    while (!load->isDone) {
        m_preloader->showProgress(load->progress);
        co_await nextFrame();
    }
    m_preloader->Hide();
    // The boot scene is dropped once another scene has arrived; the check on the index keeps a
    // load of the boot scene from removing its own result.
    if (load->buildIndex != bootScene && IsSceneLoaded(bootScene))
        UnloadSceneByBuildIndex(bootScene);
}

// A load held back at 0.9 counts too, since it is not done before it is activated.
bool PreloaderManager::isGameLoadUnderWay() const {
    return gameAsync && !gameAsync->isDone;
}

// A fresh login may have called the match off while its scene was on the way: the scene then arrives switched off.
bool PreloaderManager::switchOffUnwantedGame() const {
    // The result tells `onGameActivated` whether to go on to the match's script.
    if (IsInGame)
        return false;
    QuorvelLogger::Log("Preloader: the match was called off while its scene loaded");
    DisableGameSceneObjects();
    // The match's view began its music as the scene came.
    AudioManager::Instance().StopGameBGM();
    AudioManager::Instance().PlayMenuBGM();
    return true;
}

void PreloaderManager::SilentLoadGame(int sceneNumber) {
    const bool isLoaded = IsSceneLoaded(sceneNumber);
    QuorvelLogger::Log("MatchMakingScreenView: Starting Silent Load! Scene Number: {} is present: {}", sceneNumber,
                       isLoaded);
    isSilentLoadDone = false;
    // `IsGameInMemory` covers the time in which the game scene is on its way but not yet loaded: a
    // second call then starts no second load and only waits for the first.
    if (!isLoaded && !IsGameInMemory) {
        gameAsync = Scenes::loadAsync(sceneNumber);
        gameAsync->allowActivation = false;
        gameAsync->completed.add(this, &PreloaderManager::onGameActivated);
        IsGameInMemory = sceneNumber == gameScene;
    }
    // A wait that is already running serves this caller as well, so `SilentLoadDone` is raised
    // once for both.
    if (!m_silentWait.isRunning())
        m_silentWait = awaitSilentLoad();
}

Task PreloaderManager::awaitSilentLoad() {
    // Callers subscribe after asking.
    co_await nextFrame();
    // A held load stops short of done, so its progress is the sign that it is ready. With no load
    // at all the wait ends at once, and callers still get their event.
    co_await until([this] { return !gameAsync || gameAsync->progress >= heldProgress; });
    isSilentLoadDone = true;
    SilentLoadDone();
}

void PreloaderManager::ActivateGame() const {
    if (gameAsync)
        gameAsync->allowActivation = true;
}

void PreloaderManager::onGameActivated() {
    QuorvelLogger::Log("Preloader: Did Load Game!");
    // The camera is switched off before anything else, so that a match which has just arrived does
    // not draw until `SetCameraToGame` is called.
    FindGameCamera();
    switchGameCamera(false);
    if (!switchOffUnwantedGame())
        FindGameScript();
}

void PreloaderManager::EnableGameScene() {
    if (!IsGameSceneLoaded())
        return;
    FindGameCamera();
    switchGameCamera(false);
    // The script's object is switched on before `FindGameScript` tells the script to start
    // preloading.
    setActiveIfPresent(gameScriptObject(), true);
    FindGameScript();
    setActiveIfPresent(firstNamed(rootsOf(gameScene), storeName), false);
}

void PreloaderManager::TurnOnAllValidObjectsInGameScene() {
    switchRoots(Scenes::byBuildIndex(gameScene), true);
}

void PreloaderManager::ReturnToGameScene() {
    if (IsGameSceneLoaded())
        TurnOnAllValidObjectsInGameScene();
    else
        Instance().LoadScene(gameScene);
    DisableLoadedSceneObjects(applicationSceneName);
}

void PreloaderManager::switchGameCamera(bool on) const {
    if (GameCamera) {
        GameCamera->setActive(on);
        GameCamera->setEnabled(on);
    }
}

void PreloaderManager::SetCameraToGame() const {
    switchGameCamera(true);
    if (ApplicationCamera)
        ApplicationCamera->setActive(false);
}

void PreloaderManager::FindGameCamera() {
    // A camera once found is kept. If several bear the name, the last one found wins, as the loop
    // does not stop at a match.
    if (GameCamera)
        return;
    for (const auto& camera : findComponents<Camera>(Search::All)) {
        if (isNamed(camera->object(), "gamecamera"))
            GameCamera = camera;
    }
}

// More than a lookup: each call that finds the object also starts the script's preloading.
void PreloaderManager::FindGameScript() {
    const auto object = gameScriptObject();
    if (!object) {
        QuorvelLogger::Log("PreloaderManager: FindGameScript: GameScript NOT FOUND!!!!");
        return;
    }
    QuorvelLogger::Log(
        "PreloaderManager: FindGameScript: GameScript found!!!  Calling GameScript to initiate preloading.");
    gScript = object->component<GameScript>();
    gScript->initiatePreloading();
}

void PreloaderManager::EnableLoadedSceneObjects(int position) {
    switchSceneAt(position, true);
}

void PreloaderManager::DisableLoadedSceneObjects(int position) {
    switchSceneAt(position, false);
}

void PreloaderManager::EnableLoadedSceneObjects(std::string_view sceneName) {
    switchSceneNamed(sceneName, true);
}

void PreloaderManager::DisableLoadedSceneObjects(std::string_view sceneName) {
    switchSceneNamed(sceneName, false);
}

void PreloaderManager::EnableLoadedApplicationSceneObjects() {
    switchRoots(Scenes::byBuildIndex(applicationScene), true);
    // The camera component has its own switch besides that of its object, so it is enabled
    // separately.
    if (const auto camera = firstNamed(rootsOf(applicationScene), "applicationcamera"))
        camera->component<Camera>()->setEnabled(true);
}

void PreloaderManager::DisableGameSceneObjects() {
    switchRoots(Scenes::byBuildIndex(gameScene), false);
}

void PreloaderManager::UnloadSceneByBuildIndex(int buildIndex) {
    // Indexes outside the build list are ignored: with three scenes listed, 0 to 2 pass.
    if (buildIndex < 0 || buildIndex >= Scenes::buildCount())
        return;
    // A scene on its way cannot be unloaded yet. It is kept, and the next match takes it instead of loading another.
    if (buildIndex == gameScene && isGameLoadUnderWay())
        return;
    Scenes::unloadAsync(buildIndex);
    // Without this, `SilentLoadGame` would take the scene as still present and not load it for the
    // next match.
    if (buildIndex == gameScene)
        IsGameInMemory = false;
}

} // namespace quorvel
