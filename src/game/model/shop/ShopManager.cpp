/*
 * Sends requests to buy or peek an offer to the lounge and keeps the offer list that the server
 * sends. The constructor subscribes to the hub for the list and for both purchase answers, which
 * then go to the stored callback. Peek answers have no subscription here; they come in through the
 * public functions. There is one callback slot for each kind of request, so a new request replaces
 * the callback of the one before.
 */
#include "game/model/shop/ShopManager.h"

#include "base/Instances.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"

namespace quorvel {

ShopManager::ShopManager() {
    MessagePropegator2::AddShopOffers.add(this, &ShopManager::addShopOffers);
    MessagePropegator2::BuyShopOfferFailed.add(this, &ShopManager::buyShopOfferFailed);
    MessagePropegator2::BuyShopOfferOK.add(this, &ShopManager::buyShopOfferOK);
}

ShopManager& ShopManager::getShopManager() {
    return instanceOf<ShopManager>();
}

void ShopManager::buyShopOffer(std::int64_t shopOfferID, AnswerListener<BuyShopOfferCallback_i> callback,
                               const std::string& storeKey, const std::string& transactionID,
                               const std::string& payload) {
    // Stored before sending, so that an answer finds this caller and not the previous one. Without
    // a lounge communicator no request goes out.
    m_cBuyShopOfferCallback_i = std::move(callback);
    if (const auto lounge = GameEnvironment::getLoungeCommunicator())
        lounge->buyShopOffer(shopOfferID, storeKey, transactionID, payload);
}

void ShopManager::peekShopOffer(std::int64_t shopOfferID, Listener<PeekShopOfferCallback_i> callback) {
    m_cPeekShopOfferCallback_i = std::move(callback);
    if (const auto lounge = GameEnvironment::getLoungeCommunicator())
        lounge->peekShopOffer(shopOfferID);
}

void ShopManager::peekShopOfferOK(const ShopOfferRecord& offer) const {
    // An answer is dropped when the listener yields no callback.
    if (auto* callback = m_cPeekShopOfferCallback_i.get())
        callback->peekShopOfferOK(ShopOffer::from(offer));
}

void ShopManager::peekShopOfferFailed(std::int64_t shopOfferID) const {
    if (auto* callback = m_cPeekShopOfferCallback_i.get())
        callback->peekShopOfferFailed(shopOfferID);
}

void ShopManager::addShopOffers(const std::vector<ShopOfferRecord>& offers) {
    // The emplace call discards the old list, so references into it end here. An empty message
    // leaves an empty list, which differs from the nothing that getShopOffers gives before the
    // first one.
    std::ranges::transform(offers, std::back_inserter(m_acShopOffers.emplace()), ShopOffer::from);
}

void ShopManager::buyShopOfferOK(std::int64_t shopOfferID, std::int64_t cueCaseID, int gemAmount, int goldAmount) {
    m_cBuyShopOfferCallback_i.answer(&BuyShopOfferCallback_i::buyShopOfferOK, shopOfferID, cueCaseID, gemAmount,
                                     goldAmount);
}

void ShopManager::buyShopOfferFailed(std::int64_t shopOfferID, std::uint8_t reason) {
    // The number is converted unchecked, so a callback has to cope with a reason that matches no
    // enumerator.
    m_cBuyShopOfferCallback_i.answer(&BuyShopOfferCallback_i::buyShopOfferFailed, shopOfferID,
                                     BuyShopOfferFailedReason{reason});
}

} // namespace quorvel
