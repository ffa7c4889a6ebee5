// The shop: the offers that the client is sent after the login, and buying and peeking them.
#pragma once

#include "standin/lounge/CueService.h"
#include "standin/lounge/Router.h"
#include "standin/lounge/World.h"

namespace standin {

class ShopService {
public:
    ShopService(World& world, Router& router, CueService& cues);

    /// The shop's offers and the promotion offers, once for each login.
    void sendOffers(const Account& account);

private:
    void buy(const Request& request, Id offerId, const std::string& store, const std::string& transaction,
             const std::string& payload);
    void peek(const Request& request, Id offerId);

    /// 0 when the receipt of a real-money offer is sound; a reason of the protocol otherwise.
    static Refusal checkReceipt(const quorvel::ShopOfferRecord& offer, const std::string& store,
                                const std::string& transaction, const std::string& payload);

    World& m_world;
    CueService& m_cues;
};

} // namespace standin
