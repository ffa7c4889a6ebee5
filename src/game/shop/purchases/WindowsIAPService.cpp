/*
 * Sends shop offers to the game server through ShopManager and hands each answer back to the
 * caller that waits for it. BuyProduct files the caller under its offer id before it sends the
 * request; buyShopOfferOK or buyShopOfferFailed takes that entry out again and passes the result
 * on. Gold top-ups take a second path through GoldTopUpManager, with a single callback slot in
 * place of the map. Initialize must run before the first top-up, since it makes the subscription
 * that brings the outcome back.
 */
#include "game/shop/purchases/WindowsIAPService.h"

#include "game/model/tools/QuorvelLogger.h"
#include "game/network/MessagePropegator2.h"
#include "game/shop/purchases/IAPMessages.h"

namespace quorvel {

void WindowsIAPService::Initialize() {
    MessagePropegator2::AddShopOffers.add(this, &WindowsIAPService::addShopOffers);
    GoldTopUpManager::Instance().TransactoinDone.add(this, &WindowsIAPService::goldTopUpDone);
    QuorvelLogger::Log("Initialize Windows IAP Service");
}

void WindowsIAPService::BuyProduct(std::int64_t shopOfferID, Listener<IAPShopOfferCallback_i> callback,
                                   const std::string& productId) {
    QuorvelLogger::Log("BuyProduct: shopOfferID:{}, productId:{}", shopOfferID, productId);
    QuorvelLogger::Log("Purchase non-iap product with shopOfferId:{}", shopOfferID);
    // Filed before the request goes out, so that an answer given during the call still finds its
    // caller. Two purchases of offer 7 leave two entries under 7, and each answer takes one of
    // them.
    pendingTransactions.emplace(shopOfferID, std::move(callback));
    ShopManager::getShopManager().buyShopOffer(shopOfferID, this, "", "", "");
}

void WindowsIAPService::buyShopOfferOK(std::int64_t a_nShopOfferID, std::int64_t a_nCueCaseID, int a_nGemAmount,
                                       int a_nGoldAmount) {
    QuorvelLogger::Log("buyShopOfferOK from IAPService");
    const auto found = pendingTransactions.find(a_nShopOfferID);
    if (found == pendingTransactions.end())
        return;
    const Listener<IAPShopOfferCallback_i> callback = found->second;
    // Erased before the caller is told: a caller that buys the same offer again from its callback
    // then adds an entry of its own.
    pendingTransactions.erase(found);
    if (auto* caller = callback.get())
        caller->buyShopOfferOK(a_nShopOfferID, a_nCueCaseID, a_nGemAmount, a_nGoldAmount, std::nullopt);
}

void WindowsIAPService::buyShopOfferFailed(std::int64_t a_nShopOfferID, BuyShopOfferFailedReason a_cReason) {
    const std::string text = IAPBuyShopOfferErrorUtility::GetErrorDescription(a_cReason);
    QuorvelLogger::LogError("BuyShopOfferFailedReason:{}", nameOf(a_cReason));
    QuorvelLogger::LogError("buyShopOfferFailed:{}", text);
    // An answer for an offer that nobody waits for has been logged by now and goes no further.
    const auto found = pendingTransactions.find(a_nShopOfferID);
    if (found == pendingTransactions.end())
        return;
    const Listener<IAPShopOfferCallback_i> callback = found->second;
    pendingTransactions.erase(found);
    if (auto* caller = callback.get())
        caller->buyShopOfferFailed(a_nShopOfferID, text, a_cReason);
}

void WindowsIAPService::BuyGoldTopUp(std::int64_t goldToBuy, std::int64_t gemsToPay,
                                     Listener<GoldTopUpCallback_i> callback) {
    goldTopUpCallback_I = std::move(callback);
    GoldTopUpManager::Instance().BuyGoldTopUp(static_cast<int>(goldToBuy), static_cast<int>(gemsToPay));
}

void WindowsIAPService::goldTopUpDone(States states, int goldAmount, int gemCost, std::uint8_t reason) {
    auto* callback = goldTopUpCallback_I.get();
    if (!callback)
        return;
    // Emptied before the call, so that a top-up begun inside the callback keeps the listener it
    // has just set.
    goldTopUpCallback_I = nullptr;
    if (states == States::StateSuccess)
        callback->GoldTopUpSuccess(goldAmount, gemCost);
    else if (states == States::StateFail)
        callback->GoldTopUpFailed(goldAmount, gemCost, std::to_string(reason));
}

} // namespace quorvel
