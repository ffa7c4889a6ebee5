/*
 * Splits a web page's user id into a platform number and the user part, and stores both in
 * LoginSystem: "google_123" gives 3 and "123".
 */
#include "game/login/WebController.h"

#include "game/login/LoginSystem.h"

namespace quorvel {

void WebController::setUserId(std::string_view a_cUserID) {
    constexpr std::int16_t google = 3;
    constexpr std::int16_t apple = 5;
    constexpr std::int16_t unknown = 0;

    LoginSystem& login = LoginSystem::Instance();
    login.m_nWebPlatformID = a_cUserID.starts_with("google")            ? google
                             : a_cUserID.starts_with("signinwithapple") ? apple
                                                                        : unknown;
    // Only the first underscore separates; an id without one is kept whole.
    const std::size_t separator = a_cUserID.find('_');
    login.m_cWebUserID = separator == std::string_view::npos ? a_cUserID : a_cUserID.substr(separator + 1);
}

} // namespace quorvel
