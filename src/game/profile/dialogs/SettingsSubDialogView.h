// The settings page of the profile: the sound, the version, the user id, the language and the platform sign-in.
#pragma once

#include "game/model/signals/Signals.h"
#include "game/ui/dialogs/BaseDialog.h"

namespace tindral {
class Text;
} // namespace tindral

namespace quorvel {

class ProfilesDialogView;

class SettingsSubDialogView : public BaseDialog {
public:
    void Show() override;
    void Initialize();
    void OnUpdateLocalization();
    void OnReceiveLocalSignal(const LocalSignal& signal);
    void SetLocalizationText();
    void SetGoogleButton();
    void EnableLanguageText(int index);
    void OnClickLanguage();
    void OnClickTermsOfService();
    void OnClickPrivacy();
    void OnClickGoogle();

    std::string UserId;

protected:
    void bind(Binder& scene) override;
    void onStart() override;
    void onDestroy() override;

private:
    /// The profiles dialog's ways on, which the page's buttons take.
    void forward(void (ProfilesDialogView::*action)());
    void showSignIn(bool shown) { m_googleSignInButton->setActive(shown); }

    Ref<Text> m_versionLabel;
    Ref<Text> m_userIdLabel;
    std::vector<Ref<SceneObject>> m_localizationLabel;
    Ref<SceneObject> m_googleSignInButton;
    bool m_googleActive = false;
    bool m_initialized = false;
};

} // namespace quorvel
