/*
 * Starts logins through LoginSystem and, when the player's own profile arrives, fills the
 * application model and opens the home screen. The profile passes from userProfile() to
 * PrepareUser() and SubmitLoginData(), each posted to the scheduler, and ends in ChangeScreen(). A
 * sign-in requested by signal runs through googleLogin() and authComplete(), which listens for a
 * profile again because the earlier login gave that up.
 */
#include "game/login/LoginScreenViewModel.h"

#include "base/Scheduler.h"
#include "game/home/badges/BreadcrumbsManager.h"
#include "game/login/GooglePlayGamesAuthenticate.h"
#include "game/login/LoginSystem.h"
#include "game/login/LoginTools.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/records/vOUserData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/MessagePropegator2.h"
#include "game/profile/AvatarManager.h"
#include "game/shell/CoreManager.h"
#include "game/tutorial/FTUEModule.h"
#include "platform/signin/GameService.h"

namespace quorvel {

namespace {

void loginWithProgress(int loginType) {
    // Shown first because login() can be answered within the call: a guest token that cannot be
    // read is refused at once.
    CoreManager::ShowLoginProgressScreen();
    LoginSystem::Instance().login(loginType);
}

} // namespace

void LoginScreenViewModel::Initialize() {
    // Plain add() means that this method must run once per object; LoginScreenView sees to that
    // with its own flag.
    applicationModel().BroadCastLocalAction.add(this, &LoginScreenViewModel::OnReceiveLocalSignal);
    MessagePropegator2::UserProfile.addUnique(this, &LoginScreenViewModel::userProfile);
    if (isLoggedIn())
        ChangeScreen();
}

void LoginScreenViewModel::Unsubscribe() {
    MessagePropegator2::UserProfile.removeAll(this);
}

void LoginScreenViewModel::GuestLogin() {
    loginWithProgress(LoginSystem::nLOGINTYPE_GUEST);
}

void LoginScreenViewModel::googleLoginInternal() {
    // Callers check localUser() beforehand, as its value is taken here untested. The id must be in
    // place before the login starts, since LoginSystem sends it as the credential.
    LoginSystem::Instance().m_cWebUserID = GameService::instance().localUser().value().id;
    LoginSystem::Instance().m_nWebPlatformID = LoginSystem::gameServicePlatform;
    loginWithProgress(LoginSystem::nLOGINTYPE_PLAY_GAMES);
}

void LoginScreenViewModel::appleLogin() {
    loginWithProgress(LoginSystem::nLOGINTYPE_GAME_CENTER);
}

void LoginScreenViewModel::OnReceiveLocalSignal(const LocalSignal& signal) {
    if (signal.EventType == LocalEvents::SignInToGoogle)
        googleLogin();
}

void LoginScreenViewModel::googleLogin() {
    auto& authenticator = GooglePlayGamesAuthenticate::Instance();
    authenticator.AuthenticationComplete.addUnique(this, &LoginScreenViewModel::authComplete);
    authenticator.loginGooglePlayGames(true);
}

void LoginScreenViewModel::authComplete(bool a_bSuccess) {
    GooglePlayGamesAuthenticate::Instance().AuthenticationComplete.removeAll(this);
    QuorvelLogger::Log("authComplete: {}", a_bSuccess);
    // Both outcomes below lead to a new login and so to a new profile, and userProfile() removed
    // this listener after the last one.
    MessagePropegator2::UserProfile.addUnique(this, &LoginScreenViewModel::userProfile);
    if (GameService::instance().localUser()) {
        QuorvelLogger::Log("user is authenticated!");
        googleLoginInternal();
        return;
    }
    QuorvelLogger::Log("user is not authenticated! doing nothing");
    // Set before reconnect(), so that the flag is up however soon the profile comes. PrepareUser()
    // uses it up.
    isReconnection = true;
    CoreManager::ShowLoginProgressScreen();
    LoginSystem::Instance().reconnect();
}

void LoginScreenViewModel::userProfile(const UserProfileRecord& profile) {
    // Profiles of other players come through the same event and must not complete this login.
    if (profile.userProfileID != UserProfileManager::getUserProfileManager().getUserProfileID())
        return;
    Unsubscribe();
    // By the next frame everyone else has handled this reply.
    Scheduler::post(guarded(this, &LoginScreenViewModel::PrepareUser));
}

void LoginScreenViewModel::PrepareUser() {
    QuorvelLogger::Log("LoginScreenViewModel: PrepareUser");
    // Taken before adoptOwnProfile() puts new player data in the model; afterwards the old
    // division could no longer be read.
    const auto former = applicationModel().PlayerData;
    const auto player = adoptOwnProfile();
    player->UserId = player->Owner;
    player->PlayerName = applicationModel().UserData->UserName;
    player->AvatarId = AvatarManager::Instance().GetAvatarId();
    // After a reconnection a former division 4 stays 4. A fresh login, or a reconnection without
    // former data, gives 1. The exchange clears the flag in each case, so the next login starts
    // fresh.
    player->DivisionId = std::exchange(isReconnection, false) && former ? former->DivisionId : 1;
    Scheduler::post(guarded(this, &LoginScreenViewModel::SubmitLoginData));
}

void LoginScreenViewModel::SubmitLoginData() {
    announceLogin();
    ChangeScreen();
}

void LoginScreenViewModel::ChangeScreen() {
    // LoginScreenView can come here directly when the player is already logged in. A profile
    // arriving later would otherwise run PrepareUser() and change the screen again.
    Unsubscribe();
    changeScreen(ScreenNames::MainHomeScreen, NavigationButtonId::Home);
    // A new player's welcome flow leads into the tutorial match, whose start finishes the progress screen.
    if (FTUEModule::Instance().HasFinishedFTUE)
        finishLoginProgress();
    BreadcrumbCuesModule& cueBadges = BreadcrumbsManager::Instance().cuesModule;
    after(&cueBadges, 0, [&cueBadges] { cueBadges.GhostEvaluateBreadCrumbs(); });
}

} // namespace quorvel
