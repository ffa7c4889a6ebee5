#include "driver/Gallery.h"
#include "game/shop/offers/ShopBrackets.h"
#include "game/shop/store/StoreSheetPopup.h"
#include "game/ui/dialogs/DialogManager.h"
#include "platform/store/Store.h"

namespace quorvel {

namespace {

void arriveHome(drive::Page& page) {
    page.run("server preset regular");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader");
    page.seconds(1);
}

ShopBrackets bracket(std::int64_t id, std::string storeId, std::int64_t gold, std::int64_t gems) {
    ShopBrackets made;
    made.ShopOfferId = id;
    made.StoreId = std::move(storeId);
    made.GoldAmount = gold;
    made.GemAmount = gems;
    made.CurrencyId = 5;
    return made;
}

} // namespace

// The store's own sheet, over the shop, for a pack of the product table.
GALLERY_PAGE(StoreSheet) {
    arriveHome(page);
    const auto& table = tindral::Store::ProductTable();
    StoreSheetPopup::Present(table.at(1), [](bool) {});
    page.seconds(1);
}

// The first one-time offer of the cheapest chunk: 700 %, a former price of $6.99 and the store's price.
GALLERY_PAGE(OneTimeOfferDialog) {
    arriveHome(page);
    auto offer = std::make_shared<ShopBrackets>(bracket(2000, "tindral_offer_2000", 1500, 0));
    DialogManager::GetInstance()->OpenOneTimeOfferDialog(2000, 6.99F, 700, 0, {}, offer);
    page.seconds(1.5);
}

// Silver's pack after a promotion: its ribbon and lining, a rare case, gold and gems, 500 %.
GALLERY_PAGE(PromotionOfferDialog) {
    page.run("server preset regular");
    page.run("server set division 3");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader");
    page.seconds(1);
    auto offer = std::make_shared<ShopBrackets>(bracket(5001, "tindral_promotion_5001", 2500, 40));
    DialogManager::GetInstance()->OpenPromotionOfferDialog(5001, offer->StoreId, 2500, 40, 0, 61, 500, 3, 3, {}, offer);
    page.seconds(1.5);
}

} // namespace quorvel
