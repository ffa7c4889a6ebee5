#include "driver/Gallery.h"
#include "game/network/MessagePropegator2.h"
#include "protocol/lounge/ShopRecords.h"

namespace quorvel {

namespace {

constexpr std::int64_t hour = 3'600'000;

ShopOfferRecord caseOffer(std::int64_t id, int order, int cover, int cost, std::int16_t currency,
                          std::int64_t duration = 0, int subOrder = 0) {
    return {.shopOfferID = id, .logicalName = fmt::format("Case {}", id), .order = order, .duration = duration,
            .subOrder = subOrder, .cover = cover, .cost = cost, .currencyID = currency,
            .minDivisionRequirement = 0, .maxDivisionRequirement = 11, .cueCaseID = 4000 + id % 100};
}

ShopOfferRecord goldPack(std::int64_t id, int gold, int gems) {
    return {.shopOfferID = id, .logicalName = "Gold", .order = 1, .cost = gems, .currencyID = 2,
            .minDivisionRequirement = 0, .maxDivisionRequirement = 11, .cueCaseID = -1, .goldAmount = gold};
}

ShopOfferRecord gemPack(std::int64_t id, int gems, std::string store) {
    return {.shopOfferID = id, .logicalName = "Gems", .order = 1, .playStoreID = store, .cost = 0, .currencyID = 5,
            .minDivisionRequirement = 0, .maxDivisionRequirement = 11, .cueCaseID = -5, .gemAmount = gems};
}

/// A shop such as the server sends: packs, fixed cases, and two reels of timed offers.
void offerTheShop() {
    MessagePropegator2::AddShopOffers({
        goldPack(1002, 25000, 40), goldPack(1000, 2500, 5), goldPack(1003, 80000, 110), goldPack(1001, 9000, 15),
        gemPack(2001, 80, "gems_80"), gemPack(2003, 500, "gems_500"), gemPack(2000, 20, "gems_20"),
        caseOffer(10, 1, 3, 120, 2), caseOffer(11, 1, 1, 40000, 1), caseOffer(12, 1, 17, 60, 2),
        caseOffer(20, 2, 4, 300, 2, 2 * hour, 0), caseOffer(21, 2, 6, 450, 2, 2 * hour, 1),
        caseOffer(24, 3, 5, 900, 2, 3 * hour, 0), caseOffer(25, 3, 18, 250, 2, 3 * hour, 1),
    });
}

void openShop(drive::Page& page) {
    page.run("server preset veteran");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader");
    offerTheShop();
    page.run("tap NavShop\nwait ShopTallCard");
    page.seconds(1.5);
}

} // namespace

GALLERY_PAGE(Shop) {
    openShop(page);
    page.shot("cases");
    page.run("drag ShopScroller -1400 0");
    page.seconds(1.5);
    page.shot("reels");
    page.run("drag ShopScroller -1800 0");
    page.seconds(1.5);
    page.shot("packs");
}

GALLERY_PAGE(ShopTrade) {
    page.run("server preset veteran");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader\ntap NavTrade\nwait ShopClassicCard");
    page.seconds(1.5);
}

} // namespace quorvel
