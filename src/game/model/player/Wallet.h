#pragma once

#include "game/model/player/CurrencyType.h"
#include "game/model/tools/Listeners.h"

#include <map>
#include <span>

namespace quorvel {

struct BalanceRecord;

class WalletListener_i {
public:
    virtual void walletChanged(std::int16_t currency, std::int64_t newAmount, bool increase) = 0;

protected:
    ~WalletListener_i() = default;
};

/// The player's balances, which the server owns. A currency that was never named has a balance of 0.
class Wallet {
public:
    static Wallet& getWallet();

    /// Sets the balances and reports each one, never as an increase.
    void init(std::span<const BalanceRecord> balances);
    /// Tells nobody.
    void setBalance(std::int16_t currency, std::int64_t value) { m_cMap[currency] = value; }
    void changeBalance(std::int16_t currency, std::int64_t change);
    void changeBalance(CurrencyType currency, std::int64_t change) {
        changeBalance(static_cast<std::int16_t>(currency), change);
    }

    std::int64_t getBalance(std::int16_t currency) const;
    std::int64_t getBalance(CurrencyType currency) const { return getBalance(static_cast<std::int16_t>(currency)); }
    bool hasCurrency(CurrencyType currency, std::int64_t price) const { return getBalance(currency) >= price; }

    void addListener(Listener<WalletListener_i> listener) { m_cListeners.addUnique(std::move(listener)); }
    void removeListener(const Listener<WalletListener_i>& listener) { m_cListeners.remove(listener); }
    void propagateChangeToListeners(std::int16_t currency, std::int64_t newValue, bool increase) const;

private:
    std::map<std::int16_t, std::int64_t> m_cMap;
    Listeners<WalletListener_i> m_cListeners;
};

} // namespace quorvel
