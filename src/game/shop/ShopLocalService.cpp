/*
 * Turns the offers held by `ShopManager` into cards and sets up the purchase service.
 * `GetAllShopItems` parses and sorts the offers, splits the cards by duration into a plain list
 * and a reel, numbers the reel's columns and hands both lists to the application model;
 * `CheckIfPackageIsFeatured2` searches those columns. The lists share the card objects, so a
 * change to a card shows in each of them. `InitializeIAPService` has to come before a refresh if
 * store prices are wanted.
 */
#include "game/shop/ShopLocalService.h"

#include "base/Instances.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/content/LootBoxesCoverResource.h"
#include "game/model/shop/ShopManager.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/shell/CoreManager.h"
#include "game/shop/purchases/IIAPService.h"
#include "game/shop/purchases/WindowsIAPService.h"
#include "game/shop/store/StoreSheetPopup.h"
#include "platform/Preferences.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvel {
namespace {

std::string_view categoryName(CueCategory category) {
    switch (category) {
    case CueCategory::Common:
        return "Common";
    case CueCategory::Uncommon:
        return "Uncommon";
    case CueCategory::Rare:
        return "Rare";
    case CueCategory::Epic:
        return "Epic";
    case CueCategory::Legendary:
        return "Legendary";
    }
    // Reached only by a value that no case above names; the card's rarity text is then empty.
    return "";
}

std::string minMax(const ShopOffer& offer) {
    return fmt::format("({}, {})", offer.m_nMinDivisionRequirement, offer.m_nMaxDivisionRequirement);
}

/// Whether the player's division sees the card, as the shop tab decides it.
bool seenByDivision(const vOShopCardDataV2& card) {
    if (!features().m_isZorvenleagueOn)
        return true;
    const auto division = static_cast<float>(LeagueDataManager::Instance().GetDivisionId());
    // Both ends count: a card with the range (2, 5) is seen in divisions 2, 3, 4 and 5.
    return card.MinMaxDivisionRequirement.x <= division && division <= card.MinMaxDivisionRequirement.y;
}

} // namespace

ShopLocalService::ShopLocalService() = default;

ShopLocalService& ShopLocalService::Instance() {
    return instanceOf<ShopLocalService>();
}

void ShopLocalService::InitializeIAPService() {
    CoreManager& core = CoreManager::Instance();
    // A repeated call must not replace a service that is already in place, nor install the popup
    // again.
    if (core.IAPService)
        return;
    StoreSheetPopup::Install();
    if (features().m_desktopStore)
        core.IAPService = std::make_unique<WindowsIAPService>();
    else
        core.IAPService = IAPServiceFactory::CreateIAPService();
    core.IAPService->Initialize();
}

// Besides returning the card, this appends to `m_debugString` and, for gold packs, to
// `m_goldString`. `GetAllShopItems` empties both before it parses, so they describe one refresh.
vOShopCardDataV2 ShopLocalService::ParseShopOffer(const ShopOffer& offer) {
    vOShopCardDataV2 card;
    card.ShopOffer = offer;
    card.ShopOfferId = offer.m_nShopOfferID;
    card.Name = offer.m_cLogicalName;
    QuorvelLogger::Log("NameParse: LogicalName:{}", offer.m_cLogicalName);
    card.Currency = offer.m_nCurrencyID;
    card.StartTimestamp = offer.m_nStartTime;
    card.EndTimestamp = offer.m_nStopTime;
    card.CuecaseId = static_cast<int>(offer.m_nCueCaseID);
    card.MinMaxDivisionRequirement = {static_cast<float>(offer.m_nMinDivisionRequirement),
                                      static_cast<float>(offer.m_nMaxDivisionRequirement)};
    m_debugString += fmt::format(
        "\nShopOffer: ShopOfferID:{}, MinMax:{}, Duration:{}, SubOrder:{}, LogicalName:{}, Order:{}, Cover:{}, "
        "PlaystoreID:{}, AppstoreID:{}, Cost:{}, CurrencyID:{}, StartTime:{}, StopTime{}, CueCaseID:{}, GemAmount:{}, "
        "GoldAmount:{}",
        offer.m_nShopOfferID, minMax(offer), offer.m_nDuration, offer.m_nSubOrder, offer.m_cLogicalName, offer.m_nOrder,
        offer.m_nCover, offer.m_cPlayStoreID, offer.m_cAppStoreID, offer.m_nCost, offer.m_nCurrencyID,
        offer.m_nStartTime, offer.m_nStopTime, offer.m_nCueCaseID, offer.m_nGemAmount, offer.m_nGoldAmount);

    // `StoreId` has to be settled before the price lookup further down, which uses it as its key.
    // A platform not named here keeps the card's initial ids.
    if (m_platform == "android") {
        card.StoreId = card.PlaystoreId = offer.m_cPlayStoreID;
    } else if (m_platform == "ios") {
        card.StoreId = card.AppstoreId = offer.m_cAppStoreID;
    } else if (m_platform == "windows" || m_platform == "ide") {
        card.StoreId = card.PlaystoreId = card.AppstoreId = {};
    }

    std::optional<ProductInfo> product;
    // Currency 5 alone is priced by the store. Without a service or a matching product the cost
    // falls back to the offer's own `m_nCost`, and `CostString` is not set here.
    if (card.Currency == 5) {
        if (auto* store = CoreManager::Instance().IAPService.get())
            product = store->GetProductInfo(card.StoreId);
    }
    if (product) {
        card.Cost = static_cast<float>(product->GetPrice());
        card.CostString = product->GetPriceString();
    } else {
        card.Cost = static_cast<float>(offer.m_nCost);
    }
    card.Price = card.Cost;

    // A negative case id selects the branch for gold and gem packs and doubles as the cover
    // number: -3 gives cover -3. The payload type follows from which amount is positive: 1 for
    // gold alone, 2 for gems alone. With both or neither it is 0, and `OfferCount` is left as it
    // was.
    if (offer.m_nCueCaseID < 0) {
        card.Cover = static_cast<int>(offer.m_nCueCaseID);
        if (offer.m_nGemAmount <= 0 && offer.m_nGoldAmount > 0) {
            card.OfferCount = offer.m_nGoldAmount;
            card.PayloadType = 1;
            m_goldString += fmt::format(
                "\nGOLD PACK: ShopOffer: ShopOfferID:{}, MinMax:{}, LogicalName:{}, Cover:{}, CurrencyID:{}, "
                "GoldAmount:{}",
                offer.m_nShopOfferID, minMax(offer), offer.m_cLogicalName, card.Cover, offer.m_nCurrencyID,
                offer.m_nGoldAmount);
        } else if (offer.m_nGemAmount > 0 && offer.m_nGoldAmount <= 0) {
            card.OfferCount = offer.m_nGemAmount;
            card.PayloadType = 2;
        } else {
            card.PayloadType = 0;
        }
        card.Id = static_cast<int>(offer.m_nShopOfferID);
        card.Size = 0;
    } else {
        card.Cover = offer.m_nCover;
        card.PayloadType = -1;
        card.TimeDisplay = offer.m_nStopTime;
        // A cover that the database does not know leaves the logical name from above in place and
        // the rarity text unset.
        if (const auto* cover = LootBoxesCoverResource::Database::GetCoverById(offer.m_nCover)) {
            card.Name = cover->GetLocalizedName();
            QuorvelLogger::Log("NameParse: sOName:{}", card.Name);
            card.RarityDescription = categoryName(cover->CueCategory);
        }
        card.Size = 1;
    }
    return card;
}

void ShopLocalService::GetAllShopItems(const std::function<void()>& callback) {
    const auto& offers = ShopManager::getShopManager().getShopOffers();
    // With nothing to parse, the lists of the last refresh and the model stay as they are. The
    // callback still runs, so a caller that waits for it can go on.
    if (!offers || offers->empty()) {
        QuorvelLogger::LogError(!offers ? "NULL OFFERS" : "OFFERS EMPTY");
        if (callback)
            callback();
        return;
    }
    // Holders of the previous lists see them empty from now on.
    for (auto* list : {&ShopDataList, &ShopDataReelList, &AllShopData})
        list->clear();
    ReelListDictionary.clear();
    m_goldString.clear();
    m_debugString.clear();

    std::string summary;
    RecordList<vOShopCardDataV2> cards;
    for (const ShopOffer& offer : *offers) {
        summary += fmt::format(
            "ShopOffer: ID:{}, MinMax:{}, Name:{}, Duration:{}, SubOrder:{}, Order:{}, Cover:{}, PlaystoreID:{}, "
            "AppstoreID:{}, Cost: {}, CurrencyID:{}, StartTime:{}, StopTime:{}, CueCaseID:{}, GemAmount:{}, "
            "GoldAmount:{}\n",
            offer.m_nShopOfferID, minMax(offer), offer.m_cLogicalName, offer.m_nDuration, offer.m_nSubOrder,
            offer.m_nOrder, offer.m_nCover, offer.m_cPlayStoreID, offer.m_cAppStoreID, offer.m_nCost,
            offer.m_nCurrencyID, offer.m_nStartTime, offer.m_nStopTime, offer.m_nCueCaseID, offer.m_nGemAmount,
            offer.m_nGoldAmount);
        cards.push_back(std::make_shared<vOShopCardDataV2>(ParseShopOffer(offer)));
    }
    // Sorts by `m_nOrder` and then by `m_nSubOrder`; cards equal in both keep the order in which
    // the offers came. The column numbering below depends on this, since it compares a card only
    // with the one before it.
    std::ranges::stable_sort(cards, [](const auto& a, const auto& b) {
        return std::pair(a->ShopOffer->m_nOrder, a->ShopOffer->m_nSubOrder) <
               std::pair(b->ShopOffer->m_nOrder, b->ShopOffer->m_nSubOrder);
    });
    AllShopData = cards;
    // New lists take the place of the cleared ones, so that holders of the old lists do not see
    // the new cards appear in them.
    ShopDataList = {};
    ShopDataReelList = {};
    for (const auto& card : cards) {
        // Zero goes to the plain list and a positive duration to the reel. A negative one goes to
        // neither, and its card is found only in `AllShopData`.
        if (card->ShopOffer->m_nDuration == 0)
            ShopDataList.push_back(card);
        else if (card->ShopOffer->m_nDuration > 0)
            ShopDataReelList.push_back(card);
    }

    // A model set on the service takes precedence over the global one.
    ApplicationModel* model = m_applicationModel ? m_applicationModel : &applicationModel();
    if (!ShopDataReelList.empty()) {
        int column = -1;
        int previousOrder = -1;
        for (const auto& card : ShopDataReelList) {
            // Cards of equal order share a column, and gaps in the orders leave no empty columns:
            // orders 2, 2, 5 give columns 0, 0, 1.
            if (card->ShopOffer->m_nOrder != previousOrder)
                ++column;
            card->ReelColumn = column;
            ReelListDictionary[column].push_back(card);
            previousOrder = card->ShopOffer->m_nOrder;
        }
        model->ShopReelList = ShopDataReelList;
    } else {
        model->ShopReelList.clear();
    }
    model->ShopDataList2 = ShopDataList;

    QuorvelLogger::Log("SLocalService: \n{}", summary);
    QuorvelLogger::Log("ShopDetails:\n{}", m_debugString);
    QuorvelLogger::Log("Gold Details:\n{}", m_goldString);
    // Runs last, when the lists, the columns and the model all hold the new cards.
    if (callback)
        callback();
}

// Looks for a column whose currently selected card has the case id `id`, and answers with its
// index and column. Other cards in a column are not considered, even when their case id matches.
// The first match in the dictionary's order wins. The search may also write preferences, because
// it corrects stored indices on its way.
std::optional<FeaturedPackage> ShopLocalService::CheckIfPackageIsFeatured2(int id) {
    bool written = false;
    std::optional<FeaturedPackage> found;
    for (const auto& [column, all] : ReelListDictionary) {
        // The reel shows only what the player's division sees, and its stored index counts those.
        RecordList<vOShopCardDataV2> cards;
        std::ranges::copy_if(all, std::back_inserter(cards), [](const auto& card) { return seenByDivision(*card); });
        // An empty column has no valid index: the upper bound of the clamp below would be -1, less
        // than its lower bound.
        if (cards.empty())
            continue;
        const std::string key = fmt::format("COL{}_INDEX", column);
        const int stored = Preferences::getInt(key, 0);
        // The stored index can be out of range once offers have gone or the division has changed:
        // a stored 4 with three visible cards becomes 2, and the corrected value is written back.
        const int index = std::clamp(stored, 0, static_cast<int>(cards.size()) - 1);
        if (index != stored) {
            Preferences::setInt(key, index);
            written = true;
        }
        const auto& card = cards[static_cast<std::size_t>(index)];
        QuorvelLogger::Log("CheckIfPackageIsFeatured: col:{}, idx:{}/{}, m_shopofferid:{}, cueCaseId:{}", column, index,
                           cards.size() - 1, card->ShopOfferId, card->CuecaseId);
        if (card->CuecaseId == id) {
            // `index` counts the visible cards only, so it must not be used on the full list in
            // `ReelListDictionary`.
            found = FeaturedPackage{index, column};
            break;
        }
    }
    // One save covers all the corrected columns. The loop is left with `break` instead of a return
    // so that corrections made before a match are saved too.
    if (written)
        Preferences::save();
    return found;
}

} // namespace quorvel
