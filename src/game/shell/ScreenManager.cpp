#include "game/shell/ScreenManager.h"

#include "base/Scheduler.h"
#include "engine/app/Application.h"
#include "engine/scene/Binder.h"
#include "game/login/FastLogin.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/DebugConfig.h"
#include "game/ui/BaseScreen.h"
#include "game/ui/sound/AudioManager.h"

namespace quorvel {

REGISTER_COMPONENT(ScreenManager);

void ScreenManager::bind(Binder& scene) {
    scene.field("m_screenHolder", m_screenHolder);
    scene.field("m_applicationCamera", m_applicationCamera);
}

void ScreenManager::onWake() {
    sceneInstance<ScreenManager>() = this;
    applicationModel().BroadCastLocalAction.add(this, &ScreenManager::OnReceiveLocalSignal);
    screens = m_screenHolder->componentsInChildren<BaseScreen>(Search::All);
    for (const auto& screen : screens) {
        screen->InitializeDone.add(this, &ScreenManager::onScreenInitialized);
        screen->setActive(true);
        // A screen without a class of its own has nothing to prepare.
        if (const BaseScreen& view = *screen; typeid(view) == typeid(BaseScreen))
            screen->DispatchAfterInitialization();
    }
}

void ScreenManager::onScreenInitialized() {
    ++processedScreens;
    if (!DebugConfig::Instance().DEMO_ENABLED) {
        if (processedScreens == screens.size())
            broadcast(LocalEvents::ChangeScreen, {.Id = 0, .Name = ScreenNames::LoginScreen});
    } else if (processedScreens + 1 == screens.size()) { // The login screen never reports in a demo.
        // The rest of the scene may not have started yet.
        Scheduler::post(guarded(this, &ScreenManager::startDemo));
    }
}

void ScreenManager::startDemo() {
    changeScreen(ScreenNames::MainHomeScreen, NavigationButtonId::Home);
    m_fastLogin = std::make_shared<FastLogin>();
    m_fastLogin->Initialize();
}

void ScreenManager::OnReceiveLocalSignal(const LocalSignal& signal) {
    if (signal.EventType == LocalEvents::ChangeScreen && signal.Payload)
        ChangeScreen(signal.Payload->Name);
    else if (signal.EventType == LocalEvents::UnloadApplicationScene)
        Unsubscribe();
}

void ScreenManager::Unsubscribe() {
    applicationModel().BroadCastLocalAction.removeAll(this);
}

void ScreenManager::ChangeScreen(ScreenNames name) {
    // The renderer keeps its batches' buffers for later frames and lets none of them go by itself: in a drawn game they
    // held some 30 MiB more after a few minutes of play. The frames that change the screen make new ones anyway.
    if (m_currentScreenName == ScreenNames::GameScreen && name != ScreenNames::GameScreen)
        Application::releaseDrawingCaches();
    if (showOnly(name))
        m_cListeners.tell(&ScreenManager_i::OnChangeScreen, name);
    else
        m_currentScreenName = ScreenNames::GameScreen;
}

bool ScreenManager::showOnly(ScreenNames name) {
    // The new screen comes last, because showing it may change the screen again.
    Ref<BaseScreen> wanted;
    for (const auto& screen : screens) {
        if (screen && screen->screenName == name)
            wanted = screen;
        else if (screen)
            screen->Hide();
    }
    if (!wanted)
        return false;
    m_currentScreen = wanted;
    m_currentScreenName = name;
    wanted->Show();
    return true;
}

void ScreenManager::playMusicFor(ScreenNames screen, bool didWin) {
    constexpr float AUDIO_FADE = 0.5F;
    constexpr std::string_view winMusic = "bgm_gameover_win";
    constexpr std::string_view loseMusic = "bgm_gameover_lose";
    const bool isGameOver = screen == ScreenNames::GameOverScreen;
    if (!isGameOver && screen != ScreenNames::MainHomeScreen && screen != ScreenNames::LoginScreen)
        return;

    AudioManager& audio = AudioManager::Instance();
    const std::string_view wanted = !isGameOver ? AudioManager::m_defaultBGM : didWin ? winMusic : loseMusic;
    for (const std::string_view music : {AudioManager::m_defaultBGM, winMusic, loseMusic}) {
        if (music != wanted)
            audio.StopWithFade(music, AUDIO_FADE);
    }
    audio.PlayWithFadeInBgm(wanted, true, AUDIO_FADE);
}

} // namespace quorvel
