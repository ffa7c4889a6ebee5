/*
 * Shows the player's display name, reading it again from the user profile whenever the component
 * is enabled and when the rename dialog calls back. With the avatar name feature off, it
 * deactivates itself instead.
 */
#include "game/profile/dialogs/PlayerNameEditController.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/ui/dialogs/DialogManager.h"

namespace quorvel {

REGISTER_COMPONENT(PlayerNameEditController);

void PlayerNameEditController::bind(Binder& scene) {
    scene.field("m_displayText", m_displayText);
    scene.handler("OnClickEditPlayerName", &PlayerNameEditController::OnClickEditPlayerName);
}

void PlayerNameEditController::onStart() {
    if (!features().CanChangeAvatarName())
        setActive(false);
}

void PlayerNameEditController::onEnable() {
    // Repeats the check of onStart, because activating the object again must not bring the name
    // back while renaming is off.
    if (!features().CanChangeAvatarName())
        return setActive(false);
    showName();
}

// Without a profile the label keeps its previous text.
void PlayerNameEditController::showName() {
    if (const auto profile = UserProfileManager::getUserProfileManager().getUserProfile())
        m_displayText->setPlainText(profile->getDisplayName());
}

void PlayerNameEditController::OnClickEditPlayerName() {
    DialogManager::GetInstance()->OpenDialog(DialogId::ChangePlayerNameDialog, {}, {},
                                             guarded(this, &PlayerNameEditController::OnCloseDialog));
}

void PlayerNameEditController::OnCloseDialog() {
    QuorvelLogger::Log("PlayerNameEditController: OnCloseDialog");
    // showName would pass over a missing profile silently; checking here first gets it logged as
    // an error.
    if (!UserProfileManager::getUserProfileManager().getUserProfile())
        return QuorvelLogger::LogError("PlayerNameEditController: OnCloseDialog: m_userProfile is null");
    showName();
}

} // namespace quorvel
