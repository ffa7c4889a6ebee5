/*
 * Sets the prices of cue products and describes cue products and gold packs as one line of text.
 */
#include "game/model/shop/Products.h"

#include <fmt/core.h>

namespace quorvel {

// Replaces both prices at once, so a caller that changes one must pass the other again.
void CueProduct::priceChanged(int softPrice, int hardPrice) {
    softCurrencyPrice = softPrice;
    hardCurrencyPrice = hardPrice;
}

// A currency that cannot buy the cue shows as the largest int, because notForSale is printed as a
// plain number.
std::string CueProduct::ToString() const {
    return fmt::format(
        "bundleId{} | softCurrencyPrice {} | hardCurrencyPrice {} | order {} | identifier {} | productType CUE",
        bundleId, softCurrencyPrice, hardCurrencyPrice, order, identifier);
}

std::string SoftCurrencyPack::ToString() const {
    return fmt::format("id: {}, bundleId: {}, displayName: {}, identifier: {}, order: {}, productType: CHIPS, "
                       "hardCurrencyPrice: {}, videoProduct: {}, amount: {}",
                       id, bundleId, displayName, identifier, order, hardCurrencyPrice, videoProduct ? "True" : "False",
                       amount);
}

} // namespace quorvel
