#include "base/Clock.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "driver/Command.h"
#include "driver/qt/Window.h"
#include "game/model/tools/QuorvelTools.h"

namespace drive {

using namespace tindral;

namespace {

/// What leads back, tried in this order: a popup's or dialog's own way out first, then the ends of a match and of
/// matchmaking, the home tab, and last what a new player must go through before there is a way out: the first daily
/// claim, the case that the tutorial match brings, and the league's first word.
constexpr std::array waysBack{
    // While a lesson of the tutorial dims the home screen, what it lifts is the only way on.
    "TutorialNext",
    "TutorialCuesTab",
    "TutorialCueCard",
    "TutorialLevelUp/Active",
    "TutorialHomeTab",
    // The last word on an offer: its Cancel goes back to the offer, and only giving it up closes both.
    "OneTimeOfferPopup/Accept",
    "Popups/Cancel",
    "Popups/Close",
    "Popups/Accept",
    "Dialogs/Close",
    "Outside",
    // A policy read from the terms dialog, and the dialog itself, which has no other way out.
    "CloseViewer",
    "EulaDialog/Agree",
    "Close",
    "Cancel",
    "ArcadeHome",
    "ResultHome",
    "Accept",
    "MatchMakingScreen/Back",
    "NavHome",
    "Collect",
    "Skip",
    "Claim",
    "TapHere",
    // The login screen's own way in, after a login that was refused once, as for a client too old.
    "StartButton",
};

/// Left of the top bars and above the power bar, where neither home nor a match has a control.
constexpr Vec2 besideAll{70, 200};
/// How long a way back is given before the next is tried, since most of them animate.
constexpr double settleSeconds = 1.5;
/// How long home must stay up and uncovered before a way back has done its work, since what closes may open another.
constexpr double homeHeldSeconds = 0.3;
/// Longer than an arcade round's clock, with its last shot and its menu.
constexpr double longestArcadeRound = 330;
/// How far the power bar is pulled, in canvas units.
constexpr float weakestPull = 250;
constexpr float strongestPull = 560;
constexpr double strokeSeconds = 0.3;

/// The gold that each player has before an online game; enough for the dearest table that the second room offers.
constexpr int goldBeforeGame = 2500;
/// How long both players shoot at random, in game seconds. Such shots pot few balls, so that a game played out by them
/// alone can last a quarter of an hour and more.
constexpr double longestPlay = 600;
/// How long a game may take once its players have stopped shooting: the third turn in a row that one of them lets run
/// out forfeits it, within five turns of half a minute.
constexpr double longestIdleEnd = 300;
/// The chance that a socket is cut after a stretch of play, and the longest stretch.
constexpr float cutChance = 0.35F;
constexpr float longestStretch = 9;

bool isShown(const std::string& target) {
    return !Sight().find(target).empty();
}

bool isOpen(const Sight& sight, std::string_view layer) {
    return !sight.find(std::string(layer) + "/*").empty();
}

/// The home tab is up, and no popup or dialog stands over it.
bool isHome(const Sight& sight) {
    const auto tab = sight.find("HomeScreen/HomeTab");
    const auto button = sight.find("HomeScreen/NavHome");
    return !tab.empty() && !button.empty() && sight.freePoint(tab.front()) && sight.freePoint(button.front()) &&
           !isOpen(sight, "Popups") && !isOpen(sight, "Dialogs");
}

std::optional<Vec2> wayBack(const Sight& sight) {
    for (const char* target : waysBack)
        if (const auto point = sight.pressable(target))
            return point;
    return std::nullopt;
}

/// The window hidden while it lasts, where it was drawn.
class UndrawnStretch {
public:
    UndrawnStretch() : m_hidden(window::pauseDrawing(true)) {}
    UndrawnStretch(const UndrawnStretch&) = delete;
    ~UndrawnStretch() {
        if (m_hidden)
            window::pauseDrawing(false);
    }
    bool hidden() const { return m_hidden; }

private:
    bool m_hidden;
};

/// A match has no way out but its end, and against the computer no clock runs out; an arcade round's clock does, but
/// late. What random actions led into is played out by the computer's choice of shots with the window hidden, as a
/// game sent away, since drawing a whole match that no one chose would take most of a session's time from the places
/// where the faults are. Where that choice gives up, the way home shoots on at random; false then.
bool playOut(Driver& driver) {
    const double start = Clock::time();
    const UndrawnStretch undrawn;
    try {
        driver.run("play-match");
    } catch (const Failure& failure) {
        fmt::print("go-home: the match is not played out ({}), so it is shot on at random\n", failure.what());
        std::fflush(stdout);
        return false;
    }
    if (undrawn.hidden())
        fmt::print("go-home: a match played out undrawn in {:.1f} s of game time\n", Clock::time() - start);
    std::fflush(stdout);
    return true;
}

/// An arcade round has no turns to play out and no way out but its clock, which runs out with the window hidden.
void letArcadeRoundRunOut(Driver& driver) {
    const double start = Clock::time();
    {
        const UndrawnStretch undrawn;
        driver.run(fmt::format("wait GameOverArcadeOverlay/ArcadeHome {:.0f}", longestArcadeRound));
        if (undrawn.hidden())
            fmt::print("go-home: an arcade round ran out undrawn in {:.1f} s of game time\n", Clock::time() - start);
    }
    std::fflush(stdout);
}

/// A way back's time to animate, cut short once home has stayed up for a moment: most ways home end there, and the soak
/// goes home between all its places.
void settleOnTheWayHome(Driver& driver) {
    const double end = Clock::time() + settleSeconds;
    double homeSince = -1;
    while (Clock::time() < end) {
        if (!isHome(Sight()))
            homeSince = -1;
        else if (homeSince < 0)
            homeSince = Clock::time();
        else if (Clock::time() - homeSince >= homeHeldSeconds)
            return;
        driver.step();
    }
}

/// Pulls the power bar and lets go, which shoots where the cue points.
void shoot(Driver& driver, Vec2 powerBar, Random& dice) {
    driver.press(powerBar);
    driver.glideTo(powerBar + Vec2{0, dice.range(weakestPull, strongestPull)}, strokeSeconds);
    driver.release();
}

/// Aims somewhere on the table now and then, and shoots.
void takeTurn(Driver& driver, Vec2 powerBar, Random& dice) {
    if (const auto table = Sight().pressable("TableTouchArea"); table && dice.value() < 0.5F) {
        driver.press(*table);
        driver.glideTo(*table + Vec2{dice.range(-300.0F, 300.0F), dice.range(-200.0F, 200.0F)}, strokeSeconds);
        driver.release();
    }
    shoot(driver, powerBar, dice);
}

/// The figure that the target shows, without its thousands separators.
std::string readNumber(const std::string& target) {
    const Sight sight;
    const auto found = sight.find(target);
    if (found.empty())
        throw Failure(target + " is not on screen");
    return strings::replaceAll(sight.textOf(found.front()), ",", "");
}

long long readGold(Driver& driver, int client) {
    const std::string answer = driver.server(fmt::format("@{} get gold", client));
    const auto gold = strings::parse<long long>(answer);
    if (!gold)
        throw Failure(fmt::format("the stand-in gives '{}' for the gold of client {}", answer, client));
    return *gold;
}

/// On both clients.
void runBoth(Driver& driver, std::string_view command) {
    driver.run(fmt::format("@2 {} &", command));
    driver.run(command);
    driver.joinClients();
}

struct GameReport {
    bool leaderWon = false;
    int cuts = 0;
    /// The game ended only once its players had stopped shooting.
    bool idleEnd = false;
    long long stake = 0;
    long long pot = 0;
    long long winnings = 0;
    double seconds = 0;
};

/// One online game from the home screens of both clients back to them, with sockets cut at random moments. It must
/// end, the two clients must agree on the winner, and the stand-in's wallets must change by the stakes and pot alone,
/// as the clients show them.
GameReport playOnlineGame(Driver& driver, Random& dice, double playSeconds) {
    GameReport report;
    const double start = Clock::time();
    runBoth(driver, "go-home");
    for (const int client : {1, 2}) {
        driver.server(fmt::format("@{} set gold {}", client, goldBeforeGame));
        // Back to the start of the division, so that no win of this game is a promotion that pays a prize.
        driver.server(
            fmt::format("@{} set division {}", client, driver.server(fmt::format("@{} get division", client))));
    }
    runBoth(driver, "tap NS2/Play");
    runBoth(driver, "wait \"*BREAKING\" 60");

    for (const int client : {1, 2}) {
        const long long stake = goldBeforeGame - readGold(driver, client);
        if (stake <= 0 || (report.stake != 0 && stake != report.stake))
            throw Failure(fmt::format("client {} has paid a stake of {}, the other {}", client, stake, report.stake));
        report.stake = stake;
    }
    // The pot fades out under the banner that tells who breaks.
    driver.waitUntil([] { return isShown("PrizePot/Amount"); }, "the prize pot");
    report.pot = strings::parse<long long>(readNumber("PrizePot/Amount")).value_or(-1);
    if (report.pot < 0 || report.pot > 2 * report.stake)
        throw Failure(fmt::format("the prize is {} for two stakes of {}", report.pot, report.stake));

    const float keenness[]{dice.range(0.2F, 0.95F), dice.range(0.2F, 0.95F)};
    const double longestGame = playSeconds + longestIdleEnd;
    while (!isShown("GameOverOverlay")) {
        if (Clock::time() - start > longestGame)
            throw Failure(fmt::format("the game has not ended after {} s", longestGame));
        const bool playing = Clock::time() - start < playSeconds;
        report.idleEnd = !playing;
        const double stretch = dice.range(0.3F, longestStretch);
        const int seed = dice.range(1, 1 << 30);
        driver.run(fmt::format("@2 play-on {:.2f} {:.2f} {} &", stretch, playing ? keenness[1] : 0, seed));
        driver.run(fmt::format("play-on {:.2f} {:.2f} {}", stretch, playing ? keenness[0] : 0, seed + 1));
        driver.joinClients();
        if (dice.value() < cutChance) {
            driver.server(fmt::format("@{} cut", dice.range(1, 3)));
            ++report.cuts;
        }
    }
    driver.run("@2 wait GameOverOverlay 120");
    driver.waitUntil([] { return isShown("\"YOU WIN!\"") || isShown("\"YOU LOSE!\""); }, "the verdict");
    report.leaderWon = isShown("\"YOU WIN!\"");
    driver.run(fmt::format("@2 wait \"{}\"", report.leaderWon ? "YOU LOSE!" : "YOU WIN!"));
    // The winner's panel shows what the pot paid out, less the house's share.
    driver.waitUntil([] { return isShown("GameOverOverlay/MoneyText"); }, "the winnings");
    std::string paid = readNumber("GameOverOverlay/MoneyText");
    // It counts up.
    for (std::string before; paid != before; paid = readNumber("GameOverOverlay/MoneyText")) {
        before = paid;
        driver.seconds(1);
    }
    report.winnings = strings::parse<long long>(paid).value_or(-1);
    if (report.winnings < 0 || report.winnings > report.pot)
        throw Failure(fmt::format("the winner is paid {} of a prize of {}", paid, report.pot));
    driver.run(fmt::format("@2 expect GameOverOverlay/MoneyText \"{}\"", paid));

    const long long stakeLeft = goldBeforeGame - report.stake;
    const auto goldAfter = [&](int client) {
        return stakeLeft + ((client == 1) == report.leaderWon ? report.winnings : 0);
    };
    for (const int client : {1, 2})
        driver.run(fmt::format("expect-server @{} gold {}", client, goldAfter(client)));
    runBoth(driver, "go-home");
    // On the way home a win may bring a room's reward, whose case pays gold too: the client shows what the server
    // holds.
    for (const int client : {1, 2})
        driver.run(
            fmt::format("@{} expect GoldCounter \"{}\"", client,
                        quorvel::QuorvelTools::AddCommaSeparator(static_cast<double>(readGold(driver, client)))));
    driver.run("expect-books @1");
    report.seconds = Clock::time() - start;
    return report;
}

} // namespace

DRIVER_COMMAND(GoHome, "go-home [SECONDS]",
               "by the ways back on screen, or by playing a match out with the window hidden, until the home tab is "
               "up and uncovered") {
    const double end = Clock::time() + arguments.numberOr(600);
    Random dice(driver.options().seed);
    bool computerPlays = true;
    for (;;) {
        const Sight sight;
        if (isHome(sight))
            return;
        if (Clock::time() >= end)
            throw Failure("the home screen cannot be reached");
        if (const auto point = wayBack(sight)) {
            Log::info(fmt::format("go-home: taps {:.0f},{:.0f}", point->x, point->y));
            driver.tap(*point);
        } else if (isOpen(sight, "Overlays/TutorialOverlay")) {
            // The tutorial match takes the shot that it shows, and no other.
            driver.run("play-turn");
        } else if (isShown("SpinDialog")) {
            driver.tap(besideAll);
        } else if (isShown("ArcadeHud") && !isShown("GameOverArcadeOverlay")) {
            letArcadeRoundRunOut(driver);
        } else if (const auto powerBar = sight.pressable("PowerBar")) {
            // What else covers the table goes first with a tap beside it.
            if (!sight.pressable("TableTouchArea"))
                driver.tap(besideAll);
            else if (computerPlays)
                computerPlays = playOut(driver);
            else
                shoot(driver, *powerBar, dice);
        } else {
            // What covers the screen without a button, such as the spin picker, goes with a tap beside it.
            driver.tap(besideAll);
        }
        settleOnTheWayHome(driver);
    }
}

DRIVER_COMMAND(PlayOn, "play-on SECONDS KEENNESS SEED",
               "in a match, shoot at random in each turn with that chance, until the time is up or the game over") {
    const double end = Clock::time() + arguments.number();
    const double keenness = arguments.number();
    Random dice(arguments.count());
    // One choice a turn, or a player who is never keen would shoot in the end all the same.
    bool chosen = false;
    while (Clock::time() < end && !isShown("GameOverOverlay")) {
        const auto powerBar = Sight().pressable("PowerBar");
        if (!powerBar)
            chosen = false;
        else if (!std::exchange(chosen, true) && dice.value() < keenness)
            takeTurn(driver, *powerBar, dice);
        driver.step();
    }
}

DRIVER_COMMAND(OnlineGames, "online-games N [SEED [PLAY]]",
               "N online games against client 2, with sockets cut at random and PLAY seconds of random shots (600); "
               "each must end, agree and keep the gold") {
    const int count = arguments.count();
    Random dice(arguments.empty() ? driver.options().seed : static_cast<std::uint32_t>(arguments.count()));
    const double playSeconds = arguments.numberOr(longestPlay);
    for (int game = 1; game <= count; ++game) {
        GameReport report;
        try {
            report = playOnlineGame(driver, dice, playSeconds);
        } catch (const Failure&) {
            // The failure shows what the first client sees; what the other sees matters as much.
            fmt::print(stderr, "client 2 shows:\n");
            driver.run("@2 tree");
            throw;
        }
        fmt::print("online game {}: client {} won {}, {} cuts, stakes {}, prize {}, {:.0f} s{}\n", game,
                   report.leaderWon ? 1 : 2, report.winnings, report.cuts, report.stake, report.pot, report.seconds,
                   report.idleEnd ? ", by turns let run out" : "");
    }
}

} // namespace drive
