/*
 * Turns the catalogue's JSON text into cue products, gold packs and gem packs, and keeps the
 * server's base cues, which the cue products copy. Base cues arrive through the MessagePropegator2
 * hub in cueStats; init clears the former products and reads the text section by section. A cue
 * entry whose base cue is unknown is dropped, so the cue table has to arrive before init.
 * Catalogue prices are also held apart from the products, so that updateItems can undo a change of
 * price.
 */
#include "game/model/shop/ProductProvider.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "engine/assets/Resources.h"
#include "game/model/cues/CueStatTool.h"
#include "game/network/MessagePropegator2.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace quorvel {

namespace {

// A catalogue price of -1 becomes notForSale, the largest int, while 300 stays 300. A missing key
// throws, which makes init skip the entry.
int price(const Json& entry, const char* key) {
    const int value = entry.at(key);
    return value == -1 ? Product_i::notForSale : value;
}

// A rarity whose category has no name counts as Common; the cue still keeps the raw number in its
// rarity field.
CueCategory categoryOf(int rarity) {
    const auto category = static_cast<CueCategory>(rarity);
    return nameOf(category).empty() ? CueCategory::Common : category;
}

} // namespace

ProductProvider::ProductProvider() {
    MessagePropegator2::CueStats.add(this, &ProductProvider::cueStats);
}

ProductProvider& ProductProvider::getProductProvider() {
    return instanceOf<ProductProvider>();
}

std::string ProductProvider::LoadResourceTextfile() {
    return Resources::text("data/products");
}

void ProductProvider::init(std::optional<std::string> catalogue) {
    if (!catalogue) {
        Log::error("Something went wrong...");
        catalogue = LoadResourceTextfile();
    }
    ProductProvider& provider = getProductProvider();
    // The base cues stay, since they come from the server and not from the catalogue, and the cue
    // products below are built from them.
    provider.m_cSoftCurrencyPackList.clear();
    provider.m_cHardCurrencyPackList.clear();
    provider.m_cProductMap.clear();
    provider.m_cuePrices.clear();

    const Json products = Json::parse(*catalogue);
    const auto read = [&](const char* section, void (ProductProvider::*add)(const Json&)) {
        for (const Json& entry : products.value(section, Json::array())) {
            // A missing or mistyped field costs only its own entry: the add functions store a
            // product after reading all its fields, so a throw leaves nothing half-built behind.
            try {
                // The sections share one map, so the first product with a bundle id wins: once a
                // cue holds bundle 12, a chips entry with 12 is passed over without a warning.
                if (!provider.m_cProductMap.contains(entry.at("bundleid").get<int>()))
                    (provider.*add)(entry);
            } catch (const Json::exception& error) {
                Log::warning(fmt::format("Skipping an entry of the catalogue's {}: {}", section, error.what()));
            }
        }
    };
    read("cues", &ProductProvider::addCueProduct);
    read("chips", &ProductProvider::addGoldPack);
    read("cash", &ProductProvider::addGemPack);
}

void ProductProvider::addCueProduct(const Json& entry) {
    const Cue* baseCue = getBaseCue(entry.at("itemid").get<int>());
    if (!baseCue)
        return;
    auto product = std::make_shared<CueProduct>(*baseCue);
    product->id = baseCue->cueID;
    entry.at("bundleid").get_to(product->bundleId);
    entry.at("identifier").get_to(product->identifier);
    entry.at("order").get_to(product->order);
    product->priceChanged(price(entry, "softPrice"), price(entry, "hardPrice"));
    // Prices are kept per cue, not per bundle, and the first one stays. If two bundles sell the
    // same cue for 100 and then 80 gold, updateItems puts either of them back to 100.
    m_cuePrices.try_emplace(product->id, CuePrices{product->softCurrencyPrice, product->hardCurrencyPrice});
    m_cProductMap.emplace(product->bundleId, product);
}

void ProductProvider::addGoldPack(const Json& entry) {
    if (!entry.at("enabled").get<bool>())
        return;
    auto pack = std::make_shared<SoftCurrencyPack>();
    pack->id = entry.at("itemid").get<int>();
    entry.at("bundleid").get_to(pack->bundleId);
    entry.at("identifier").get_to(pack->identifier);
    entry.at("order").get_to(pack->order);
    entry.at("displayName").get_to(pack->displayName);
    entry.at("videoProduct").get_to(pack->videoProduct);
    // The price is looked up only for packs without a video, so a video entry may leave out
    // "hardPrice".
    pack->hardCurrencyPrice = pack->videoProduct ? Product_i::notForSale : price(entry, "hardPrice");
    pack->amount = entry.value("given", pack->amount);
    m_cSoftCurrencyPackList.push_back(pack);
    m_cProductMap.emplace(pack->bundleId, pack);
}

void ProductProvider::addGemPack(const Json& entry) {
    if (!entry.at("enabled").get<bool>())
        return;
    auto pack = std::make_shared<HardCurrencyPack>();
    // "iapIdentifier" takes precedence over "identifier"; an entry with neither throws and is
    // skipped.
    entry.at(entry.contains("iapIdentifier") ? "iapIdentifier" : "identifier").get_to(pack->iapIdentifier);
    entry.at("discountLabel").get_to(pack->normalDiscountLabel);
    entry.at("bundleid").get_to(pack->bundleId);
    entry.at("order").get_to(pack->order);
    entry.at("discount").get_to(pack->discount);
    entry.at("given").get_to(pack->hardCurrencyGiven);
    entry.at("videoProduct").get_to(pack->videoProduct);
    m_cHardCurrencyPackList.push_back(pack);
    m_cProductMap.emplace(pack->bundleId, pack);
}

const Cue* ProductProvider::getBaseCue(std::int64_t cueID) const {
    const auto found = std::ranges::find(m_cBaseCueList, cueID, &Cue::cueID);
    return found == m_cBaseCueList.end() ? nullptr : &*found;
}

// Const covers only the provider's own members: the promoted product is changed through its shared
// pointer. A cue without a catalogue price keeps the prices it has.
void ProductProvider::updateItems(const ProductPromotion& promotion) const {
    if (!promotion.product || promotion.product->productType != ProductType::CUE)
        return;
    if (const auto prices = m_cuePrices.find(promotion.product->id); prices != m_cuePrices.end())
        promotion.product->priceChanged(prices->second.soft, prices->second.hard);
}

void ProductProvider::cueStats(const CueStatsRecord& stats) {
    CueStatTool::getCueStatTool().setBaseStats(stats.minPower, stats.maxPower, stats.minSpin, stats.maxSpin,
                                               stats.minAccuracy, stats.maxAccuracy, stats.minTime, stats.maxTime,
                                               stats.minPrecision, stats.maxPrecision, stats.startingStats);
    for (const BaseCueRecord& cue : stats.cues) {
        // A repeated id is ignored, so the values that came first stay. Appending to a deque does
        // not move its elements, which keeps the pointers from getBaseCue valid.
        if (getBaseCue(cue.cueID))
            continue;
        m_cBaseCueList.push_back({.cueID = cue.cueID,
                                  .cueCategory = categoryOf(cue.rarity),
                                  .baseAccuracy = cue.baseAccuracy,
                                  .basePower = cue.basePower,
                                  .baseSpin = cue.baseSpin,
                                  .baseTime = cue.baseTime,
                                  .basePrecision = cue.basePrecision,
                                  .family = cue.family,
                                  .rarity = cue.rarity,
                                  .unlockAt = cue.unlockAt});
    }
}

} // namespace quorvel
