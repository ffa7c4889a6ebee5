/*
 * Shows the shop, its purchase dialog and the interstitial offer in a started game. epicContents
 * and epicCard make one matching case and card, which the pages adjust and hand to a dialog, while
 * openShop reaches the real shop by tapping. Offer timers run from a start time and a duration, so
 * pages move the start into the past to show an offer partly used up. The last page lets the
 * interstitial manager bring its own content.
 */
#include "base/Clock.h"
#include "driver/Gallery.h"
#include "game/cases/dialogs/PurchaseDetailsDialogView.h"
#include "game/home/interstitial/InterstitialManager.h"
#include "game/model/content/TypeIcon.h"
#include "game/model/records/vOAnimationData.h"
#include "game/model/records/vOCueCasePayload.h"
#include "game/model/records/vOShopCardDataV2.h"
#include "game/shop/tab/ButtonsAndListPanelViewShopV2.h"
#include "game/shop/tab/ContainerReelView.h"
#include "game/ui/dialogs/DialogManager.h"

namespace quorvel {

namespace {

// In milliseconds, like Clock::utcMillis().
constexpr std::int64_t hour = 3'600'000;

void openShop(drive::Page& page) {
    page.run("server preset veteran");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader");
    // The wait for a tall card makes sure that the shop has filled before the pause begins.
    page.run("tap NavShop\nwait ShopTallCard");
    page.seconds(1.5);
}

/// The contents of an epic case: gold, gems, and cards of three cues.
std::shared_ptr<vOCueCasePayload> epicContents() {
    auto payload = std::make_shared<vOCueCasePayload>();
    payload->CueCaseId = 4024;
    payload->CueCaseCover = 5;
    payload->CueCaseRarity = 4;
    const auto reward = [&](std::string type, std::int64_t amount, int rarity, int locked = 0) {
        auto entry = std::make_shared<vOAnimationData>();
        // The type has to be read here, as the next line moves the string away.
        entry->AType = type == "gold" ? 1 : type == "gem" ? 2 : 3;
        entry->CommonType = std::move(type);
        entry->RewardAmount = amount;
        entry->Rarity = rarity;
        entry->ALocked = locked;
        // Any name other than gold and gem counts as a cue card, so "Rare", "Epic" and "Legendary"
        // all do.
        entry->AType = static_cast<int>(entry->CommonType == "gold"  ? TypeIcon::gold
                                        : entry->CommonType == "gem" ? TypeIcon::gem
                                                                     : TypeIcon::cuecard);
        payload->AnimationList.push_back(entry);
    };
    reward("gold", 1500, 0);
    reward("gem", 25, 0);
    reward("Rare", 12, 3);
    // The one entry with a locked value; the others keep the default of 0.
    reward("Epic", 6, 4, 404);
    reward("Legendary", 2, 5);
    return payload;
}

// Just a card from a reel has a duration, one hour. Otherwise it is 0, and a page that shows a
// countdown needs true here.
std::shared_ptr<vOShopCardDataV2> epicCard(bool fromReel) {
    auto card = std::make_shared<vOShopCardDataV2>();
    card->ShopOfferId = 24;
    card->Name = "Thessamir Case";
    card->Title = "THESSAMIR CASE";
    card->SubTypeTitle = "EPIC CASE";
    card->RarityDescription = "Epic";
    card->Rarity = 4;
    card->Cover = 5;
    card->Cost = 900;
    card->Currency = 2;
    card->ShopOffer = ShopOffer{.m_nShopOfferID = 24, .m_nDuration = fromReel ? hour : 0};
    return card;
}

} // namespace

GALLERY_PAGE(ShopPurchaseDetails) {
    page.run("server preset veteran");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader\nserver set gems 600");
    const auto manager = DialogManager::GetInstance();
    const auto dialog = manager->GetDialog<PurchaseDetailsDialogView>(DialogId::PurchaseDetailsDialog, false);
    const auto contents = epicContents();
    dialog->SetShopData(epicCard(true));
    // The dialog's list and its peek data share the same entries, so a change to one entry shows
    // in both.
    dialog->AnimationList = contents->AnimationList;
    dialog->LootboxRarity = CueCategory::Epic;
    dialog->LootboxCoverId = 5;
    dialog->PeekData = contents;
    // The countdown uses the duration on the card. With the start set to now, it begins at the
    // full hour.
    dialog->CountUsingDurationFromReels = true;
    dialog->m_durationStart = Clock::utcMillis();
    manager->OpenDialogAsMainModal(DialogId::PurchaseDetailsDialog);
    page.seconds(1);
}

GALLERY_PAGE(ShopInterstitial) {
    page.run("server preset veteran");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader");
    const auto contents = epicContents();
    auto card = epicCard(true);
    // The epic card is raised to legendary to agree with the category given to the content below.
    card->Rarity = 5;
    card->RarityDescription = "Legendary";
    card->ShopOffer->m_nDuration = 2 * hour;
    InterstitialContent content{card, contents->AnimationList, CueCategory::Legendary, 4000, 5, contents};
    // Two hours that began half an hour ago leave an hour and a half.
    content.DurationStart = Clock::utcMillis() - hour / 2;
    DialogManager::GetInstance()->OpenInterstitial(content, {});
    page.seconds(1);
}

// Two hours that began at 10:00, seen at 11:30: the half hour it has left, which a journey runs out.
GALLERY_PAGE(ShopInterstitialHalfHour) {
    page.run("server preset veteran");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader");
    const auto contents = epicContents();
    auto card = epicCard(true);
    // Replaces the one hour that epicCard sets. The start below is reckoned against these two
    // hours.
    card->ShopOffer->m_nDuration = 2 * hour;
    InterstitialContent content{card, contents->AnimationList, CueCategory::Epic, 4000, 5, contents};
    // The page itself takes a second; the journey reads the timer just after it.
    content.DurationStart = Clock::utcMillis() - 3 * hour / 2 + 1500;
    DialogManager::GetInstance()->OpenInterstitial(content, {});
    page.seconds(1);
}

GALLERY_PAGE(Shop) {
    openShop(page);
    page.shot("cases");
    // The panel is looked up once the shop is open, as it has to exist by then.
    const auto panel = findComponent<ButtonsAndListPanelViewShopV2>();
    panel->ScrollToTargetElement2("ReelFirstColumn");
    page.seconds(1.5);
    page.shot("reels");
    // A slot that ends slides the column's next card in.
    panel->reels().begin()->second->Forward();
    // Short enough to catch the cards while they are still sliding.
    page.seconds(0.55);
    page.shot("slide");
    panel->ScrollToTargetElement2("Gold");
    page.seconds(1.5);
    page.shot("packs");
}

GALLERY_PAGE(ShopTrade) {
    page.run("server preset veteran");
    page.startGame();
    // The trade tab is ready when its first classic card is there.
    page.run("gone PleaseWaitDialogAsLoader\ntap NavTrade\nwait ShopClassicCard");
    page.seconds(1.5);
}

} // namespace quorvel

namespace quorvel {

// The interstitial offer as the interstitial manager opens it, for journeys that go on from there.
GALLERY_PAGE(ShopInterstitialOffer) {
    page.run("server preset veteran");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader");
    // No card or contents are built here. The manager chooses them, so the page waits for the
    // dialog by name.
    InterstitialManager::Instance().TestOpenInterstitial();
    page.run("wait InterstitialDialog");
    page.seconds(1);
}

} // namespace quorvel
