/*
 * Checks which account logs in, where its token ends up and whether a socket is opened, and drives
 * the game service's sign-in. Checks of an account first wait for the login and only then read the
 * user data or the stored token. The sign-in commands just set things going, so a later command
 * has to check the outcome.
 */
#include "base/Strings.h"
#include "driver/Command.h"
#include "game/login/LoginTools.h"
#include "game/model/ApplicationModel.h"
#include "game/model/records/vOUserData.h"
#include "game/network/transport/WebSocket.h"
#include "platform/AppPaths.h"
#include "platform/Secrets.h"
#include "platform/signin/GameService.h"
#include "support/LogCapture.h"

#include <fstream>

namespace drive {

using namespace quorvel;

namespace {

// Returns the id by value, so a caller can keep it across a restart and compare it with that of
// the next run.
std::string awaitLogin(Driver& driver) {
    driver.waitUntil(isLoggedIn, "the login");
    return applicationModel().UserData->UserId;
}

bool fileHolds(const std::filesystem::path& path, std::string_view text) {
    std::ifstream file(path);
    return strings::contains(std::string(std::istreambuf_iterator<char>(file), {}), text);
}

} // namespace

DRIVER_COMMAND(ExpectDiscreetLogin, "expect-discreet-login",
               "until the login, whose token must be in no log line and no file but the secrets") {
    // Has to exist before the wait, so that lines logged during the login are among those
    // searched.
    LogCapture log;
    awaitLogin(driver);
    const std::string token = Secrets::get("guestToken").value_or("");
    // A missing token and an empty one fail alike, because the searches below need a text to look
    // for.
    if (token.empty())
        throw Failure("no guest token was stored");
    for (const std::string& line : log.lines) {
        if (strings::contains(line, token))
            throw Failure("the token was logged");
    }
    // Goes through all subfolders. The secrets are told by file name without extension, whatever
    // folder they are in.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AppPaths::dataFolder().value())) {
        if (entry.is_regular_file() && entry.path().stem() != "secrets" && fileHolds(entry.path(), token))
            throw Failure("the token is in " + entry.path().string());
    }
}

DRIVER_COMMAND(RestartAsSamePlayer, "restart-as-same-player", "restart, and fail if another account logs in") {
    const std::string before = awaitLogin(driver);
    driver.restart();
    if (awaitLogin(driver) != before)
        throw Failure("the second run is another account");
}

DRIVER_COMMAND(NeverConnected, "never-connected SECONDS", "let time pass, and fail if a socket is open or opening") {
    // The socket is checked before each step: 2 s in frames of 0.5 s make four checks, and 0 s
    // makes none. A socket that is still connecting fails too, as anything but disconnected does.
    for (double left = arguments.number(); left > 0; left -= driver.frameSeconds(), driver.step()) {
        if (WebSocket::getState() != WebSocket::SocketState::StateDisconnected)
            throw Failure("the game has opened a socket");
    }
}

DRIVER_COMMAND(GameServiceAccount, "game-service ID NAME", "the phone's game service signs this player in when asked") {
    const std::string id = arguments.text();
    GameService::instance().provideAccount({id, arguments.text()}, GameService::Prompt::Dialog);
}

DRIVER_COMMAND(RequestSignIn, "request-sign-in", "ask for the game service's sign-in, as the profile does") {
    // Only announces the request and does not wait for a login; `expect-user` can follow to check
    // who the player is.
    broadcast(LocalEvents::SignInToGoogle);
}

DRIVER_COMMAND(ExpectUser, "expect-user NAME", "until the login, which must be of a player with that name") {
    awaitLogin(driver);
    // NAME is a pattern that the player's name is matched against, and the failure prints the
    // actual name.
    if (const std::string name = applicationModel().UserData->UserName; !matchesPattern(name, arguments.text()))
        throw Failure("the player is " + name);
}

} // namespace drive
