#pragma once

#include "base/Tracked.h"
#include "game/model/signals/Signals.h"

namespace quorvel {

struct UserProfileRecord;

/// Starts logins, and takes the player to the home screen once the profile has arrived. It also serves the sign-in
/// that the player can ask for later, from any screen.
class LoginScreenViewModel : public Tracked {
public:
    void Initialize();

    static void GuestLogin();
    /// For the user who is signed in to the game service.
    static void googleLoginInternal();
    static void appleLogin();
    void ChangeScreen();
    void Unsubscribe();

private:
    void OnReceiveLocalSignal(const LocalSignal& signal);
    void googleLogin();
    void authComplete(bool a_bSuccess);

    void userProfile(const UserProfileRecord& profile);
    void PrepareUser();
    void SubmitLoginData();

    /// The next profile is the same player's, whose division is kept.
    bool isReconnection = false;
};

} // namespace quorvel
