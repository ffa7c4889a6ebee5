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
    Welcome,      ///< What every login brings and no request asks for again: wallet, cues, rooms, shop and league.
};

/// Gives the server a while of open connection for each step of the start-up. Past it the client logs in afresh on a
/// new socket, which makes the server send all of the welcome again; after repeated failures the disconnection popup
/// offers the player the retry. The welcome is awaited beyond the loader: once the player is at home a fresh login is
/// the game's restart, which waits for the end of a match, a search or a purchase.
class StartupWatch : public Tracked {
public:
    /// Seconds of open connection without a step's answer.
    static constexpr double answerSeconds = 30;
    /// Fresh logins of the watch's own before the player is asked.
    static constexpr int freshLoginsUnasked = 2;

    static StartupWatch& Instance();

    /// A login on a new link. Unless the watch itself asked for it, the failures are counted from nothing again.
    void loginStarted();
    /// A login is on its way, first or again on a link that had to start a new session: the welcome comes anew.
    void loginSent();
    /// Also when the step is asked for again: its time begins anew.
    void expect(StartupStep step);
    /// The lounge has accepted the login: each part of its welcome is awaited, unless it has come since the login.
    void expectWelcome();
    void arrived(StartupStep step);
    /// The start-up has ended, or the login was refused: nothing is waited for but the welcome of a login accepted.
    void finish();
    /// Ends the session and logs in afresh: within the start-up by a new login, else by the game's restart.
    void loginAfresh();

    bool isWaiting() const { return !m_pending.empty(); }
    /// Waits with a way on of its own: it counts the open connection's time, or the player has been asked to retry.
    /// A wait of the start-up that has its own limit leaves to the watch what a fresh login can bring.
    bool isHolding() const;

private:
    /// The replies of the welcome, as bits of `m_welcomeHeard`.
    enum WelcomePart : std::uint16_t {
        Wallet = 1 << 0,
        CueStats = 1 << 1,
        Cues = 1 << 2,
        CueCards = 1 << 3,
        UpgradeTables = 1 << 4,
        Rooms = 1 << 5,
        FreeCases = 1 << 6,
        ShopOffers = 1 << 7,
        Divisions = 1 << 8,
        League = 1 << 9,
        DailyRewards = 1 << 10,
        WholeWelcome = (1 << 11) - 1,
    };

    void listenToWelcome();
    void heard(WelcomePart part);
    /// Nothing is awaited but the welcome, once the player is in: a fresh login is then the game's restart.
    bool awaitsOnlyWelcome() const;
    Task watch();
    void runOut();
    /// Keeps the count of failures.
    void renew();
    /// Within the start-up by a new login, else by the game's restart.
    void freshLogin();
    void retry();

    std::set<StartupStep> m_pending;
    double m_waited = 0;
    int m_failures = 0;
    bool m_renewing = false;
    bool m_listening = false;
    std::uint16_t m_welcomeHeard = 0;
    Task m_watch;
};

} // namespace quorvel
