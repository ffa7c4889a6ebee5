#include "base/Random.h"
#include "base/Strings.h"
#include "driver/Command.h"
#include "game/model/tools/QuorvelTools.h"
#include "platform/store/Store.h"

namespace drive {

using namespace tindral;

namespace {

/// What one gem pack of the store brings: the second of the shop's gem section.
constexpr long long packGems = 500;
constexpr const char* packBuy = "ShopGems/ShopSmallCard#2/ShopPackBuy";

bool isShown(const std::string& target) {
    return !Sight().find(target).empty();
}

void runLines(Driver& driver, std::string_view lines) {
    for (const std::string& line : strings::split(lines, '\n'))
        if (!line.empty())
            driver.run(line);
}

long long serverGems(Driver& driver) {
    const std::string text = driver.server("get gems");
    const auto gems = strings::parse<long long>(text);
    if (!gems)
        throw Failure("the stand-in says " + text + " gems");
    return *gems;
}

void openGemPacks(Driver& driver) {
    runLines(driver, "go-home\ntap NavShop\nwait ShopTallCard\nseconds 1\ndrag ShopScroller -1800 0\nseconds 0.5");
}

} // namespace

DRIVER_COMMAND(ShopPurchases, "shop-purchases N [SEED]",
               "buys gem packs in the store's sheet, cutting the socket or restarting the game at random moments "
               "after Buy; every pack bought is granted exactly once, and the store keeps none unconfirmed") {
    const int count = arguments.count();
    Random dice(static_cast<std::uint32_t>(arguments.numberOr(driver.options().seed)));
    const long long before = serverGems(driver);
    long long bought = 0;
    for (int round = 0; round < count; ++round) {
        openGemPacks(driver);
        driver.run(fmt::format("tap {}", packBuy));
        // A pack whose earlier purchase still waits for the server is not sold again until that one is answered.
        driver.waitUntil([] { return isShown("StoreSheetPopup") || isShown("\"PURCHASE FAILED\""); },
                         "the store's sheet");
        if (!isShown("StoreSheetPopup")) {
            runLines(driver, "expect PurchaseStatePopup/Description \"Another purchase is already in progress.\"");
            continue;
        }
        const float mishap = dice.value();
        if (mishap < 0.15F) {
            runLines(driver, "tap StoreSheetPopup/Cancel\ngone StoreSheetPopup");
            continue;
        }
        // Now and then the server never hears of the purchase, and only the next start sends it again.
        const bool unheard = mishap >= 0.8F;
        if (unheard)
            driver.server("drop 193");
        driver.run("tap StoreSheetPopup/Accept");
        ++bought;
        driver.frames(dice.range(0, 40));
        if (mishap < 0.45F)
            driver.server("cut");
        else if (mishap < 0.8F || (unheard && dice.value() < 0.5F))
            runLines(driver, "restart\nwait HomeScreen 60\ngone PleaseWaitDialogAsLoader 60");
        driver.seconds(dice.range(0.0F, 2.0F));
    }
    // A last start delivers what is still kept, and the server's answers come in.
    runLines(driver, "restart\nwait HomeScreen 60\ngone PleaseWaitDialogAsLoader 60\nseconds 8\ngo-home");

    const long long after = serverGems(driver);
    if (after != before + bought * packGems)
        throw Failure(fmt::format("{} packs were bought, and the gems went from {} to {}", bought, before, after));
    const auto* store = Store::controller();
    if (store && !store->PendingTransactions().empty())
        throw Failure(fmt::format("the store still keeps {} purchases", store->PendingTransactions().size()));
    driver.run(
        fmt::format("expect GemCounter \"{}\"", quorvel::QuorvelTools::AddCommaSeparator(static_cast<double>(after))));
}

} // namespace drive
