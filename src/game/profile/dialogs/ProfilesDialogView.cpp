#include "game/profile/dialogs/ProfilesDialogView.h"

#include "engine/scene/Binder.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/profile/dialogs/EulaDialogView.h"
#include "game/profile/dialogs/PlayerProfileSubDialogView.h"
#include "game/profile/dialogs/SettingsSubDialogView.h"
#include "game/ui/dialogs/DialogManager.h"

namespace quorvel {

REGISTER_COMPONENT(ProfilesDialogView);

void ProfilesDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("d_profiles", d_profiles);
    scene.field("d_settings", d_settings);
    scene.handler("SelectSubProfile", &ProfilesDialogView::SelectSubProfile);
    scene.handler("SelectSubSettings", &ProfilesDialogView::SelectSubSettings);
    scene.handler("OnCloseProfilesDialogView", &ProfilesDialogView::OnCloseProfilesDialogView);
    scene.handler("OnClickLanguage", &ProfilesDialogView::OnClickLanguage);
    scene.handler("OnClickGoogle", &ProfilesDialogView::OnClickGoogle);
    scene.handler("OnClickTermsOfService", &ProfilesDialogView::OnClickTermsOfService);
    scene.handler("OnClickPrivacy", &ProfilesDialogView::OnClickPrivacy);
    scene.handler("OnClickProfileAvatarEdit", &ProfilesDialogView::OnClickProfileAvatarEdit);
}

void ProfilesDialogView::Show() {
    AnalyticsManager::Instance().FirebaseProfileViewProfileModal();
    BaseDialog::Show();
}

void ProfilesDialogView::Initialize() {
    if (std::exchange(m_initialized, true))
        return;
    if (SelectedDialogId == DialogId::None)
        SelectedDialogId = DialogId::PlayerProfileSubDialog;
    SwitchSubDialogs(SelectedDialogId);
}

void ProfilesDialogView::select(DialogId id) {
    SelectedDialogId = id;
    SwitchSubDialogs(id);
}

void ProfilesDialogView::SwitchSubDialogs(DialogId id) {
    const auto show = [](const auto& page, bool shown) {
        if (shown)
            page->Show();
        else
            page->Hide();
    };
    switch (id) {
    case DialogId::PlayerProfileSubDialog:
        show(d_profiles, true);
        show(d_settings, false);
        break;
    case DialogId::NotificationsSubDialog:
    case DialogId::OptionsSubDialog:
        show(d_profiles, false);
        show(d_settings, false);
        break;
    case DialogId::SettingsSubDialog:
        show(d_settings, true);
        show(d_profiles, false);
        AnalyticsManager::Instance().FirebaseProfileViewSettingsModal();
        break;
    default:
        return;
    }
    object()->set("page", static_cast<int>(id));
}

void ProfilesDialogView::OnCloseProfilesDialogView() {
    AnalyticsManager::Instance().FirebaseProfileClickCloseProfile();
    OnClose();
}

void ProfilesDialogView::OnClickLanguage() {
    if (features().IsLocalizationOn())
        DialogManager::GetInstance()->OpenDialog(DialogId::LanguageSelectionDialog);
}

void ProfilesDialogView::OnClickGoogle() {
    broadcast(LocalEvents::SignInToGoogle);
    OnClose();
}

void ProfilesDialogView::openTerms(bool termsOfService) {
    const auto dialogs = DialogManager::GetInstance();
    const auto terms = dialogs->GetDialog<EulaDialogView>(DialogId::EulaDialog);
    if (!terms)
        return;
    (termsOfService ? terms->QuickShowTOS : terms->QuickShowPP) = true;
    dialogs->OpenDialog(DialogId::EulaDialog);
}

void ProfilesDialogView::OnClickProfileAvatarEdit() {
    DialogManager::GetInstance()->OpenDialog(DialogId::AvatarSelectionDialog, {}, {},
                                             guarded(d_profiles.get(), &PlayerProfileSubDialogView::UpdateUserAvatar));
}

} // namespace quorvel
