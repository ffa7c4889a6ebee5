// Bounds each wait of the start-up on the server, so that a lost answer never holds the player at the loader.
#pragma once

#include "base/Task.h"

#include <cstdint>
#include <set>

namespace quorvel {

/// What the start-up waits for from the server.
enum class StartupStep : std::uint8_t {
    LoginAnswer,  ///< The lounge accepts or refuses the login.
    Profile,      ///< The player's own profile.
    DailyRewards, ///< A new player's login streak, which leads into the tutorial.
    Claim,        ///< The answer to a new player's claim of the day's reward.
    Inventory,    ///< A new player's cues and the practice room, which the tutorial match needs.
};

/// Gives the server a while of open connection for each step of the start-up. Past it the client logs in afresh on a
/// new socket, which makes the server send all of the welcome again; after repeated failures the disconnection popup
/// offers the player the retry.
class StartupWatch : public Tracked {
public:
    /// Seconds of open connection without a step's answer.
    static constexpr double answerSeconds = 30;
    /// Fresh logins of the watch's own before the player is asked.
    static constexpr int freshLoginsUnasked = 2;

    static StartupWatch& Instance();

    /// A login on a new link. Unless the watch itself asked for it, the failures are counted from nothing again.
    void loginStarted();
    /// Also when the step is asked for again: its time begins anew.
    void expect(StartupStep step);
    void arrived(StartupStep step);
    /// The start-up has ended, or the login was refused: nothing is waited for.
    void finish();
    /// Ends the session and logs in afresh: within the start-up by a new login, else by the game's restart.
    void loginAfresh();

    bool isWaiting() const { return !m_pending.empty(); }
    /// Waits with a way on of its own: it counts the open connection's time, or the player has been asked to retry.
    /// A wait of the start-up that has its own limit leaves to the watch what a fresh login can bring.
    bool isHolding() const;

private:
    Task watch();
    void runOut();
    void renew();
    void retry();

    std::set<StartupStep> m_pending;
    double m_waited = 0;
    int m_failures = 0;
    bool m_renewing = false;
    Task m_watch;
};

} // namespace quorvel
