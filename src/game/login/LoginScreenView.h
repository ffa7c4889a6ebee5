#pragma once

#include "game/login/LoginScreenViewModel.h"
#include "game/ui/BaseScreen.h"

namespace quorvel {

/// The title screen: waits out any maintenance and then logs in the way the player did last time.
class LoginScreenView : public BaseScreen {
public:
    void Show() override;
    void Hide() override;

    /// Its start is the last that start-up waits for, and hides the other screens: they must have had theirs.
    int priority() const override { return 100; }

protected:
    void bind(Binder& scene) override;
    void onStart() override;

private:
    void Initialize();
    void ShowContents();
    void OnReceiveLocalSignal(const LocalSignal& signal);

    Task CheckServerConnection();
    void ShowMaintenanceDialog(std::string_view title, std::string_view body);
    void loginFlow();
    void signIn(bool allowManually);
    void authComplete(bool a_bSuccess);
    void OnClickStart();

    Ref<SceneObject> m_content;
    /// The developer panel.
    Ref<SceneObject> m_testLogin;
    LoginScreenViewModel m_loginViewModel;
    bool m_didInitialized = false;
};

} // namespace quorvel
