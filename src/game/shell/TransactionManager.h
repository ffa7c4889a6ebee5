#pragma once

namespace quorvel {

struct vOShopCardData;

/// The way into a payment on a hosting web page, which this platform lacks.
struct TransactionManager {
    /// Marks a payment as under way until the next wallet update.
    static void BuyTransaction(const vOShopCardData* data);
};

} // namespace quorvel
