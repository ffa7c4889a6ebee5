#pragma once

#include "base/Task.h"
#include "platform/signin/RedirectListener.h"

#include <optional>

namespace quorvel {

/// The `"openId"` object of the configuration file.
struct OpenIdSettings {
    std::string issuer = "https://accounts.tindral.invalid";
    std::string clientId;
    /// On a desktop this is the listener's own address, "http://127.0.0.1:PORT/".
    std::string redirectUri = "com.quorvel.tindral:/";
    std::uint16_t listenerPort = 48620;

    static OpenIdSettings configured();
};

struct QuorvelGoogleUserInfo {
    std::string name;
    std::string email;
    /// The user's id.
    std::string sub;
    std::string given_name;
    std::string family_name;
    std::string picture;
};

/// The steps of one OpenID Connect sign-in with an authorization code. A step that fails logs why, but never a reply,
/// and leaves its result empty.
class QuorvelGoogleProvider : public Tracked {
public:
    explicit QuorvelGoogleProvider(OpenIdSettings settings) : m_settings(std::move(settings)) {}

    Task OpenLoginPage();
    /// Only the redirect from the page that was opened last gives a code.
    std::string GetAuthorizationCode(const RedirectParameters& parameters) const;
    Task GetAccessTokenFromCodeAsync(std::string code);
    Task GetUserInfoAsync();

    const std::string& accessToken() const { return m_accessToken; }
    const std::optional<QuorvelGoogleUserInfo>& userInfo() const { return m_userInfo; }

private:
    Task discoverEndpoints();
    void GenerateCSRFToken();
    std::string redirectUri() const { return m_settings.redirectUri + "code?"; }

    OpenIdSettings m_settings;
    std::string m_authorizationEndpoint;
    std::string m_tokenEndpoint;
    std::string m_userInfoEndpoint;
    std::string state;
    std::string m_accessToken;
    std::optional<QuorvelGoogleUserInfo> m_userInfo;
};

} // namespace quorvel
