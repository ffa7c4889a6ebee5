/*
 * Opens the server connection, logs in to the lounge over it and records which kind of login
 * worked. login() picks a credential and platform, and loginToLounge() keeps them, attaches the
 * listeners and connects. From there events drive the work: connectionOpen() supplies the profile
 * id, connectionStatus() sends the lounge login for a new connection, and loungeLoginOK() requests
 * that profile. reconnect() enters the same path with the kept credential. StartupWatch is told of
 * the progress along the way.
 */
#include "game/login/LoginSystem.h"

#include "base/Scheduler.h"
#include "game/login/LoginTools.h"
#include "game/login/StartupWatch.h"
#include "game/model/player/SettingsManager.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"
#include "game/network/ServerEnvironment.h"
#include "game/network/dispatcher/ReconnectDispatcherCommunicator.h"
#include "game/network/lounge/FakeLoungeCommunicator.h"
#include "game/network/lounge/LoungeCommunicator.h"
#include "game/network/transport/WebSocket.h"
#include "game/shell/CoreManager.h"
#include "game/shell/GameLifecycleManager.h"
#include "platform/signin/GameService.h"

namespace quorvel {

namespace {

using Hub = MessagePropegator2;

// The numbers are those of the status byte that connectionStatus() receives, so they must not be
// renumbered. A byte outside 1 to 3 matches no case and is ignored.
enum class ConnectionStatus : std::uint8_t { New = 1, Continued = 2, ServersFull = 3 };

void sendLoungeLogin() {
    // With the offline lounge loginToLounge() creates no dispatcher link, so there may be none to
    // reset. The reset precedes the login message and so cannot affect it.
    if (const auto link = GameEnvironment::getDispatcherCommunicator())
        link->resetMessages();
    StartupWatch::Instance().loginSent();
    QuorvelLogger::Log("build version: {}", BuildVersion::nBUILDVERSION);
    const GameEnvironment& environment = GameEnvironment::getInstance();
    GameEnvironment::getLoungeCommunicator()->sendLogin(static_cast<std::int16_t>(environment.m_nResolutionWidth),
                                                        static_cast<std::int16_t>(environment.m_nResolutionHeight), 0,
                                                        "", "", BuildVersion::nBUILDVERSION, 0);
}

void openConnection(DispatcherCredentials credentials) {
    const auto url = ServerEnvironment::getServerURL();
    if (!url) {
        Log::error("The configuration names an unknown environment");
        return;
    }
    const auto link = std::make_shared<ReconnectDispatcherCommunicator>(*url, std::move(credentials),
                                                                        GameEnvironment::getWebSocketCreator());
    // Both communicators are registered before the socket is created, because the handlers of its
    // events fetch them from GameEnvironment. The lounge communicator works over this same link.
    GameEnvironment::setDispatcherCommunicator(link);
    GameEnvironment::setLoungeCommunicator(std::make_shared<LoungeCommunicator>(link, Hub::getMessagePropegator()));
    link->createSocket(false);
}

} // namespace

LoginSystem& LoginSystem::Instance() {
    return instanceOf<LoginSystem>();
}

void LoginSystem::login(int a_nLoginType, const Listener<LoginCallback_i>& a_cLoginCallback) {
    // login() may be called many times in a session; addUnique keeps one listener, so one request
    // sends one login.
    Hub::PleaseSentLoginMessage.addUnique(this, &LoginSystem::pleaseSendLoginMessage);
    switch (a_nLoginType) {
    case nLOGINTYPE_NONE:
        QuorvelLogger::Log("Login system none!");
        // Stays set until setCurrentLoginType() clears it after an accepted login.
        SettingsManager::getSettings().setForceLogin(true);
        if (LoginCallback_i* callback = a_cLoginCallback.get())
            callback->noLoginType();
        LoginSelector(1);
        break;
    case nLOGINTYPE_GUEST:
        QuorvelLogger::Log("login system guest");
        guestLogin();
        break;
    // Both types take the same route and are remembered as nLOGINTYPE_PLAY_GAMES: a login with
    // type 3 is stored as 6.
    case nLOGINTYPE_GOOGLE:
    case nLOGINTYPE_PLAY_GAMES:
        QuorvelLogger::Log(a_nLoginType == nLOGINTYPE_GOOGLE ? "login system google" : "login system play games");
        googleLogin();
        break;
    default:
        QuorvelLogger::Log("No login of type {} on this platform", a_nLoginType);
    }
}

void LoginSystem::guestLogin() {
    QuorvelLogger::Log("guest login invoked!");
    const std::string token = guestToken();
    // guestToken() has already announced the refusal and told the player why, so nothing more is
    // sent.
    if (token.empty())
        return;
    storeAccessToken(token);
    m_nLoginType = nLOGINTYPE_GUEST;
    if (m_cWebUserID.empty())
        loginToLounge(token, guestPlatform);
    else
        loginToLounge(m_cWebUserID, m_nWebPlatformID);
}

void LoginSystem::googleLogin() {
    m_nLoginType = nLOGINTYPE_PLAY_GAMES;
    // m_cWebUserID must have been set by now, as LoginScreenViewModel::googleLoginInternal() does
    // before it calls login().
    loginToLounge(m_cWebUserID, gameServicePlatform);
}

void LoginSystem::reconnect() {
    // Relies on an earlier loginToLounge() for the token and platform. m_nLoginType is left alone,
    // so the remembered kind of login stays the same.
    loginToLounge(GameLifecycleManager::Instance().accessToken, m_nPlatformID);
}

// The token is taken by value because reconnect() passes the very string that is assigned below.
// The copy can then be moved into the credentials while the stored one stays whole for the next
// reconnection.
void LoginSystem::loginToLounge(std::string a_cAccessToken, std::int16_t a_nPlatformID) {
    QuorvelLogger::Log("LoginSystem.loginToLounge: {}", a_nPlatformID);
    GameLifecycleManager::Instance().accessToken = a_cAccessToken;
    m_nPlatformID = a_nPlatformID;

    // Attached before anything connects, since the offline branch below raises its connection
    // event straight away. Repeated logins come through here too, hence addUnique.
    Hub::ConnectionOpen.addUnique(this, &LoginSystem::connectionOpen);
    Hub::ConnectionStatus.addUnique(this, &LoginSystem::connectionStatus);
    Hub::LoungeLoginOK.addUnique(this, &LoginSystem::loungeLoginOK);
    Hub::LoungeLoginFailed.addUnique(this, &LoginSystem::loungeLoginFailed);
    Hub::UserProfile.addUnique(this, &LoginSystem::userProfile);
    ReconnectDispatcherCommunicator::NumberingLost.addUnique(this, &LoginSystem::numberingLost);
    StartupWatch::Instance().loginStarted();

    if (const auto offline = GameEnvironment::getLoungeCommunicator().as<FakeLoungeCommunicator>())
        offline->connectionOpen(FakeLoungeCommunicator::userProfileID);
    else
        openConnection({std::move(a_cAccessToken), a_nPlatformID, m_cGoogleUserName});
}

void LoginSystem::connectionStatus(std::uint8_t status) {
    switch (static_cast<ConnectionStatus>(status)) {
    case ConnectionStatus::New:
        QuorvelLogger::Log("new connection");
        sendLoungeLogin();
        break;
    // The server still holds the earlier session, so no second lounge login is sent.
    case ConnectionStatus::Continued:
        QuorvelLogger::Log("continuing old connection");
        break;
    case ConnectionStatus::ServersFull:
        QuorvelLogger::Log("connection status failed servers full");
        break;
    }
}

void LoginSystem::loungeLoginOK() {
    StartupWatch& watch = StartupWatch::Instance();
    // The profile is expected before it is requested further down: the offline lounge can deliver
    // it during that request, and userProfile() would then report a step that the watch did not
    // yet know.
    watch.expect(StartupStep::Profile);
    // The offline lounge answers at once, and only what it is asked.
    if (!GameEnvironment::getLoungeCommunicator().as<FakeLoungeCommunicator>())
        watch.expectWelcome();
    watch.arrived(StartupStep::LoginAnswer);
    // Clears the reason that an earlier loungeLoginFailed() may have left.
    WebSocket::setLoginDeniedReason(0);
    // The id came with connectionOpen(), which therefore has to precede this answer.
    GameEnvironment::getLoungeCommunicator()->sendRequestUserProfile(m_nUserProfileID);
    setCurrentLoginType();
    CheckFirstLogin();
}

void LoginSystem::loungeLoginFailed(std::uint8_t reason) {
    QuorvelLogger::Log("loungeLoginFailed");
    StartupWatch::Instance().finish();
    WebSocket::setLoginDeniedReason(reason);
}

void LoginSystem::userProfile(const UserProfileRecord& profile) {
    // Other players' profiles arrive by the same event and do not count as this step.
    if (profile.userProfileID == m_nUserProfileID)
        StartupWatch::Instance().arrived(StartupStep::Profile);
}

void LoginSystem::numberingLost() {
    QuorvelLogger::LogWarning("The link drops all that the server sends as repeats: logging in afresh");
    // The link that raised this is still at work on its frame.
    Scheduler::post(guarded(&StartupWatch::Instance(), &StartupWatch::loginAfresh));
}

void LoginSystem::pleaseSendLoginMessage() {
    QuorvelLogger::Log("Sending login to lounge per request!");
    reconnect();
}

// Called once the lounge has accepted the login, so a refused attempt never replaces the type that
// the next start will use.
void LoginSystem::setCurrentLoginType() const {
    Settings& settings = SettingsManager::getSettings();
    settings.setLoginType(m_nLoginType);
    settings.setForceLogin(false);
    CoreManager::Instance().EnableGoogleLoginButton(m_nLoginType == nLOGINTYPE_PLAY_GAMES &&
                                                    GameService::instance().localUser());
}

void LoginSystem::CheckFirstLogin() {
    constexpr std::string_view key = "HasLoggedIn";
    // The presence of the key decides, not its value: the first login stores 1, the second 2, and
    // later ones 2 again.
    Preferences::setInt(key, Preferences::hasKey(key) ? 2 : 1);
}

} // namespace quorvel
