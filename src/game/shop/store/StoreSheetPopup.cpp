/*
 * Shows a store purchase as a popup and carries the player's choice back to the store as one
 * boolean. Install hands Present to the store; Present opens the popup, fills it from the product
 * and leaves the store's answer function in it. The button and closing handlers all go through the
 * private answer, which calls that function at most once, so several of them may run for a single
 * click.
 */
#include "game/shop/store/StoreSheetPopup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/ui/popups/PopupManager.h"
#include "platform/store/Store.h"

#include <cstdlib>
#include <string>

namespace quorvel {

REGISTER_COMPONENT(StoreSheetPopup);

namespace {

// Gem packs show their own size of pile; the store's other products are offers of several things.
std::string pictureOf(std::string_view storeId) {
    constexpr std::string_view gemPack = "tindral_gem_pack_";
    if (storeId.starts_with(gemPack)) {
        const std::string_view number = storeId.substr(gemPack.size());
        // Text that doesn't start with a number gives 0. So "tindral_gem_pack_4" shows
        // shop_gems_4, while the endings "9" and "big" both fall back to shop_gems_3.
        const int size = number.empty() ? 0 : std::atoi(std::string(number).c_str());
        if (size >= 1 && size <= 6)
            return "shop_gems_" + std::to_string(size);
        return "shop_gems_3";
    }
    if (storeId.starts_with("tindral_promotion_"))
        return "shop_offer_4";
    return "shop_offer_1";
}

} // namespace

void StoreSheetPopup::bind(Binder& scene) {
    BasePopup::bind(scene);
    scene.optional("m_priceText", m_priceText);
    scene.optional("m_noticeText", m_noticeText);
}

void StoreSheetPopup::Install() {
    tindral::Store::SetSheet(&StoreSheetPopup::Present);
}

void StoreSheetPopup::Present(const tindral::StoreProduct& product, std::function<void(bool buy)> answer) {
    const auto popups = PopupManager::GetInstance();
    const auto sheet = popups ? popups
                                    ->OpenAndGetPopup(PopupId::StoreSheetPopup, {}, {}, product.localizedTitle,
                                                      product.localizedDescription, true)
                                    .as<StoreSheetPopup>()
                              : nullptr;
    if (!sheet) {
        answer(false);
        return;
    }
    sheet->SetProduct(product);
    sheet->SetAnswer(std::move(answer));
}

void StoreSheetPopup::SetProduct(const tindral::StoreProduct& product) {
    SetTitle(product.localizedTitle);
    object()->set("productPicture", pictureOf(product.id));
    SetDescription(product.localizedDescription);
    setTextIfPresent(m_priceText, product.localizedPriceString);
    setTextIfPresent(m_noticeText,
                     QuorvelLocalization::Translate("STORE_SHEET_NOTICE", "This store is part of the game: nothing is "
                                                                          "charged, whatever the price says."));
}

void StoreSheetPopup::SetAnswer(std::function<void(bool buy)> answer) {
    m_answer = std::move(answer);
}

void StoreSheetPopup::answer(bool buy) {
    // The exchange empties m_answer before the call, so a second way in, such as Hide after a
    // click or a close from within the callback, finds nothing to call.
    if (const auto answer = std::exchange(m_answer, {}))
        answer(buy);
}

void StoreSheetPopup::OnClickAccept() {
    // The choice must go out before the base class acts: if that closes the popup, Hide answers
    // false, and whichever answer comes first is the one the store gets.
    answer(true);
    BasePopup::OnClickAccept();
}

void StoreSheetPopup::OnClickCancel() {
    answer(false);
    BasePopup::OnClickCancel();
}

void StoreSheetPopup::OnClose() {
    answer(false);
    BasePopup::OnClose();
}

// Every close goes through here, the popups' own discard included.
void StoreSheetPopup::Hide() {
    answer(false);
    BasePopup::Hide();
}

} // namespace quorvel
