#include "base/Clock.h"
#include "base/Strings.h"
#include "driver/Command.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/leagues/ZLDivision.h"
#include "game/network/lounge/LoungeEvents.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/popups/PopupManager.h"

#include <fmt/ranges.h>

namespace drive {

using namespace quorvel;

namespace {

/// The longest way home before an opening. A window whose screens are gone has none, and a session goes on without.
constexpr double homeSeconds = 60;
/// Long enough for a card to show its state.
constexpr double settleSeconds = 0.5;
/// More than the shop's strip is screens wide.
constexpr int mostDragsToTheStart = 5;
/// Enough for the dearest of the shop's cases.
constexpr int gemsForACase = 600;
/// A promotion's dialog waits for the home screen's queue.
constexpr double promotionSeconds = 30;
/// The game's own watch logs in afresh after 30 s without a part of the welcome, and again after each 30 s without an
/// answer to that login, from the third time on once the player has agreed.
constexpr double freshLoginSeconds = 150;

bool isShown(const std::string& target) {
    return !Sight().find(target).empty();
}

/// Until one of the two is on screen, and a moment after, since a card that has just been made shows its state only
/// in a later frame; true when it is the first.
bool awaitEither(Driver& driver, const std::string& first, const std::string& second) {
    const auto either = [&] { return isShown(first) || isShown(second); };
    driver.waitUntil(either, first + " or " + second);
    driver.seconds(settleSeconds);
    driver.waitUntil(either, first + " or " + second);
    return isShown(first);
}

void runAll(Driver& driver, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines)
        driver.run(line);
}

std::int64_t serverNumber(Driver& driver, std::string_view field) {
    const std::string answer = driver.server(fmt::format("get {}", field));
    const auto number = strings::parse<std::int64_t>(answer);
    if (!number)
        throw Failure(fmt::format("the stand-in gives '{}' for {}", answer, field));
    return *number;
}

/// Sets a balance of the stand-in's account to at least this much; the client is told at once.
void affordOnServer(Driver& driver, std::string_view currency, std::int64_t amount) {
    if (serverNumber(driver, currency) < amount)
        driver.server(fmt::format("set {} {}", currency, amount));
}

/// The free case is due once a login, until it is claimed.
/// The free case leads its tab's list, and the tab keeps the place that it was scrolled to: a player who finds it
/// elsewhere drags back to the start first, a screen's width at a time.
void openFreeCase(Driver& driver, std::string_view tab, const std::string& open, const std::string& waiting,
                  const std::string& list = {}) {
    driver.run(fmt::format("tap {}", tab));
    if (!list.empty()) {
        driver.run("wait " + list);
        driver.seconds(settleSeconds);
        for (int drag = 0; drag < mostDragsToTheStart && !isShown(open) && !isShown(waiting); ++drag)
            driver.run(fmt::format("drag {} 1800 0", list));
    }
    if (!awaitEither(driver, open, waiting))
        throw Failure("the free case is not due");
    driver.run("tap " + open);
    driver.run("wait LootBoxOpeningDialogZorvenleague");
}

void openTradeCase(Driver& driver) {
    openFreeCase(driver, "NavTrade", "ClassicCardOpen", "ClassicCardWait");
}

void openShopFreeCase(Driver& driver) {
    openFreeCase(driver, "NavShop", "ShopFreeCases/ShopCardBuy", "ShopFreeCases/ShopCardWait", "ShopScroller");
}

void openShopCase(Driver& driver) {
    affordOnServer(driver, "gems", gemsForACase);
    runAll(driver, {"tap NavShop", "wait ShopCases/ShopTallCard", "tap ShopCases/ShopTallCard#1/ShopCardBuy",
                    "wait PurchaseDetailsDialog", "tap PurchaseBuy", "wait LootBoxOpeningDialogZorvenleague"});
}

void openStandings(Driver& driver) {
    runAll(driver, {"tap Leaderboard/LeagueHeader", "wait ZorvenleagueDialog"});
}

/// Below Master a promotion at home is only credited; from there on it shows the status dialog.
void openLeagueStatus(Driver& driver) {
    const auto division = std::max<std::int64_t>(serverNumber(driver, "division"), idOf(ZLDivision::MasterI));
    driver.server(fmt::format("set division {}", division));
    // A promotion into a division that the client does not know yet waits for the next list of divisions.
    driver.waitUntil(
        [&] {
            const LeagueDataManager& league = LeagueDataManager::Instance();
            return league.GetDivisionId() == division && league.GetCurrentDivisionInfo();
        },
        "the division");
    driver.server(fmt::format("give promotion {} 0 0 -1", division));
    driver.run(fmt::format("wait ZorvenleaguePlayerStatusDialogV2 {}", promotionSeconds));
}

/// Most accounts start without a cue at the level of a rank-up, and then one is levelled up to it through its details
/// first, as a player does it; the cards and gold that it takes are given on the stand-in, as if won, before its card
/// is shown, which reads them only when it is made. An account with too few cues gets new ones first.
void openRankUp(Driver& driver) {
    runAll(driver, {"cue-card rank-up", "tap CuesDialog/RankUp/Active", "wait SelectCueDialog",
                    "wait SacrificeCard/Chosen", "tap SelectCueDialog/Accept"});
    // A cue above the level asked for goes only after a question.
    if (!awaitEither(driver, "RankupAnimationDialogV2", "SimpleConfirmationPopup"))
        runAll(driver, {"tap SimpleConfirmationPopup/Accept", "wait RankupAnimationDialogV2"});
}

struct Way {
    std::string_view kind;
    void (*open)(Driver&);
};

constexpr std::array ways{
    Way{"trade-case", openTradeCase}, Way{"free-case", openShopFreeCase},     Way{"shop-case", openShopCase},
    Way{"league", openStandings},     Way{"league-status", openLeagueStatus}, Way{"rank-up", openRankUp},
};

/// The dialogs on screen, but for the loader.
std::vector<std::string_view> openDialogs(const DialogManager& dialogs) {
    std::vector<std::string_view> open;
    for (int id = 1; !nameOf(static_cast<DialogId>(id)).empty(); ++id)
        if (const auto dialog = static_cast<DialogId>(id);
            dialog != DialogId::PleaseWaitDialogAsLoader && dialogs.IsDisplayed(dialog))
            open.push_back(nameOf(dialog));
    return open;
}

/// The dialogs open when the game logged in afresh behind its loader, or nothing if it did not within the limit.
std::optional<std::vector<std::string_view>> awaitFreshLogin(Driver& driver, double limit) {
    struct Watch : tindral::Tracked {
        std::optional<std::vector<std::string_view>> open;
    } watch;
    LoungeEvents::LoungeLoginOK.add(&watch, [&watch] {
        // The game's restart answers the login after this, as it subscribes only when it begins, and closes what is
        // open then.
        if (const auto dialogs = DialogManager::GetInstance();
            dialogs && dialogs->IsDisplayed(DialogId::PleaseWaitDialogAsLoader))
            watch.open = openDialogs(*dialogs);
    });
    for (const double end = tindral::Clock::time() + limit; !watch.open && tindral::Clock::time() < end;) {
        // Once its own fresh logins have failed, the game asks the player to try again.
        if (const auto popups = PopupManager::GetInstance(); popups && popups->IsDisplayed(PopupId::DisconnectionPopup))
            driver.run("tap DisconnectionPopup/Accept");
        driver.step();
    }
    return watch.open;
}

/// A fresh login ends at home, whatever was open.
bool awaitHome(Driver& driver) {
    for (const double end = tindral::Clock::time() + Driver::patience; tindral::Clock::time() < end; driver.step())
        if (isShown("HomeScreen/NavHome"))
            return true;
    return false;
}

} // namespace

DRIVER_COMMAND(OpenDialog, "open-dialog KIND",
               "from home, the way a player opens one of the dialogs that hide the screens: trade-case, free-case, "
               "shop-case, league, league-status or rank-up; the stand-in gives what it takes") {
    const std::string kind = arguments.text();
    const auto way = std::ranges::find(ways, kind, &Way::kind);
    if (way == ways.end())
        throw Failure(fmt::format("there is no dialog '{}' to open", kind));
    driver.run(fmt::format("go-home {}", homeSeconds));
    way->open(driver);
}

DRIVER_COMMAND(AwaitFreshLogin, "await-fresh-login [SECONDS]",
               "touch nothing but the retry that the game asks for until it logs in afresh behind its loader (150 s), "
               "print the dialogs that were open then, and fail if no home screen follows") {
    const std::optional<std::vector<std::string_view>> open =
        awaitFreshLogin(driver, arguments.numberOr(freshLoginSeconds));
    if (!open)
        throw Failure("no fresh login has come");
    const bool home = awaitHome(driver);
    fmt::print("fresh login over: {}{}\n", open->empty() ? "no dialog" : fmt::format("{}", fmt::join(*open, " ")),
               home ? "" : ", home lost");
    std::fflush(stdout);
    if (!home)
        throw Failure("no home screen has come after the fresh login");
}

} // namespace drive
