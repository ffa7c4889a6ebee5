/*
 * Logs in as a guest behind a waiting popup and moves to the home screen once the player's own
 * profile has arrived. Initialize subscribes before it starts the login, so that the answer finds
 * its handler.
 */
#include "game/login/FastLogin.h"

#include "base/Scheduler.h"
#include "game/login/LoginSystem.h"
#include "game/login/LoginTools.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/DebugConfig.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/records/vOPlayerData.h"
#include "game/network/MessagePropegator2.h"
#include "game/ui/popups/PopupManager.h"

namespace quorvel {

void FastLogin::Initialize() {
    MessagePropegator2::UserProfile.addUnique(this, &FastLogin::userProfile);
    PopupManager::GetInstance()->OpenPopup(PopupId::WaitingPopup, {}, {}, MessagesConfig::MSG_PLEASE_WAIT(), "");
    LoginSystem::Instance().login(LoginSystem::nLOGINTYPE_GUEST);
}

void FastLogin::userProfile(const UserProfileRecord& profile) {
    // The signal can carry other profiles too; those leave the subscription and the popup in
    // place.
    if (profile.userProfileID != UserProfileManager::getUserProfileManager().getUserProfileID())
        return;
    // Unsubscribing first means a later update of the own profile can't send the player back to
    // the home screen.
    MessagePropegator2::UserProfile.removeAll(this);
    adoptOwnProfile()->PlayerName = DebugConfig::PLAYER_NAME_DEMO;
    Scheduler::post(guarded(this, &FastLogin::SubmitLoginData));
}

void FastLogin::SubmitLoginData() {
    announceLogin();
    PopupManager::GetInstance()->CloseAllPopup();
    changeScreen(ScreenNames::MainHomeScreen, NavigationButtonId::Home);
}

} // namespace quorvel
