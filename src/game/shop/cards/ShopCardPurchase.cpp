/*
 * Turns the result of a pack purchase into what the player sees. packGrant words and classifies
 * the grant, sendTrail broadcasts that grant as a fly animation, and openLowFunds offers the shop
 * section for the currency that ran short. Nothing is stored between calls: the caller carries the
 * Grant from one function to the next.
 */
#include "game/shop/cards/ShopCardPurchase.h"

#include "game/model/ApplicationModel.h"
#include "game/model/player/CurrencyType.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/shell/CoreManager.h"
#include "game/shop/GoldTopUpOffer.h"
#include "game/ui/popups/PopupManager.h"

#include <nlohmann/json.hpp>

namespace quorvel::shopPurchase {

namespace {

// Replaces the first occurrence only. A text without the placeholder comes back unchanged, which
// is how the English fallbacks pass through: they already hold the amount.
std::string replaced(std::string text, std::string_view placeholder, const std::string& value) {
    if (const auto at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), value);
    return text;
}

} // namespace

// The pointer is borrowed from CoreManager, which keeps ownership, so callers test it for null and
// never delete it.
IIAPService* service() {
    return CoreManager::Instance().IAPService.get();
}

// A case id of 0 or more gives the empty grant; only a negative id is read as a pack. With id -1,
// 0 gems and 500 gold the first branch runs and yields isGold true and amount 500. With 20 gems
// and 500 gold neither branch matches, so the text stays empty and the amount 0.
Grant packGrant(std::int64_t cueCaseID, int gemAmount, int goldAmount) {
    Grant grant;
    if (cueCaseID >= 0)
        return grant;
    if (goldAmount > 0 && gemAmount <= 0) {
        const std::string gold = QuorvelTools::AddCommaSeparator(goldAmount);
        grant.message =
            replaced(QuorvelLocalization::Translate("SHOP_RECEIVE_GOLD_MSG", "You received " + gold + " Gold"),
                     "{[GOLD_AMOUNT]}", gold);
        grant.isGold = true;
        grant.amount = goldAmount;
    } else if (gemAmount > 0 && goldAmount <= 0) {
        const std::string gems = QuorvelTools::AddCommaSeparator(gemAmount);
        grant.message =
            replaced(QuorvelLocalization::Translate("SHOP_RECEIVE_GEM_MSG", "You received " + gems + " Gems"),
                     "{[GEM_AMOUNT]}", gems);
        grant.amount = gemAmount;
    }
    return grant;
}

// isGold picks both the payload's type and the event, so the two have to change together.
void sendTrail(const Grant& grant) {
    nlohmann::ordered_json payload;
    payload["type"] = grant.isGold ? "gold" : "gem";
    payload["message"] = grant.message;
    const LocalEvents event =
        grant.isGold ? LocalEvents::AnimationEventFlyGoldTowards : LocalEvents::AnimationEventFlyGemsTowards;
    broadcastAnimation(event, {.Payload = payload.dump()}, NavigationButtonId::Shop);
}

// The titles arrive as functions, so only the one for the branch taken is evaluated. The accept
// callback holds its own copy of the section name because it runs after this function has
// returned.
void openLowFunds(int currency, const MessagesConfig::Message& gemTitle, const MessagesConfig::Message& goldTitle) {
    const auto popups = PopupManager::GetInstance();
    if (!popups)
        return;
    // The shop opens first, wherever the player is, and then moves to the section.
    const auto openShopAt = [](std::string section) { return [section] { GotoShop(section); }; };
    if (currency == static_cast<int>(CurrencyType::Gems)) {
        QuorvelLogger::Log("Error should be gems: Currency:{}", currency);
        popups->OpenPopup(PopupId::LowOnGemsPopup, openShopAt("gem"), {}, gemTitle(), MessagesConfig::MSG_MOREGEMS_3(),
                          true, continueLabel());
    } else if (currency == static_cast<int>(CurrencyType::Chips)) {
        QuorvelLogger::Log("Error should be gold: Currency:{}", currency);
        popups->OpenPopup(PopupId::LowOnGoldPopup, openShopAt("gold"), {}, goldTitle(),
                          MessagesConfig::MSG_MORECOINS_2(), true, continueLabel());
    }
}

std::string continueLabel() {
    return QuorvelLocalization::Translate("GEN_CONTINUE", "CONTINUE");
}

std::string okLabel() {
    return QuorvelLocalization::Translate("GEN_OK", "OK");
}

} // namespace quorvel::shopPurchase
