// The player's own page: the statistics and the settings, and the ways to the avatar, language, terms and sign-in.
#pragma once

#include "base/Task.h"
#include "engine/scene/Template.h"
#include "game/ui/dialogs/BaseDialog.h"

#include <memory>

namespace quorvel {

class PlayerProfileSubDialogView;
class SettingsSubDialogView;

class ProfilesDialogView : public BaseDialog {
public:
    void Show() override;
    void Initialize();

    void SelectSubProfile() { select(DialogId::PlayerProfileSubDialog); }
    void SelectSubNotification() { select(DialogId::NotificationsSubDialog); }
    void SelectSubOption() { select(DialogId::OptionsSubDialog); }
    void SelectSubSettings() { select(DialogId::SettingsSubDialog); }
    void SwitchSubDialogs(DialogId id);

    void OnCloseProfilesDialogView();
    void OnClickLanguage();
    void OnClickGoogle();
    void OnClickTermsOfService() { openTerms(true); }
    void OnClickPrivacy() { openTerms(false); }
    void OnClickProfileAvatarEdit();

    DialogId SelectedDialogId = DialogId::None;

protected:
    void bind(Binder& scene) override;
    void onStart() override { Initialize(); }

private:
    void select(DialogId id);
    void openTerms(bool termsOfService);
    /// Makes the settings page a slice further, or with `finish` whole; true once it is there.
    bool makeSettings(bool finish);
    Task makeSettingsOverFrames();

    Ref<PlayerProfileSubDialogView> d_profiles;
    Ref<SettingsSubDialogView> d_settings;
    /// Inactive until the settings page is made in it.
    Ref<SceneObject> m_settingsHolder;
    Template m_settingsPage;
    std::unique_ptr<TemplateInSteps> m_settingsSteps;
    Task m_settingsBuild;
    bool m_initialized = false;
};

} // namespace quorvel
