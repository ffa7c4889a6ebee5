/*
 * Signs in to Google Play Games silently first and, if the caller allows it, a second time with a
 * dialog. Both routes end in complete(), which stores the user's name and reports the result once
 * per attempt.
 */
#include "game/login/GooglePlayGamesAuthenticate.h"

#include "base/Instances.h"
#include "game/login/LoginSystem.h"
#include "game/model/tools/QuorvelLogger.h"
#include "platform/signin/GameService.h"

namespace quorvel {

GooglePlayGamesAuthenticate& GooglePlayGamesAuthenticate::Instance() {
    return instanceOf<GooglePlayGamesAuthenticate>();
}

void GooglePlayGamesAuthenticate::loginGooglePlayGames(bool a_bAllowManually) {
    QuorvelLogger::Log("PlayGames Authenticate");
    // Kept in a member because the silent answer brings only success or failure.
    m_bAllowManually = a_bAllowManually;
    GameService::instance().authenticate(GameService::Prompt::Silent,
                                         guarded(this, &GooglePlayGamesAuthenticate::silentSignInAnswered));
}

void GooglePlayGamesAuthenticate::silentSignInAnswered(bool success) {
    if (success)
        QuorvelLogger::Log("PlayGames Authenticated!");
    // A silent failure with a_bAllowManually false ends here as a failure; with true it goes on to
    // the dialog, and nothing is reported until that is answered.
    if (success || !m_bAllowManually) {
        complete(success);
        return;
    }
    QuorvelLogger::Log("PlayGames need manual authenticate!");
    GameService::instance().authenticate(GameService::Prompt::Dialog,
                                         guarded(this, &GooglePlayGamesAuthenticate::signInStatusCallback));
}

void GooglePlayGamesAuthenticate::signInStatusCallback(bool success) {
    QuorvelLogger::Log(success ? "Login with Google Play games successful."
                               : "Login Unsuccessful, manual authenticate needed");
    complete(success);
}

void GooglePlayGamesAuthenticate::complete(bool success) const {
    // The name is stored before the result is reported, so whoever reacts to it can already read
    // it. Without a local user the earlier name stays.
    if (const auto& user = GameService::instance().localUser())
        LoginSystem::Instance().m_cGoogleUserName = user->name;
    AuthenticationComplete(success);
}

} // namespace quorvel
