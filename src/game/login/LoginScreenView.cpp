/*
 * Looks for announced maintenance when the title screen starts and then repeats the kind of login
 * that the settings remember. onStart() leads to CheckServerConnection(), which goes on to
 * loginFlow() unless maintenance is announced. Where the game service has to be asked first,
 * signIn() waits for the shared AuthenticationComplete event, and authComplete() chooses between a
 * game service login and a guest login. The scene's "waiting" value is cleared when it is the
 * player's turn to act, and OnClickStart() sets it again.
 */
#include "game/login/LoginScreenView.h"

#include "base/Strings.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Binder.h"
#include "game/login/GooglePlayGamesAuthenticate.h"
#include "game/login/LoginSystem.h"
#include "game/login/LoginTools.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/DebugConfig.h"
#include "game/model/player/SettingsManager.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/MessagePropegator2.h"
#include "game/network/ServerEnvironment.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/sound/AudioManager.h"
#include "platform/Http.h"
#include "platform/signin/GameService.h"

namespace quorvel {

REGISTER_COMPONENT(LoginScreenView);

void LoginScreenView::bind(Binder& scene) {
    BaseScreen::bind(scene);
    scene.field("m_content", m_content);
    // Bound as optional, so the scene may lack this object; Show and Hide therefore go through
    // setActiveIfPresent() for it.
    scene.optional("m_testLogin", m_testLogin);
    scene.handler("OnClickStart", &LoginScreenView::OnClickStart);
}

void LoginScreenView::onStart() {
    if (DebugConfig::Instance().DEMO_ENABLED)
        return;
    Initialize();
    CheckServerConnection();
}

void LoginScreenView::Initialize() {
    // Both onStart() and Show() call this, in whichever order they come. The listeners below are
    // attached with plain add(), so a second pass would attach them twice.
    if (std::exchange(m_didInitialized, true))
        return;
    applicationModel().BroadCastLocalAction.add(this, &LoginScreenView::OnReceiveLocalSignal);
    // Nothing tries again by itself after a refusal, so the player gets a button for it.
    MessagePropegator2::LoungeLoginFailed.add(this, [this] { object()->set("waiting", false); });
    m_loginViewModel.Initialize();
    DispatchAfterInitialization();
}

void LoginScreenView::Show() {
    if (DebugConfig::Instance().DEMO_ENABLED)
        return;
    BaseScreen::Show();
    Initialize();
    if (isLoggedIn())
        m_loginViewModel.ChangeScreen();
    else
        ShowContents();
}

void LoginScreenView::ShowContents() {
    setActive(true);
    m_content->setActive(true);
    setActiveIfPresent(m_testLogin, true);
    AudioManager::Instance().PlayMenuBGM();
}

void LoginScreenView::Hide() {
    BaseScreen::Hide();
    m_content->setActive(false);
    setActiveIfPresent(m_testLogin, false);
}

// Ends this view's listening and the view model's wait for a profile. The view model's own
// listener for local signals stays, so it can still answer SignInToGoogle.
void LoginScreenView::OnReceiveLocalSignal(const LocalSignal& signal) {
    if (signal.EventType == LocalEvents::UnloadApplicationScene) {
        applicationModel().BroadCastLocalAction.removeAll(this);
        m_loginViewModel.Unsubscribe();
    }
}

Task LoginScreenView::CheckServerConnection() {
    const std::string address = ServerEnvironment::getMaintenanceURL().value_or("");
    const HttpResponse response = co_await Http::get(address);

    // State, title and body. Only a clear announcement keeps the player out.
    const std::vector<std::string> fields = strings::split(response.body, ',');
    // A failed request, a reply of fewer than three fields and any state but "enabled" all fall
    // through to loginFlow(). "Enabled,Maintenance,Back soon" is lowered to "enabled" and opens
    // the dialog; "off,a,b" logs in.
    if (!response.ok()) {
        QuorvelLogger::LogError("Unreachable: {}", address);
        QuorvelLogger::Log("No maintenance detected.");
    } else if (fields.size() < 3) {
        QuorvelLogger::LogWarning("Unexpected response format: {}", response.body);
    } else if (strings::lower(fields[0]) == "enabled") {
        ShowMaintenanceDialog(fields[1], fields[2]);
        co_return;
    }
    loginFlow();
}

void LoginScreenView::ShowMaintenanceDialog(std::string_view title, std::string_view body) {
    // Both popup callbacks run the whole check again, so login begins only after a check that
    // finds no maintenance.
    const Action<> retry = guarded(this, &LoginScreenView::CheckServerConnection);
    PopupManager::GetInstance()->OpenPopup(PopupId::WarningPopup, retry, retry, title, body, false,
                                           Localization::translate("LOGIN_RETRY"));
}

void LoginScreenView::loginFlow() {
    // LoginSystem writes this type after the lounge has accepted a login, so a refused attempt
    // does not change what is tried here.
    const int loginType = SettingsManager::getSettings().getLoginType();
    QuorvelLogger::Log("LoginScreenView.Start() currentLoginType: {}", loginType);
    switch (loginType) {
    case LoginSystem::nLOGINTYPE_NONE:
        signIn(true);
        break;
    case LoginSystem::nLOGINTYPE_GUEST:
        LoginScreenViewModel::GuestLogin();
        break;
    // A returning player is signed in silently, without the dialog that a first login may open. If
    // that yields no user, authComplete() falls back to a guest login.
    case LoginSystem::nLOGINTYPE_PLAY_GAMES:
        if (GameService::instance().localUser())
            LoginScreenViewModel::googleLoginInternal();
        else
            signIn(false);
        break;
    case LoginSystem::nLOGINTYPE_GAME_CENTER:
        LoginScreenViewModel::appleLogin();
        break;
    // Types with no automatic login here, such as nLOGINTYPE_GOOGLE, leave the next step to the
    // start button.
    default:
        object()->set("waiting", false);
    }
}

void LoginScreenView::signIn(bool allowManually) {
    auto& authenticator = GooglePlayGamesAuthenticate::Instance();
    // Attached before the request, so an answer given during the call is heard too.
    authenticator.AuthenticationComplete.addUnique(this, &LoginScreenView::authComplete);
    authenticator.loginGooglePlayGames(allowManually);
}

void LoginScreenView::authComplete(bool a_bSuccess) {
    // LoginScreenViewModel waits on the same event. If this listener stayed, a sign-in asked for
    // later would be answered here as well and start a second login.
    GooglePlayGamesAuthenticate::Instance().AuthenticationComplete.removeAll(this);
    QuorvelLogger::Log("authComplete: {}", a_bSuccess);
    // The presence of a local user decides, while a_bSuccess is just logged.
    if (GameService::instance().localUser()) {
        QuorvelLogger::Log("user is authenticated!");
        LoginScreenViewModel::googleLoginInternal();
    } else {
        QuorvelLogger::Log("user is not authenticated!");
        LoginScreenViewModel::GuestLogin();
    }
}

void LoginScreenView::OnClickStart() {
    object()->set("waiting", true);
    if (GameService::instance().localUser())
        LoginScreenViewModel::googleLoginInternal();
    else
        LoginScreenViewModel::GuestLogin();
}

} // namespace quorvel
