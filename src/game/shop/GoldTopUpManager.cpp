/*
 * Sends gold purchases to the lounge and passes each outcome on twice: first to the callback given
 * with the purchase, then through the `TransactoinDone` event. The relay builds on that event:
 * after `listen` it calls its own stored callback when a top-up ends. Outcomes are not matched to
 * a caller, so a newer purchase replaces the callback of an older one.
 */
#include "game/shop/GoldTopUpManager.h"

#include "base/Instances.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"

#include <utility>

namespace quorvel {

GoldTopUpManager& GoldTopUpManager::Instance() {
    return instanceOf<GoldTopUpManager>();
}

GoldTopUpManager::GoldTopUpManager() {
    MessagePropegator2::QuickBuyGoldSuccess.add(this, &GoldTopUpManager::OnQuickBuyGoldSuccess);
    MessagePropegator2::QuickBuyGoldFailed.add(this, &GoldTopUpManager::OnQuickBuyGoldFailed);
}

int GoldTopUpManager::GetGemValue(int missingGold, int factor) {
    // Rounds up without first adding `factor`, which could overflow: 1001 gold at 500 a gem gives
    // 1000 / 500 + 1 = 3. A gap or factor of zero or less gives 1.
    return missingGold > 0 && factor > 0 ? (missingGold - 1) / factor + 1 : 1;
}

void GoldTopUpManager::BuyGoldTopUp(int goldToBuy, int gemsToPay, Listener<GoldTopUpCallback_i> callback) {
    m_callback = std::move(callback);
    GameEnvironment::getLoungeCommunicator()->buyQuickGold(goldToBuy, gemsToPay);
}

void GoldTopUpManager::OnQuickBuyGoldSuccess(int goldAmount, int gemCost) {
    // The member is emptied before the call, so a callback that starts another purchase from
    // inside keeps its new registration.
    if (auto* callback = std::exchange(m_callback, {}).get())
        callback->GoldTopUpSuccess(goldAmount, gemCost);
    TransactoinDone(States::StateSuccess, goldAmount, gemCost, 0);
}

void GoldTopUpManager::OnQuickBuyGoldFailed(int goldAmount, int gemCost, std::uint8_t reason) {
    ReasonFail = reason;
    if (auto* callback = std::exchange(m_callback, {}).get())
        callback->GoldTopUpFailed(goldAmount, gemCost, std::to_string(reason));
    TransactoinDone(States::StateFail, goldAmount, gemCost, reason);
}

void GoldTopUpRelay::listen() {
    GoldTopUpManager::Instance().TransactoinDone.add(this, &GoldTopUpRelay::done);
}

void GoldTopUpRelay::buy(std::int64_t goldToBuy, std::int64_t gemsToPay, Listener<GoldTopUpCallback_i> callback) {
    m_callback = std::move(callback);
    // Gives the manager no callback, which clears the one stored there; the relay hears the
    // outcome through the event.
    GoldTopUpManager::Instance().BuyGoldTopUp(static_cast<int>(goldToBuy), static_cast<int>(gemsToPay));
}

void GoldTopUpRelay::done(States states, int goldAmount, int gemCost, std::uint8_t reason) {
    auto* callback = std::exchange(m_callback, {}).get();
    if (!callback)
        return;
    if (states == States::StateSuccess)
        callback->GoldTopUpSuccess(goldAmount, gemCost);
    else if (states == States::StateFail)
        callback->GoldTopUpFailed(goldAmount, gemCost, std::to_string(reason));
}

} // namespace quorvel
