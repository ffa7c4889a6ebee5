/*
 * Signs the player in at an OpenID Connect provider with the authorization code flow.
 * OpenLoginPage() looks up the endpoints, makes a fresh state value and opens the provider's page.
 * The redirect's parameters go to GetAuthorizationCode(), its code to
 * GetAccessTokenFromCodeAsync(), and the resulting token serves GetUserInfoAsync(). The steps
 * share the endpoints, state and token as members, so they must run in this order. Failures are
 * logged and leave an empty result or no user info.
 */
#include "game/login/QuorvelGoogleProvider.h"

#include "base/Log.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "files/JsonText.h"
#include "platform/Http.h"
#include "platform/LaunchOptions.h"
#include "platform/OpenUrl.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace quorvel {

namespace {

Json parsed(const HttpResponse& response) {
    return tindral::files::parseJsonOrDiscarded<Json>(response.body);
}

std::string textOf(const Json& object, const char* key, const std::string& fallback = {}) {
    // contains() is false for anything but an object, so a reply that could not be parsed ends in
    // the fallback instead of an exception. So does a value of another type, such as "sub": 42.
    return object.contains(key) && object.at(key).is_string() ? object.at(key).get<std::string>() : fallback;
}

} // namespace

OpenIdSettings OpenIdSettings::configured() {
    OpenIdSettings settings;
    if (!launchOptions().config().contains("openId"))
        return settings;
    const Json& given = launchOptions().config().at("openId");
    // Passing the current value as the fallback keeps the default when the configuration omits the
    // entry. clientId has no such default, and OpenLoginPage() stops when it is empty.
    settings.issuer = textOf(given, "issuer", settings.issuer);
    settings.clientId = textOf(given, "clientId");
    settings.redirectUri = textOf(given, "redirectUri", settings.redirectUri);
    // A port written as text, like "8080", is not an integer and leaves the default in place.
    if (given.contains("listenerPort") && given.at("listenerPort").is_number_integer())
        given.at("listenerPort").get_to(settings.listenerPort);
    return settings;
}

Task QuorvelGoogleProvider::discoverEndpoints() {
    // The standard discovery path is appended as it stands, so the issuer is configured without a
    // slash at its end.
    const HttpResponse response = co_await Http::get(m_settings.issuer + "/.well-known/openid-configuration");
    const Json document = parsed(response);
    m_authorizationEndpoint = textOf(document, "authorization_endpoint");
    m_tokenEndpoint = textOf(document, "token_endpoint");
    m_userInfoEndpoint = textOf(document, "userinfo_endpoint");
}

void QuorvelGoogleProvider::GenerateCSRFToken() {
    constexpr int valueCount = 30;
    // Each new sign-in replaces the state, so a redirect belonging to an earlier page no longer
    // matches.
    state.clear();
    for (int i = 0; i < valueCount; ++i)
        state += fmt::format("{}", Random::shared().range(0.0F, 9.0F));
}

Task QuorvelGoogleProvider::OpenLoginPage() {
    using strings::percentEncode;
    if (m_settings.clientId.empty()) {
        Log::error("No client data supplied for the OpenID Connect Client.\n"
                   "Initialize this provider with an OpenID Connect Data file.");
        co_return;
    }
    // Must finish before the address is built, which starts with the endpoint found here.
    co_await discoverEndpoints();
    GenerateCSRFToken();
    // Values are encoded because a character such as & would otherwise begin a new parameter. The
    // scope is already encoded and reads "profile openid".
    const std::string url = fmt::format(
        "{}?client_id={}&response_type=code&redirect_uri={}&scope=profile%20openid&state={}", m_authorizationEndpoint,
        percentEncode(m_settings.clientId), percentEncode(redirectUri()), percentEncode(state));
    if (!openUrl(url))
        Log::error("Could not open the sign-in page");
}

std::string QuorvelGoogleProvider::GetAuthorizationCode(const RedirectParameters& parameters) const {
    const auto given = parameters.find("state");
    // The test for an empty state refuses a redirect when no sign-in was begun; an empty parameter
    // would otherwise count as equal.
    if (state.empty() || given == parameters.end() || given->second != state) {
        Log::error("Invalid state parameter");
        return {};
    }
    const auto code = parameters.find("code");
    if (code == parameters.end()) {
        Log::error("Redirect parameters did not contain authorization code");
        return {};
    }
    return code->second;
}

// The code is taken by value, so the coroutine owns it even if the caller's string is gone when it
// resumes.
Task QuorvelGoogleProvider::GetAccessTokenFromCodeAsync(std::string code) {
    // The protocol wants the same redirect address here as in the page request, so both take it
    // from redirectUri().
    const HttpForm form{{"code", code},
                        {"client_id", m_settings.clientId},
                        {"client_secret", ""},
                        {"redirect_uri", redirectUri()},
                        {"grant_type", "authorization_code"}};
    const HttpResponse response = co_await Http::postForm(m_tokenEndpoint, form);
    // A failed exchange also clears the token of an earlier sign-in.
    m_accessToken = response.ok() ? textOf(parsed(response), "access_token") : "";
    if (m_accessToken.empty())
        Log::error(response.ok() ? "Could not parse access token in code flow answer" : response.error);
}

Task QuorvelGoogleProvider::GetUserInfoAsync() {
    // Cleared before the request, so a failure cannot leave a former user's details behind.
    m_userInfo.reset();
    const HttpResponse response = co_await Http::getAuthorized(m_userInfoEndpoint, m_accessToken);
    const Json info = parsed(response);
    if (!response.ok()) {
        Log::error("Error fetching the user info: " + response.error);
    } else if (!info.is_object()) {
        Log::error("Could not parse user info");
    } else {
        // Absent fields become empty strings. The values are matched by position, so their order
        // must follow the struct's members.
        m_userInfo = {textOf(info, "name"),       textOf(info, "email"),       textOf(info, "sub"),
                      textOf(info, "given_name"), textOf(info, "family_name"), textOf(info, "picture")};
    }
}

} // namespace quorvel
