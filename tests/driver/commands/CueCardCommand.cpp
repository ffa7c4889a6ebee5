#include "base/Strings.h"
#include "driver/Command.h"
#include "engine/ui/ScrollView.h"
#include "game/cues/cards/HomeCueCardView.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/cues/Inventory.h"
#include "game/model/player/Settings.h"
#include "game/model/player/Wallet.h"
#include "game/model/shop/ProductProvider.h"
#include "game/model/tools/QuorvelTools.h"

namespace drive {

using namespace quorvel;

namespace {

enum class Need { LevelUp, RankUp, RankUpShort };

struct NeedName {
    std::string_view name;
    Need need;
};

constexpr std::array needs{NeedName{"level-up", Need::LevelUp}, NeedName{"rank-up", Need::RankUp},
                           NeedName{"rank-up-short", Need::RankUpShort}};

/// The most level-ups that bring a cue to its next rank-up before it, each through its details as a player does it.
constexpr int mostLevelUps = 3;
/// Of the list's height, each look further down.
constexpr float pageShare = 0.6F;
constexpr int mostPages = 12;

int rankUpCap() {
    return std::max(features().GetRankUpCap(), 1);
}

bool isMaxed(const InventoryCue& cue, int level) {
    return QuorvelTools::IsCueMaxeOut(level, static_cast<int>(cue.getRarity()));
}

/// The default cue is never raised.
bool canRise(const InventoryCue& cue) {
    return cue.getCueID() != Settings::defaultCueID && !isMaxed(cue, cue.getLevel());
}

bool isRankUpFrom(int level) {
    return (level + 1) % rankUpCap() == 0;
}

/// The highest level of the other cues, which a rank-up from that level or below can take as its sacrifice.
int bestOtherLevel(const InventoryCue& cue) {
    int best = 0;
    for (const InventoryCuePtr& other : Inventory::getInventory().getCuesOwned())
        if (other && other->getCueID() != cue.getCueID())
            best = std::max(best, other->getLevel());
    return best;
}

bool hasSameLevelSacrifice(const InventoryCue& cue, int level) {
    return std::ranges::any_of(Inventory::getInventory().getCuesOwned(), [&](const InventoryCuePtr& other) {
        return other && other->getCueID() != cue.getCueID() && other->getLevel() == level;
    });
}

/// The cue to rank up and the level-ups that it takes first: the fewest, and of those one that a cue of the same level
/// can be given up for, since one of a higher level goes only after a question.
std::optional<std::pair<InventoryCuePtr, int>> chooseRankUp(Need need) {
    std::optional<std::pair<InventoryCuePtr, int>> best;
    int bestScore = 0;
    for (const InventoryCuePtr& cue : Inventory::getInventory().getCuesOwned()) {
        if (!cue || !canRise(*cue))
            continue;
        int level = cue->getLevel();
        while (level - cue->getLevel() < mostLevelUps && !isRankUpFrom(level))
            ++level;
        const int steps = level - cue->getLevel();
        if (!isRankUpFrom(level) || isMaxed(*cue, level) || bestOtherLevel(*cue) < level)
            continue;
        // Only a rank-up that costs gold can lack it; its price at a later level is known only there.
        if (need == Need::RankUpShort && steps == 0 && cue->getUpgradeCueGoldPrice() <= 0)
            continue;
        const int score = steps * 2 + (hasSameLevelSacrifice(*cue, level) ? 0 : 1);
        if (!best || score < bestScore) {
            best = {cue, steps};
            bestScore = score;
        }
    }
    return best;
}

/// The dearest level-up that is not a rank-up, which is the likeliest to raise the player's level.
InventoryCuePtr chooseLevelUp() {
    InventoryCuePtr best;
    for (const InventoryCuePtr& cue : Inventory::getInventory().getCuesOwned())
        if (cue && canRise(*cue) && !isRankUpFrom(cue->getLevel()) &&
            (!best || cue->getUpgradeCueGoldPrice() > best->getUpgradeCueGoldPrice()))
            best = cue;
    return best;
}

std::int64_t serverNumber(Driver& driver, std::string_view field) {
    const std::string answer = driver.server(fmt::format("get {}", field));
    const auto number = tindral::strings::parse<std::int64_t>(answer);
    if (!number)
        throw Failure(fmt::format("the stand-in gives '{}' for {}", answer, field));
    return *number;
}

/// The cards of the next level are given, as if won, and the gold set to the price or below it; the client hears of
/// both at once.
void provide(Driver& driver, const InventoryCuePtr& cue, bool goldShort) {
    const int needed = cue->getCueCardsNeeded();
    if (const int missing = needed - cue->getCueCards(); missing > 0)
        driver.server(fmt::format("give cards {} {}", cue->getCueID(), missing));
    const std::int64_t price = cue->getUpgradeCueGoldPrice();
    const std::int64_t gold = serverNumber(driver, "gold");
    if (goldShort && gold >= price)
        driver.server(fmt::format("set gold {}", price / 2));
    else if (!goldShort && gold < price)
        driver.server(fmt::format("set gold {}", price));
    driver.waitUntil(
        [&] {
            const std::int64_t balance = Wallet::getWallet().getBalance(CurrencyType::Chips);
            return cue->getCueCards() >= needed && (goldShort ? balance < price : balance >= price);
        },
        "the cards and gold of the cue's next level");
}

/// The card of the cue on the cues tab, looked for from the top of the list down, and its details opened.
void openDetails(Driver& driver, const InventoryCuePtr& cue) {
    for (const std::string_view line : {"tap NavCues", "wait CuesTab", "wait CueCards/HomeCueCard"})
        driver.run(line);
    if (const Sight sight; !sight.find("CuesTab/CueCards").empty())
        if (const auto& list = sight[sight.find("CuesTab/CueCards").front()].object)
            if (const auto view = list->component<tindral::ScrollView>())
                view->setVerticalPosition(1);
    for (int page = 0; page < mostPages; ++page) {
        driver.frames(2);
        const Sight sight;
        const auto cards = sight.find("CueCards/HomeCueCard");
        for (std::size_t place = 0; place < cards.size(); ++place) {
            const tindral::Ref<tindral::SceneObject>& card = sight[cards[place]].object;
            const auto view = card ? card->component<HomeCueCardView>() : nullptr;
            const auto& data = view ? view->CueData() : nullptr;
            if (data && data->InventoryCue == cue && sight.freePoint(cards[place])) {
                driver.run(fmt::format("tap CueCards/HomeCueCard#{}", place + 1));
                driver.run("wait CuesDialog");
                return;
            }
        }
        const auto list = sight.find("CuesTab/CueCards");
        if (list.empty())
            break;
        driver.run(fmt::format("drag CuesTab/CueCards 0 {:.0f}", -sight[list.front()].area.size().y * pageShare));
    }
    throw Failure(fmt::format("the card of cue {} is not on the cues tab", cue->getCueID()));
}

/// A level-up through the details, which are closed after it, with the player's level-up that it may bring.
void levelUp(Driver& driver, const InventoryCuePtr& cue) {
    const int level = cue->getLevel();
    provide(driver, cue, false);
    openDetails(driver, cue);
    driver.run("tap CuesDialog/LevelUp/Active");
    driver.waitUntil([&] { return cue->getLevel() > level; }, "the cue's level-up");
    driver.run("go-home");
}

/// The level of a cue's first rank-up, which any cue of the account reaches in the fewest level-ups.
int firstRankUpLevel() {
    return rankUpCap() - 1;
}

/// A cue that can be levelled up to the first rank-up's level, of the highest level below it; other than the one
/// given.
InventoryCuePtr nearestToFirstRankUp(std::int64_t other) {
    InventoryCuePtr best;
    for (const InventoryCuePtr& cue : Inventory::getInventory().getCuesOwned())
        if (cue && cue->getCueID() != other && canRise(*cue) && cue->getLevel() <= firstRankUpLevel() &&
            !isMaxed(*cue, firstRankUpLevel()) && (!best || cue->getLevel() > best->getLevel()))
            best = cue;
    return best;
}

/// Cues that the account lacks, as cases would bring them: the stand-in gives a card of each, and the game learns of
/// them at the login of its start again.
std::vector<std::int64_t> giveNewCues(Driver& driver, std::size_t count) {
    std::vector<std::int64_t> given;
    for (const Cue& cue : ProductProvider::getProductProvider().getCues()) {
        if (given.size() == count)
            break;
        if (cue.cueID != Settings::defaultCueID && !Inventory::getInventory().findCue(cue.cueID)) {
            driver.server(fmt::format("give cards {} 1", cue.cueID));
            given.push_back(cue.cueID);
        }
    }
    if (given.size() < count)
        throw Failure("the account owns every cue, and still none can rank up");
    for (const std::string_view line :
         {"restart", "wait PleaseWaitDialogAsLoader 30", "gone PleaseWaitDialogAsLoader 60", "go-home"})
        driver.run(line);
    driver.waitUntil(
        [&] {
            return std::ranges::all_of(
                given, [](std::int64_t id) { return Inventory::getInventory().findCue(id) != nullptr; });
        },
        "the new cues after the login");
    // What the login brings, such as its daily reward, comes a moment after home is up.
    driver.seconds(3);
    driver.run("go-home");
    return given;
}

/// Where no cue can rank up within a few level-ups with another of its level beside it, the account gets what a
/// player's cases would have brought: a cue levelled up to the first rank-up and another to give up for it, of its
/// own or new ones where it has too few.
void prepareRankUp(Driver& driver) {
    const int level = firstRankUpLevel();
    InventoryCuePtr cue = nearestToFirstRankUp(0);
    const auto sacrifice = [&] {
        InventoryCuePtr found;
        for (const InventoryCuePtr& other : Inventory::getInventory().getCuesOwned())
            if (other && cue && other->getCueID() != cue->getCueID() && other->getLevel() >= level)
                found = other;
        return found ? found : nearestToFirstRankUp(cue ? cue->getCueID() : 0);
    };
    InventoryCuePtr given = sacrifice();
    if (const std::size_t missing = (cue ? 0 : 1) + (given ? 0 : 1); missing > 0) {
        const std::int64_t cueId = cue ? cue->getCueID() : 0;
        const std::int64_t givenId = given ? given->getCueID() : 0;
        const std::vector<std::int64_t> added = giveNewCues(driver, missing);
        // The game's start again made its cues anew.
        const Inventory& inventory = Inventory::getInventory();
        cue = inventory.findCue(cueId ? cueId : added.front());
        given = inventory.findCue(givenId ? givenId : added.back());
    }
    for (const InventoryCuePtr& raised : {cue, given})
        while (raised && raised->getLevel() < level)
            levelUp(driver, raised);
}

} // namespace

DRIVER_COMMAND(CueCard, "cue-card level-up|rank-up|rank-up-short",
               "open the details of a cue whose next step is a level-up (the dearest), a rank-up with a cue to give "
               "up, or such a rank-up that lacks gold, giving on the stand-in the cards and gold; a cue is levelled up "
               "to its rank-up first where none is there, and one to give up as well, a new one where the account has "
               "too few") {
    const std::string word = arguments.text();
    const auto found = std::ranges::find(needs, word, &NeedName::name);
    if (found == needs.end())
        throw Failure(fmt::format("there is no step '{}' of a cue", word));
    if (found->need == Need::LevelUp) {
        InventoryCuePtr cue = chooseLevelUp();
        // Every cue may be at a rank-up, or at its last level; a new one is at neither.
        if (!cue) {
            giveNewCues(driver, 1);
            cue = chooseLevelUp();
        }
        if (!cue)
            throw Failure("no cue of this account can level up");
        provide(driver, cue, false);
        openDetails(driver, cue);
        return;
    }
    auto choice = chooseRankUp(found->need);
    if (!choice) {
        prepareRankUp(driver);
        choice = chooseRankUp(found->need);
    }
    if (!choice)
        throw Failure(fmt::format("no cue of this account can rank up within {} level-ups: none has another cue "
                                  "beside it of the level it would rank up from",
                                  mostLevelUps));
    const auto& [cue, steps] = *choice;
    for (int step = 0; step < steps; ++step)
        levelUp(driver, cue);
    if (found->need == Need::RankUpShort && cue->getUpgradeCueGoldPrice() <= 0)
        throw Failure(fmt::format("the rank-up of cue {} costs no gold, so it cannot lack any", cue->getCueID()));
    provide(driver, cue, found->need == Need::RankUpShort);
    openDetails(driver, cue);
}

} // namespace drive
