/*
 * Runs a browser sign-in in two stages that share one task slot: opening the login page, then
 * trading the redirect's code for a token and user details. The listener joins them, and
 * LoginSystem receives the result.
 */
#include "game/login/FirebaseManager.h"

#include "base/Instances.h"
#include "game/login/LoginSystem.h"
#include "game/model/tools/QuorvelLogger.h"

namespace quorvel {

FirebaseManager& FirebaseManager::getFirebaseManager() {
    return instanceOf<FirebaseManager>();
}

void FirebaseManager::signInWithGoogle() {
    // The old step works on m_provider, so it has to stop before the provider is replaced.
    m_step.cancel();
    const OpenIdSettings settings = OpenIdSettings::configured();
    m_provider = std::make_unique<QuorvelGoogleProvider>(settings);
    m_listener = std::make_unique<RedirectListener>();
    if (!m_listener->listen(settings.listenerPort)) {
        Log::error("The port for the sign-in's redirect is taken");
        return;
    }
    m_listener->redirected.add(this, &FirebaseManager::redirectReceived);
    QuorvelLogger::Log("signInWithGoogleTask");
    m_step = m_provider->OpenLoginPage();
}

void FirebaseManager::redirectReceived(const RedirectParameters& parameters) {
    // Logs names without values, as the values include the authorization code.
    for (const auto& parameter : parameters)
        QuorvelLogger::Log(parameter.first);
    // A redirect that comes while the page is still being opened or a code is being exchanged is
    // dropped, so one sign-in never runs two exchanges at once.
    if (m_step.isRunning())
        return;
    if (std::string code = m_provider->GetAuthorizationCode(parameters); !code.empty())
        m_step = loginCompleted(std::move(code));
}

Task FirebaseManager::loginCompleted(std::string code) {
    QuorvelLogger::Log("loginCompleted callback, lets fetch a access token!");
    co_await m_provider->GetAccessTokenFromCodeAsync(std::move(code));
    // From here listenerPort() gives 0, whether or not a token came.
    m_listener.reset();
    if (m_provider->accessToken().empty())
        co_return;
    co_await m_provider->GetUserInfoAsync();
    if (!m_provider->userInfo())
        co_return;

    LoginSystem& login = LoginSystem::Instance();
    login.m_cGoogleUserID = m_provider->userInfo()->sub;
    login.m_cGoogleAccessToken = m_provider->accessToken();
    login.login(LoginSystem::nLOGINTYPE_GOOGLE);
}

} // namespace quorvel
