/*
 * Sends the shop's offers and handles buying and peeking them. A purchase first gathers a reason
 * for refusal, which depends on the offer's currency, and touches the account only if there is
 * none. Real-money offers need a matching receipt and an unused transaction; the others need
 * enough gems or gold. The goods are then credited through World::pay and the CueService, and the
 * confirmation goes out last.
 */
#include "standin/lounge/ShopService.h"

#include "protocol/lounge/Replies.h"
#include "protocol/lounge/Requests.h"
#include "standin/lounge/Receipt.h"

#include <algorithm>

namespace standin {

using namespace quorvel;
using Codes = LoungeProtocol_i;

namespace {

constexpr std::int16_t realMoney = 5;
constexpr std::string_view storeName = "TindralStore";

} // namespace

ShopService::ShopService(World& world, Router& router, CueService& cues) : m_world(world), m_cues(cues) {
    router.on(request::BuyShopOffer, this, &ShopService::buy);
    router.on(request::PeekShopOffer, this, &ShopService::peek);
}

void ShopService::sendOffers(const Account& account) {
    const ShopContent& shop = m_world.content.shop;
    m_world.send(account, reply::AddShopOffers(List<ShopOfferRecord>(shop.shopOffers.begin(), shop.shopOffers.end())));
    m_world.send(account, reply::PromotionOffers(
                              List<ShopOfferRecord>(shop.promotionOffers.begin(), shop.promotionOffers.end())));
}

Refusal ShopService::checkReceipt(const ShopOfferRecord& offer, const std::string& store,
                                  const std::string& transaction, const std::string& payload) {
    // The cheap checks come first: the store must be the known one, and neither text may be empty.
    // These failures and a receipt that does not match share one reason, so the client cannot tell
    // them apart.
    if (store != storeName || transaction.empty() || payload.empty())
        return Codes::nBUY_SHOP_OFFER_FAILED_VALIDATION_FAILED;
    return receiptNames(payload, transaction, offer) ? 0 : Codes::nBUY_SHOP_OFFER_FAILED_VALIDATION_FAILED;
}

void ShopService::buy(const Request& request, Id offerId, const std::string& store, const std::string& transaction,
                      const std::string& payload) {
    Account& account = request.account;
    const ShopOfferRecord* offer = m_world.content.shop.find(offerId);
    Refusal found = 0;
    if (!offer) {
        found = Codes::nBUY_SHOP_OFFER_FAILED_UNKNOWN_OFFER;
    } else if (offer->currencyID == realMoney) {
        found = checkReceipt(*offer, store, transaction, payload);
        // The account remembers the transactions it has used, so sending the same receipt again
        // does not credit the goods twice. This is checked only once the receipt has passed.
        if (found == 0 && std::ranges::count(account.storeTransactions, transaction) > 0)
            found = Codes::nBUY_SHOP_OFFER_FAILED_ALREADY_PROCESSED;
    } else if (offer->currencyID == wireId(Currency::Gems)) {
        found = account.gems < offer->cost ? Codes::nBUY_SHOP_OFFER_FAILED_INSUFFICIENT_GEMS : 0;
    } else if (offer->currencyID == wireId(Currency::Gold)) {
        found = account.gold < offer->cost ? Codes::nBUY_SHOP_OFFER_FAILED_INSUFFICIENT_GOLD : 0;
    } else {
        found = Codes::nBUY_SHOP_OFFER_FAILED_UNSUPPORTED_STORE;
    }
    // An unknown offer has always set a reason by now, and a forced one can only replace it with
    // another, so offer is not null below this point.
    if (const Refusal refusal = request.refusal(found))
        return m_world.send(account, reply::BuyShopOfferFailed(offerId, refusal));

    // Real money is not a balance of the account, so only the transaction is recorded. In the
    // other branch the currency can only be gems or gold, as any other was refused above.
    if (offer->currencyID == realMoney)
        account.storeTransactions.push_back(transaction);
    else
        m_world.pay(account, Currency{offer->currencyID}, -offer->cost, "shop");
    const char* cause = offer->currencyID == realMoney ? "store purchase" : "shop";
    // An offer without gold or gems passes 0, which pay ignores.
    m_world.pay(account, Currency::Gold, offer->goldAmount, cause);
    m_world.pay(account, Currency::Gems, offer->gemAmount, cause);
    // A negative case id means that the offer holds no case.
    if (offer->cueCaseID >= 0)
        m_cues.giveCase(account, offer->cueCaseID, cause);
    m_world.send(account, reply::BuyShopOfferOK(offerId, offer->cueCaseID, offer->gemAmount, offer->goldAmount));
}

// Peeking returns the full offer and leaves the account unchanged. A forced refusal and an unknown
// offer get the same reply, which holds only the id.
void ShopService::peek(const Request& request, Id offerId) {
    const ShopOfferRecord* offer = m_world.content.shop.find(offerId);
    if (!offer || request.forced)
        return m_world.send(request.account, reply::PeekShopOfferFailed(offerId));
    m_world.send(request.account, reply::PeekShopOfferOK(*offer));
}

} // namespace standin
