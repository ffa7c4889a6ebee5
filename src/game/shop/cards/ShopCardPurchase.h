#pragma once

#include "game/model/config/MessagesConfig.h"
#include "game/model/shop/ShopManager.h"

#include <cstdint>
#include <string>

namespace quorvel {

class IIAPService;

/// What the shop's cards share about a purchase: the store service, the grant's trail and the refusal popups.
namespace shopPurchase {

/// The store purchase service; null before the shop has started it.
IIAPService* service();

/// The text and kind of a pack's grant: gold alone, gems alone, or neither (an empty text, shown as gems).
struct Grant {
    std::string message;
    bool isGold = false;
    /// The amount that the analytics record.
    int amount = 0;
};
Grant packGrant(std::int64_t cueCaseID, int gemAmount, int goldAmount);

/// The resource trail towards the shop's counters, with the JSON payload {"type", "message"}.
void sendTrail(const Grant& grant);

/// The popup of a purchase refused for want of gold or gems; it follows the card's currency, not the reason, and
/// its accept opens the shop at that section. Nothing for a currency other than gold or gems.
void openLowFunds(int currency, const MessagesConfig::Message& gemTitle, const MessagesConfig::Message& goldTitle);

/// "CONTINUE" and "OK", translated.
std::string continueLabel();
std::string okLabel();

} // namespace shopPurchase

} // namespace quorvel
