#pragma once

#include "engine/scene/Camera.h"
#include "game/model/signals/Signals.h"
#include "game/model/tools/Listeners.h"

#include <memory>

namespace quorvel {

class BaseScreen;
class FastLogin;

class ScreenManager_i {
public:
    virtual void OnChangeScreen(ScreenNames screen) = 0;

protected:
    ~ScreenManager_i() = default;
};

/// Shows the one full screen that a `ChangeScreen` signal names, beginning with the login once all screens are ready.
///
/// Its screens are all the `BaseScreen`s below `m_screenHolder`.
class ScreenManager : public Component {
public:
    /// Empty until the application scene is loaded.
    static Ref<ScreenManager> GetInstance() { return sceneInstance<ScreenManager>(); }

    /// The screen shown last, also while a match hides it.
    Ref<BaseScreen> GetCurrentScreen() const { return m_currentScreen; }
    /// `GameScreen` when the last change named none of the screens.
    ScreenNames GetCurrentScreenName() const { return m_currentScreenName; }
    Ref<Camera> GetAppCamera() const { return m_applicationCamera; }

    void addListener(Listener<ScreenManager_i> listener) { m_cListeners.addUnique(std::move(listener)); }
    void ChangeScreen(ScreenNames name);
    /// Tells no listener, and keeps the current name when no screen has this one.
    void ForceChangeScreen(ScreenNames name) { showOnly(name); }
    void Unsubscribe();
    /// Starts the music that belongs to a screen.
    static void playMusicFor(ScreenNames screen, bool didWin);

    int priority() const override { return -10; }

protected:
    void bind(Binder& scene) override;
    void onWake() override;

private:
    bool showOnly(ScreenNames name);
    void onScreenInitialized();
    void startDemo();
    void OnReceiveLocalSignal(const LocalSignal& signal);

    Ref<SceneObject> m_screenHolder;
    Ref<Camera> m_applicationCamera;
    std::vector<Ref<BaseScreen>> screens;
    std::size_t processedScreens = 0;
    Ref<BaseScreen> m_currentScreen;
    ScreenNames m_currentScreenName = ScreenNames::None;
    Listeners<ScreenManager_i> m_cListeners;
    std::shared_ptr<FastLogin> m_fastLogin;
};

} // namespace quorvel
