/*
 * Checks a store receipt by comparing the product and transaction named in its JSON with those
 * expected.
 */
#include "standin/lounge/Receipt.h"

#include "files/JsonText.h"

#include <nlohmann/json.hpp>

namespace standin {

bool receiptNames(std::string_view payload, std::string_view transaction, const quorvel::ShopOfferRecord& offer) {
    const auto content = tindral::files::parseJsonOrDiscarded<nlohmann::json>(payload);
    // Text that could not be parsed gives a discarded value, which is no object either, so it ends
    // here too.
    if (!content.is_object())
        return false;
    const auto product = content.find("product");
    const auto named = content.find("transaction");
    // Each type is checked before get, which throws on a value that is not a string.
    return product != content.end() && product->is_string() && named != content.end() && named->is_string() &&
           named->get<std::string>() == transaction &&
           (product->get<std::string>() == offer.playStoreID || product->get<std::string>() == offer.appStoreID);
}

} // namespace standin
