/*
 * Wraps each opener's arguments in a `DialogRequest` and passes it to `submit`, which prepares the
 * dialog, defers it or, during a flush, just runs its callback. The content type counts as much as
 * the id: `submit` and its helpers test it to decide on waiting, on priority and on how the close
 * callback is attached. Content is filled by position in most openers, so the argument order has
 * to follow the fields in `DialogRequest.h`.
 */
#include "base/Clock.h"
#include "game/model/records/vOShopCardDataV2.h"
#include "game/model/shop/ReelSlotStart.h"
#include "game/ui/dialogs/DialogManager.h"
#include "platform/Preferences.h"

namespace quorvel {

namespace {

/// When the interstitial's offer was first seen. It shares this with the first slot of the shop's first reel.
std::int64_t interstitialStartTime() {
    // The presence of `key` marks the offer as seen, while the time lies under `timeKey`. A first
    // call at 1000 stores and returns 1000; a call at 5000 finds the key and reads the stored time
    // instead of starting again.
    const std::string key = "COL0_0";
    const std::string timeKey = key + "_DURATION";
    if (Preferences::hasKey(key))
        return ReelSlotStart::read(timeKey);

    // One clock reading is both stored and returned, so the first opening counts from the same
    // start as later ones.
    const std::int64_t now = Clock::utcMillis();
    Preferences::setString(key, key);
    ReelSlotStart::store(timeKey, now);
    return now;
}

} // namespace

// The empty content makes `prepare` skip `present` and keep the callback in the queue entry, from
// where `OnCueDone` runs it.
void DialogManager::OpenDialogAsMainModal(DialogId id, Action<> CloseCallback) {
    submit({id, MainModalContent{}, std::move(CloseCallback)});
}

void DialogManager::OpenLootBoxOpeningDialog(RecordList<vOAnimationData> animationList, Sprite lootboxCoverSprite,
                                             CueCategory cueCategory, int cueCaseCover, Action<> claimCallback,
                                             bool isFree) {
    submit({DialogId::LootBoxOpeningDialog,
            LootBoxOpeningContent{std::move(animationList), std::move(lootboxCoverSprite), cueCategory, cueCaseCover,
                                  isFree},
            std::move(claimCallback)});
}

// Differs from the plain case opening by id alone, so an open dialog of one kind does not count as
// the other's kind in `followsItsKind`.
void DialogManager::OpenLootBoxOpeningDialogZorvenleague(RecordList<vOAnimationData> animationList,
                                                         Sprite lootboxCoverSprite, CueCategory cueCategory,
                                                         int cueCaseCover, Action<> claimCallback, bool isFree) {
    submit({DialogId::LootBoxOpeningDialogZorvenleague,
            LootBoxOpeningContent{std::move(animationList), std::move(lootboxCoverSprite), cueCategory, cueCaseCover,
                                  isFree},
            std::move(claimCallback)});
}

// This id together with `LootBoxOpeningContent` is what `isDailyClaim` looks for. Such a request
// does not wait for `m_hasPlaying`, goes ahead of the queued entries and is revealed at once; it
// is still deferred while its own kind is queued or closing.
void DialogManager::OpenLootBoxOpeningDailyReward(RecordList<vOAnimationData> animationList, CueCategory cueCategory,
                                                  Action<> claimCallback) {
    submit({DialogId::ClaimDailyRewardsDialog,
            LootBoxOpeningContent{.RewardsList = std::move(animationList), .CueCategory = cueCategory},
            std::move(claimCallback)});
}

// A deferred level-up is cached under another id and gets this one back by its content type, so
// that type must stay unique to level-ups.
void DialogManager::OpenPlayerLevelUpDialog(RecordList<vOAnimationData> animationList, int LevelForLevelup,
                                            Action<> claimCallback) {
    submit({DialogId::PlayerLevelUpDialog, PlayerLevelUpContent{std::move(animationList), LevelForLevelup},
            std::move(claimCallback)});
}

void DialogManager::OpenOneTimeOfferDialog(std::int64_t shopOfferId, float crossedOutPrice, int redTagValueAmount,
                                           int batchId, Action<> endCallback, std::shared_ptr<ShopBrackets> bracket) {
    submit({DialogId::OneTimeOfferDialog,
            OneTimeOfferContent{shopOfferId, crossedOutPrice, redTagValueAmount, batchId, std::move(bracket)},
            std::move(endCallback)});
}

// Neighbouring arguments share a type, so a swapped pair would still compile. `cueCategory` ends
// up in `Rarity`.
void DialogManager::OpenPromotionOfferDialog(std::int64_t shopOfferId, std::string storeId, std::int64_t goldAmount,
                                             std::int64_t gemAmount, std::int64_t cost, std::int64_t lootcaseId,
                                             int redTagValue, int lootboxCoverSpriteId, int cueCategory,
                                             Action<> claimCallback, std::shared_ptr<ShopBrackets> bracket) {
    submit({DialogId::OneTimePromotionOfferDialog,
            PromotionOfferContent{shopOfferId, std::move(storeId), goldAmount, gemAmount, cost, lootcaseId, redTagValue,
                                  lootboxCoverSpriteId, cueCategory, std::move(bracket)},
            std::move(claimCallback)});
}

// The reward data is shared, not copied: a change made while the request waits reaches the dialog.
void DialogManager::OpenDailyLoginRewardDialog(std::shared_ptr<vODailyRewardInfoData> rewardInfoData,
                                               Action<> claimCallback) {
    submit({DialogId::LoginDailyRewardsDialog, DailyLoginRewardContent{std::move(rewardInfoData)},
            std::move(claimCallback)});
}

void DialogManager::OpenInterstitial(std::shared_ptr<vOShopCardDataV2> shopData,
                                     RecordList<vOAnimationData> animationList, CueCategory lootRarity, int lootcaseId,
                                     int lootcaseCoverId, std::shared_ptr<vOCueCasePayload> data,
                                     Action<> endCallback) {
    InterstitialContent content{std::move(shopData), std::move(animationList), lootRarity,
                                lootcaseId,          lootcaseCoverId,          std::move(data)};
    // Read through `content`, since `shopData` has been moved from. Without shop data the expiry
    // is 0.
    content.ExpiryTimestamp = content.ShopData ? content.ShopData->EndTimestamp : 0;
    content.DurationStart = interstitialStartTime();
    submit({DialogId::InterstitialDialog, std::move(content), std::move(endCallback)});
}

// Takes the content as filled by the caller: neither the expiry nor the start time is set here.
void DialogManager::OpenInterstitial(InterstitialContent content, Action<> endCallback) {
    submit({DialogId::InterstitialDialog, std::move(content), std::move(endCallback)});
}

} // namespace quorvel
