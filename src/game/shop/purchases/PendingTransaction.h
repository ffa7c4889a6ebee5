#pragma once

#include "game/shop/purchases/IIAPService.h"

namespace quorvel {

/// A purchase that waits for the game server's answer.
struct PendingTransaction {
    PendingTransaction() = default;
    PendingTransaction(std::int64_t shopOfferID, std::optional<ReceiptInfo> receipt);

    std::int64_t ShopOfferID = 0;
    /// Tells this purchase from an earlier or a later one of the same offer.
    std::uint64_t Serial = 0;
    /// None for a purchase paid in gold or gems.
    std::optional<quorvel::ReceiptInfo> ReceiptInfo;
    std::string ProductId;
    std::string TransactionId;
    std::string Currency;
    std::string Store;
    std::string Payload;
    std::string PriceString;
    /// Who hears the answer; none for a purchase that the store delivered again.
    Listener<IAPShopOfferCallback_i> Callback;
};

} // namespace quorvel
