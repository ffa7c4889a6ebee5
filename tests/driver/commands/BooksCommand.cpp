#include "driver/Command.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/cues/Inventory.h"
#include "game/model/player/Wallet.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace drive {

using namespace quorvel;

namespace {

/// How long the client is given to hear of the last change, as an expectation is.
constexpr double settleSeconds = 5;

/// Gold, gems, the cases that wait to be opened, and each cue with its level and cards, in one line.
std::string describe(std::int64_t gold, std::int64_t gems, std::vector<std::int64_t> cases,
                     std::vector<std::array<std::int64_t, 3>> cues) {
    // Sorted so that the order in which a side lists its holdings does not count: cases 7, 3 and
    // cases 3, 7 both print as [3 7]. Duplicates stay, so their number has to agree too.
    std::ranges::sort(cases);
    std::ranges::sort(cues);
    std::string text = fmt::format("{} gold, {} gems, cases [{}], cues [", gold, gems, fmt::join(cases, " "));
    for (const auto& [id, level, cards] : cues)
        text += fmt::format(" {}:{}:{}", id, level, cards);
    return text + " ]";
}

std::string clientHoldings() {
    const Wallet& wallet = Wallet::getWallet();
    std::vector<std::int64_t> cases;
    for (const CueCase& cueCase : CueCaseManager::getCueCaseManager().getUnclaimedCueCases())
        cases.push_back(cueCase.getCueCaseID());
    std::vector<std::array<std::int64_t, 3>> cues;
    for (const InventoryCuePtr& cue : Inventory::getInventory().getCuesOwned())
        cues.push_back({cue->getCueID(), cue->getLevel(), cue->getCueCards()});
    return describe(wallet.getBalance(CurrencyType::Chips), wallet.getBalance(CurrencyType::Gems), std::move(cases),
                    std::move(cues));
}

std::string serverHoldings(Driver& driver, const std::string& account) {
    // The prefix is empty or ends in a space, so "@2 " makes "@2 get gold". An answer that is not
    // JSON throws here and ends the wait.
    const auto field = [&](const char* name) { return nlohmann::json::parse(driver.server(account + "get " + name)); };
    std::vector<std::array<std::int64_t, 3>> cues;
    // A cue without a level counts as level 1, and one without cards as having 0.
    for (const nlohmann::json& cue : field("cues"))
        cues.push_back({cue.value("id", std::int64_t{0}), cue.value("level", 1), cue.value("cards", 0)});
    return describe(field("gold").get<std::int64_t>(), field("gems").get<std::int64_t>(),
                    field("cases").get<std::vector<std::int64_t>>(), std::move(cues));
}

} // namespace

DRIVER_COMMAND(ExpectBooks, "expect-books [@N]",
               "the client's wallet, cases and cues are the stand-in's within 5 s, and the stand-in's books balance") {
    const std::string account = arguments.empty() ? "" : arguments.word() + " ";
    const std::string books = driver.server(account + "books");
    if (books != "balanced")
        throw Failure("the stand-in's books do not balance: " + books);
    const int frames = static_cast<int>(settleSeconds / driver.frameSeconds());
    // The step stands in the loop's increment, so the first comparison needs no wait. With frames
    // of 0.25 s there are 20 steps and 21 comparisons.
    for (int frame = 0;; ++frame, driver.step()) {
        const std::string client = clientHoldings();
        const std::string server = serverHoldings(driver, account);
        if (client == server)
            return;
        if (frame == frames)
            throw Failure(fmt::format("the client holds {}, and the stand-in says {}", client, server));
    }
}

DRIVER_COMMAND(Holdings, "holdings", "print the client's wallet, cases and cues as expect-books compares them") {
    fmt::print("holdings: {}\n", clientHoldings());
    std::fflush(stdout);
}

} // namespace drive
