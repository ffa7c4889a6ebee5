/*
 * Shows the application version, the user ID, the current language and the Google sign-in button,
 * and passes clicks on to the ProfilesDialogView. Two events keep it current:
 * Localization::LanguageChanged rewrites the translated labels, while local signals switch the
 * language label and the button. Both subscriptions are made in Initialize and ended in onDestroy.
 */
#include "game/profile/dialogs/SettingsSubDialogView.h"

#include "engine/localization/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/login/LoginSystem.h"
#include "game/model/ApplicationModel.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/tools/Language.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/profile/dialogs/ProfilesDialogView.h"
#include "game/ui/dialogs/DialogManager.h"
#include "platform/LaunchOptions.h"
#include "platform/signin/GameService.h"

namespace quorvel {

REGISTER_COMPONENT(SettingsSubDialogView);

namespace {

constexpr int gameServiceLogin = 6;
// languageNumber tries the Language values 0 to 5. A member numbered 6 would need this raised, or
// its name would come out as 0.
constexpr int languageCount = 6;

/// The member of that name, letter case included; 0 for any other.
int languageNumber(std::string_view name) {
    for (int number = 0; number < languageCount; ++number)
        if (nameOf(static_cast<Language>(number)) == name)
            return number;
    return 0;
}

} // namespace

void SettingsSubDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_versionLabel", m_versionLabel);
    scene.field("m_userIdLabel", m_userIdLabel);
    scene.field("m_localizationLabel", m_localizationLabel);
    scene.field("m_googleSignInButton", m_googleSignInButton);
    scene.field("m_googleActive", m_googleActive);
    scene.handler("OnClickLanguage", &SettingsSubDialogView::OnClickLanguage);
    scene.handler("OnClickTermsOfService", &SettingsSubDialogView::OnClickTermsOfService);
    scene.handler("OnClickPrivacy", &SettingsSubDialogView::OnClickPrivacy);
    scene.handler("OnClickGoogle", &SettingsSubDialogView::OnClickGoogle);
}

void SettingsSubDialogView::OnClickLanguage() {
    forward(&ProfilesDialogView::OnClickLanguage);
}

void SettingsSubDialogView::OnClickTermsOfService() {
    forward(&ProfilesDialogView::OnClickTermsOfService);
}

void SettingsSubDialogView::OnClickPrivacy() {
    forward(&ProfilesDialogView::OnClickPrivacy);
}

void SettingsSubDialogView::OnClickGoogle() {
    forward(&ProfilesDialogView::OnClickGoogle);
}

// Looks the dialog up at each click instead of holding a pointer to it. The click does nothing
// when the manager is missing or no ProfilesDialogView is found.
void SettingsSubDialogView::forward(void (ProfilesDialogView::*action)()) {
    if (const auto dialogs = DialogManager::GetInstance())
        if (const auto profiles = dialogs->findDialog(DialogId::ProfilesDialog).as<ProfilesDialogView>())
            ((*profiles).*action)();
}

void SettingsSubDialogView::onStart() {
    Initialize();
    OnUpdateLocalization();
    SetGoogleButton();
}

void SettingsSubDialogView::Show() {
    BaseDialog::Show();
    // The page can be shown as soon as it is made, so both Show and onStart call this; whichever
    // comes first subscribes, and the flag keeps the other from doing so twice.
    Initialize();
    SetGoogleButton();
    SetLocalizationText();
}

void SettingsSubDialogView::Initialize() {
    if (std::exchange(m_initialized, true))
        return;
    applicationModel().BroadCastLocalAction.add(this, &SettingsSubDialogView::OnReceiveLocalSignal);
    Localization::LanguageChanged.removeAll(this);
    Localization::LanguageChanged.add(this, &SettingsSubDialogView::OnUpdateLocalization);
}

void SettingsSubDialogView::onDestroy() {
    // Both events live outside this view and would otherwise go on calling a destroyed one.
    applicationModel().BroadCastLocalAction.removeAll(this);
    Localization::LanguageChanged.removeAll(this);
    BaseDialog::onDestroy();
}

void SettingsSubDialogView::OnUpdateLocalization() {
    m_versionLabel->setPlainText(QuorvelLocalization::Translate("GEN_VERSION", "Version:") + " " +
                                 std::string(applicationVersion()));
    // UserId keeps the bare number and only the label gets the prefix: 1234 is stored as "1234"
    // and shown as "User ID: 1234" in English.
    UserId = std::to_string(UserProfileManager::getUserProfileManager().getUserProfileID());
    m_userIdLabel->setPlainText(QuorvelLocalization::Translate("GEN_USERID", "User ID:") + " " + UserId);
}

void SettingsSubDialogView::OnReceiveLocalSignal(const LocalSignal& signal) {
    switch (signal.EventType) {
    case LocalEvents::EnableGoogleSignIn:
        // The scene's m_googleActive has the last word: where it is false, this signal cannot
        // bring the button up.
        showSignIn(m_googleActive);
        break;
    case LocalEvents::DisableGoogleSignIn:
        showSignIn(false);
        break;
    case LocalEvents::UpdateLocalization:
        SetLocalizationText();
        break;
    default:
        break;
    }
}

void SettingsSubDialogView::SetGoogleButton() {
    // Both conditions are needed: a local user of the service does not hide the button if the
    // login itself went another way.
    const bool signedInThroughService =
        GameService::instance().localUser().has_value() && LoginSystem::Instance().getLoginType() == gameServiceLogin;
    showSignIn(m_googleActive && !signedInThroughService);
}

void SettingsSubDialogView::SetLocalizationText() {
    EnableLanguageText(languageNumber(QuorvelLocalization::GetCurrentLanguage()));
}

void SettingsSubDialogView::EnableLanguageText(int index) {
    // Clearing all labels first leaves at most one on. The index is a Language number, so the
    // labels must be listed in that order; index 6 with six labels leaves them all off.
    for (const auto& label : m_localizationLabel)
        label->setActive(false);
    if (index >= 0 && index < static_cast<int>(m_localizationLabel.size()) && m_localizationLabel[index])
        m_localizationLabel[index]->setActive(true);
}

} // namespace quorvel
