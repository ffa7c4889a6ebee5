#pragma once

#include "base/Event.h"
#include "game/model/tools/Listeners.h"
#include "game/shop/GoldTopUpCallback_i.h"

#include <cstdint>

namespace quorvel {

enum class States { StateSuccess, StateFail };

/// Prices gold that the player lacks in gems, and buys it from the lounge.
class GoldTopUpManager : public Tracked {
public:
    static GoldTopUpManager& Instance();
    GoldTopUpManager();

    /// `factor` is the gold that one gem buys. Never less than one gem.
    static int GetGemValue(int missingGold, int factor);
    /// Only the latest `callback` hears an outcome, and only one.
    void BuyGoldTopUp(int goldToBuy, int gemsToPay, Listener<GoldTopUpCallback_i> callback = nullptr);

    /// The outcome, the gold, the gems and the reason for a failure.
    Event<States, int, int, std::uint8_t> TransactoinDone;
    int ReasonFail = 0;

private:
    void OnQuickBuyGoldSuccess(int goldAmount, int gemCost);
    void OnQuickBuyGoldFailed(int goldAmount, int gemCost, std::uint8_t reason);

    Listener<GoldTopUpCallback_i> m_callback;
};

/// The top-ups of a store service: the latest caller hears the outcome of the next top-up that ends, once.
class GoldTopUpRelay : public Tracked {
public:
    /// From here on it hears every top-up that ends.
    void listen();
    void buy(std::int64_t goldToBuy, std::int64_t gemsToPay, Listener<GoldTopUpCallback_i> callback);

private:
    void done(States states, int goldAmount, int gemCost, std::uint8_t reason);

    Listener<GoldTopUpCallback_i> m_callback;
};

} // namespace quorvel
