/*
 * Keeps a balance for each currency and tells the listeners about changes that come through `init`
 * or `changeBalance`.
 */
#include "game/model/player/Wallet.h"

#include "base/Instances.h"
#include "game/model/tools/Saturating.h"
#include "protocol/lounge/ShopRecords.h"

namespace quorvel {

Wallet& Wallet::getWallet() {
    return instanceOf<Wallet>();
}

void Wallet::init(std::span<const BalanceRecord> balances) {
    // Currencies missing from the list keep the balance they had, as the map is not cleared first.
    for (const auto& [currency, balance] : balances) {
        setBalance(currency, balance);
        propagateChangeToListeners(currency, balance, false);
    }
}

void Wallet::changeBalance(std::int16_t currency, std::int64_t change) {
    const std::int64_t balance = addSaturating(getBalance(currency), change);
    // Stored before the listeners are told, so that one which calls `getBalance` reads the new
    // amount.
    setBalance(currency, balance);
    // A change of 0 is reported too, but like a loss it does not count as an increase.
    propagateChangeToListeners(currency, balance, change > 0);
}

std::int64_t Wallet::getBalance(std::int16_t currency) const {
    const auto found = m_cMap.find(currency);
    // An unknown currency reads as 0 without gaining an entry.
    return found == m_cMap.end() ? 0 : found->second;
}

void Wallet::propagateChangeToListeners(std::int16_t currency, std::int64_t newValue, bool increase) const {
    m_cListeners.tell(&WalletListener_i::walletChanged, currency, newValue, increase);
}

} // namespace quorvel
