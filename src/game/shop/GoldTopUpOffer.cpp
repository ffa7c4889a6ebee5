/*
 * Builds the popups for a shortage of gold and opens the shop. `offerGoldTopUp` prices the gap in
 * gems by the current division's factor and asks for confirmation. Accepting either buys through
 * `GoldTopUpManager` or, when the gems fall short, opens a second popup that leads to the shop.
 * The caller's callback is passed on only when buying.
 */
#include "game/shop/GoldTopUpOffer.h"

#include "base/Strings.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/player/Wallet.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/shop/GemPrice.h"
#include "game/shop/GoldTopUpManager.h"
#include "game/ui/popups/PopupManager.h"

namespace quorvel {

namespace {

constexpr double shopOpeningMillis = 100;

std::string missingGoldText(int missingGold) {
    const std::string amount = QuorvelTools::AddCommaSeparator(missingGold);
    // The fallback text already holds the figure, so the replacement matters only for a
    // translation that carries the placeholder.
    return strings::replaceAll(
        QuorvelLocalization::Translate("GEN_GET_THE_MISSING_GOLD", "Get the " + amount + " missing Gold."),
        "{[MISSING_GOLD]}", amount);
}

void offerGemShop(const Action<>& leavingForShop) {
    PopupManager::GetInstance()->OpenPopup(
        PopupId::LowOnGemsPopup,
        [=] {
            GotoShop("gem");
            if (leavingForShop)
                leavingForShop();
        },
        {}, MessagesConfig::MSG_MOREGEMS_5(), MessagesConfig::MSG_MOREGEMS_3(), true,
        QuorvelLocalization::Translate("GEN_CONTINUE", "CONTINUE"));
}

} // namespace

void offerGoldTopUp(int missingGold, const Listener<GoldTopUpCallback_i>& callback,
                    const MessagesConfig::Message& affordableTitle, const Action<>& leavingForShop) {
    const auto division = LeagueDataManager::Instance().GetCurrentDivisionInfo();
    // Without a division the factor is 0, for which `GetGemValue` answers 1 gem whatever the gap.
    const int gems = GoldTopUpManager::GetGemValue(missingGold, division ? division->Goldfactor : 0);

    // Checked once, as the popup is built: the title and the accept action both follow this
    // result, and gems that arrive while the popup is open do not change them.
    const bool affordable = Wallet::getWallet().hasCurrency(CurrencyType::Gems, gems);
    Action<> accept = [=] { offerGemShop(leavingForShop); };
    if (affordable)
        accept = [=] { GoldTopUpManager::Instance().BuyGoldTopUp(missingGold, gems, callback); };
    PopupManager::GetInstance()->OpenPopup(PopupId::PurchaseConfirmationGoldPopup, accept, {},
                                           affordable ? affordableTitle() : MessagesConfig::MSG_MORECOINS_1(),
                                           missingGoldText(missingGold), true, gemPriceText(gems));
}

void showGoldTopUpFailed() {
    const std::string title = QuorvelLocalization::Translate("TOP_UP_FAILED", "TOP UP FAILED!");
    const std::string text = QuorvelLocalization::Translate(
        "TOP_UP_FAILED_TEXT", "Something went wrong with your purchase.\nPlease try again later.");
    // `SetTitle` repeats the same title in order to give it the colour white.
    PopupManager::GetInstance()
        ->OpenAndGetPopup(PopupId::NoticePopup, {}, {}, title, text, true)
        ->SetTitle(title, Color{1, 1, 1, 1});
}

// `section` is taken by value because the coroutine still needs it after the delay, when a
// reference to a caller's temporary would dangle.
Task GotoShop(std::string section) {
    broadcast(LocalEvents::AutoSelectHomeShopButton, NavigationButtonId::Shop);
    // Leaves the tab 100 ms to open before the second signal names the section.
    co_await delay(shopOpeningMillis);
    broadcast(LocalEvents::AutoSelectHomeShopButtonWithPayload, {.Payload = section}, NavigationButtonId::Shop);
}

} // namespace quorvel
