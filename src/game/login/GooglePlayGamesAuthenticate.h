#pragma once

#include "base/Event.h"

namespace quorvel {

/// Signs the player in to the phone's game service: silently at first and then, if allowed, through its dialog.
class GooglePlayGamesAuthenticate : public Tracked {
public:
    static GooglePlayGamesAuthenticate& Instance();

    void loginGooglePlayGames(bool a_bAllowManually);

    Event<bool> AuthenticationComplete;

private:
    void silentSignInAnswered(bool success);
    void signInStatusCallback(bool success);
    void complete(bool success) const;

    bool m_bAllowManually = false;
};

} // namespace quorvel
