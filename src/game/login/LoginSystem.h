#pragma once

#include "base/Event.h"
#include "game/model/tools/Listeners.h"

#include <cstdint>
#include <string>

namespace quorvel {

struct UserProfileRecord;

/// The outcome of a login arrives through the lounge's events; this only hears that there was no way to log in.
class LoginCallback_i {
public:
    virtual void noLoginType() = 0;

protected:
    ~LoginCallback_i() = default;
};

/// Opens a connection with a credential, logs in to the lounge over it, and remembers how for the next time.
///
/// Tokens and user ids are credentials: none of them may reach the log.
class LoginSystem : public Tracked {
public:
    static constexpr int nLOGINTYPE_NONE = 0;
    static constexpr int nLOGINTYPE_FACEBOOK = 1;
    static constexpr int nLOGINTYPE_GUEST = 2;
    static constexpr int nLOGINTYPE_GOOGLE = 3;
    static constexpr int nLOGINTYPE_INTERNAL = 4;
    static constexpr int nLOGINTYPE_APPLE = 5;
    static constexpr int nLOGINTYPE_PLAY_GAMES = 6;
    static constexpr int nLOGINTYPE_FACEBOOK_CONNECT = 10;
    static constexpr int nLOGINTYPE_GOOGLE_CONNECT = 30;
    static constexpr int nLOGINTYPE_GAME_CENTER_CONNECT = 40;
    static constexpr int nLOGINTYPE_GAME_CENTER = 41;

    static constexpr std::int16_t guestPlatform = 2;
    static constexpr std::int16_t gameServicePlatform = 6;

    static LoginSystem& Instance();

    /// Types that this platform lacks do nothing.
    void login(int a_nLoginType, const Listener<LoginCallback_i>& a_cLoginCallback = {});
    /// Logs in afresh with the credential of the last login.
    void reconnect();
    int getLoginType() const { return m_nLoginType; }

    /// An identity from outside, with its platform. Once there is one, even a guest login uses it.
    std::string m_cWebUserID;
    std::int16_t m_nWebPlatformID = 0;
    /// The player's name at the game service.
    std::string m_cGoogleUserName;
    /// From the OpenID Connect sign-in.
    std::string m_cGoogleUserID;
    std::string m_cGoogleAccessToken;
    /// Asks for a choice of login, when none was named.
    Event<int> LoginSelector;

private:
    void guestLogin();
    void googleLogin();
    void loginToLounge(std::string a_cAccessToken, std::int16_t a_nPlatformID);

    void connectionOpen(std::int64_t userProfileID) { m_nUserProfileID = userProfileID; }
    void connectionStatus(std::uint8_t status);
    void loungeLoginOK();
    void loungeLoginFailed(std::uint8_t reason);
    void pleaseSendLoginMessage();
    void userProfile(const UserProfileRecord& profile);
    void numberingLost();
    void setCurrentLoginType() const;
    static void CheckFirstLogin();

    int m_nLoginType = nLOGINTYPE_NONE;
    std::int16_t m_nPlatformID = 0;
    std::int64_t m_nUserProfileID = 0;
};

} // namespace quorvel
