/*
 * Switches between the statistics and the settings page and opens the dialogs reached from them.
 * The settings page is built from a template after the start, a slice per frame, unless its tab is
 * chosen first, which finishes it on the spot. Both ways go through makeSettings and share
 * m_settingsSteps, so slices already made are kept. SelectedDialogId has to be set before
 * SwitchSubDialogs runs, because makeSettings reads it to decide whether the new page is hidden.
 */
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

namespace {

/// The frames over which the settings page is made: a slice of its items in each but the last, where the rest of them
/// and its scene objects are made. Always as many, so that the frame it is ready in does not depend on the machine.
constexpr int settingsFrames = 4;
constexpr int sliceMilliseconds = 4;

} // namespace

void ProfilesDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("d_profiles", d_profiles);
    scene.field("m_settingsHolder", m_settingsHolder);
    scene.field("m_settingsPage", m_settingsPage);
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
    // A tab chosen before the start is kept; only None falls back to the statistics.
    if (SelectedDialogId == DialogId::None)
        SelectedDialogId = DialogId::PlayerProfileSubDialog;
    SwitchSubDialogs(SelectedDialogId);
    // If the settings tab was selected, SwitchSubDialogs has just made the page whole and no build
    // over frames is needed.
    if (!d_settings)
        m_settingsBuild = makeSettingsOverFrames();
}

Task ProfilesDialogView::makeSettingsOverFrames() {
    for (int frame = 1; frame <= settingsFrames; ++frame) {
        // Waiting first keeps this work out of the frame that starts the dialog. Calls 1 to 3 then
        // make a slice each, and call 4 passes finish.
        co_await nextFrame();
        // The dialog may be gone after the wait, so this is checked before any member is touched.
        if (!isAlive() || makeSettings(frame == settingsFrames))
            co_return;
    }
}

bool ProfilesDialogView::makeSettings(bool finish) {
    if (d_settings)
        return true;
    if (!m_settingsHolder)
        return false;
    if (!m_settingsSteps)
        m_settingsSteps = std::make_unique<TemplateInSteps>(m_settingsPage, m_settingsHolder);
    if (!m_settingsSteps->step(finish, sliceMilliseconds))
        return false;
    // The exchange empties the member, while the temporary keeps the finished steps alive until
    // the component has been fetched.
    d_settings = std::exchange(m_settingsSteps, nullptr)->made()->component<SettingsSubDialogView>();
    m_settingsHolder->setActive(true);
    // As the page would have been had it been made with the dialog: awake, and shown only on its tab.
    if (d_settings && SelectedDialogId != DialogId::SettingsSubDialog)
        d_settings->Hide();
    return bool(d_settings);
}

void ProfilesDialogView::select(DialogId id) {
    SelectedDialogId = id;
    SwitchSubDialogs(id);
}

void ProfilesDialogView::SwitchSubDialogs(DialogId id) {
    if (id == DialogId::SettingsSubDialog) {
        // Stops the build over frames, so that only this call goes on driving the steps. On later
        // visits makeSettings returns at once, as d_settings is set.
        m_settingsBuild.cancel();
        makeSettings(true);
    }
    const auto show = [](const auto& page, bool shown) {
        // The settings page is null until it is made, and switching to another tab before that
        // must pass over it.
        if (!page)
            return;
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
    // These two tabs have no page object here: both pages are hidden, and just the "page" value
    // tells them apart.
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
        // Any other id leaves the pages and the "page" value as they were.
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
    // The flag below is raised on the dialog before it is opened, so that it is already set when
    // the dialog shows.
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
