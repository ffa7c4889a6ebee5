#pragma once

#include "base/Action.h"
#include "engine/assets/Sprite.h"
#include "game/model/cues/CueCategory.h"
#include "game/model/records/RecordList.h"
#include "game/ui/DialogId.h"

#include <cstdint>
#include <string>
#include <variant>

namespace quorvel {

struct ShopBrackets;
struct vOAnimationData;
struct vOCueCasePayload;
struct vODailyRewardInfoData;
struct vOShopCardDataV2;

/// A queued dialog derives from this as well as from `BaseDialog`, and so gets its data before it is shown.
template <class Content>
class DialogPresenter_i {
public:
    virtual void present(const Content& content) = 0;

protected:
    ~DialogPresenter_i() = default;
};

/// The case openings also derive from this.
class LootCaseAnimation_i {
public:
    virtual void ShowLootCaseAnimationView() = 0;

protected:
    ~LootCaseAnimation_i() = default;
};

/// For a dialog that its caller has filled, or that needs no data.
struct MainModalContent {};

struct LootBoxOpeningContent {
    RecordList<vOAnimationData> RewardsList;
    Sprite LootCaseCover;
    quorvel::CueCategory CueCategory{};
    int LootCaseCoverId = 0;
    bool IsFree = false;
};

struct PlayerLevelUpContent {
    RecordList<vOAnimationData> RewardsList;
    int LevelForLevelUp = 0;
};

struct OneTimeOfferContent {
    std::int64_t OneTimeOfferCurrentShopId = 0;
    float CrossedOutButtonPrice = 0;
    /// The value on the red tag.
    int PriceForValue = 0;
    int OneTimeOfferBatchId = 0;
    std::shared_ptr<ShopBrackets> Bracket;
};

struct PromotionOfferContent {
    std::int64_t OneTimePromotionOfferCurrentShopId = 0;
    std::string StoreId;
    std::int64_t GoldAmount = 0;
    std::int64_t GemAmount = 0;
    std::int64_t CostAmount = 0;
    std::int64_t CueCaseId = 0;
    int RedTag = 0;
    int LootboxCoverSpriteId = 0;
    int Rarity = 0;
    std::shared_ptr<ShopBrackets> Bracket;
};

struct DailyLoginRewardContent {
    std::shared_ptr<vODailyRewardInfoData> RewardInfoData;
};

struct InterstitialContent {
    std::shared_ptr<vOShopCardDataV2> ShopData;
    RecordList<vOAnimationData> AnimationList;
    CueCategory LootboxRarity{};
    int LootboxId = 0;
    int LootboxCoverId = 0;
    std::shared_ptr<vOCueCasePayload> PeekData;
    int DurationIndex = 0;
    /// Milliseconds since 1970.
    std::int64_t ExpiryTimestamp = 0;
    std::int64_t DurationStart = 0;
};

/// A request for a place in the modal queue: all that is needed to make it again later.
struct DialogRequest {
    DialogId id = DialogId::None;
    std::variant<MainModalContent, LootBoxOpeningContent, PlayerLevelUpContent, OneTimeOfferContent,
                 PromotionOfferContent, DailyLoginRewardContent, InterstitialContent>
        content;
    Action<> CloseCallback;
};

} // namespace quorvel
