/*
 * Fills one reward card in one of two layouts from the AnimationData that its owner assigns
 * beforehand. Both fills leave the card untouched when that data is null, and both finish with the
 * "hide" trigger. Show therefore belongs after a fill, where it activates the object and plays the
 * intro.
 */
#include "game/cases/levelup/CueLevelUpRewardElementView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/cues/cards/CueCardLiteView.h"
#include "game/model/player/Wallet.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"

namespace quorvel {

REGISTER_COMPONENT(CueLevelUpRewardElementView);

namespace {

std::string withSeparators(std::int64_t amount) {
    return QuorvelTools::AddCommaSeparator(static_cast<double>(amount), true);
}

} // namespace

void CueLevelUpRewardElementView::bind(Binder& scene) {
    scene.field("m_cueCardReward", m_cueCardReward);
    scene.field("m_rewardValueInfo", m_rewardValueInfo);
    scene.field("m_animator", m_animator);
}

void CueLevelUpRewardElementView::FillRewardForPlayerProfile() {
    if (!AnimationData)
        return;
    const vOAnimationData& reward = *AnimationData;
    QuorvelLogger::Log("AnimationData=>RewardAmount:{0}, CountProgress:{1}, FrontCardImage:{2}, Name:{3}, Rarity:{4}",
                       reward.RewardAmount, reward.CountProgress, reward.FrontCardImage.name(), reward.Name,
                       reward.Rarity);
    CueCardLiteView& card = *m_cueCardReward;
    card.CueId = reward.CueId;
    card.BundleId = std::to_string(reward.CueId);
    // The groups are hidden first, and each branch below turns on the one it needs.
    card.HideAllPlayerProfileGroup();
    // A reward has no level of its own.
    card.HideLevelInfo();
    // An AType up to 2 takes the resource layout and anything above it the card layout. The inner
    // check goes by RewardType, so a resource that is neither gold nor gem gets its group but no
    // amount text.
    if (reward.AType <= 2) {
        card.SetBorder(-1);
        card.HideAllStars();
        card.EnablePlayerProfileResourceGroup(true);
        if (reward.RewardType == TypeIcon::gold || reward.RewardType == TypeIcon::gem) {
            const std::string_view suffix =
                reward.RewardType == TypeIcon::gem ? " <sprite name=smallDiamondLight>" : " <sprite name=smallCoin>";
            card.EnableCoinGroup(false);
            card.EnableGemGroup(false);
            card.EnableBottomProgressCount(false);
            // 1500 gold reads "+1,500" followed by the coin sprite; an amount of 0 or less gives
            // an empty text rather than "+0".
            card.SetPlayerProfileGroupResourceText(reward.RewardAmount > 0
                                                       ? "+" + withSeparators(reward.RewardAmount) + std::string(suffix)
                                                       : std::string{});
        }
    } else {
        card.EnablePlayerProfileCardGroup(true);
        card.SetBorder(reward.Rarity);
        card.EnableCardProgressGroup(false);
        card.SetPlayerProfileGroupCardText(fmt::format("x{}", reward.RewardAmount));
    }
    if (reward.FrontCardImage)
        card.SetImage(reward.FrontCardImage);
    // Raises a rarity below 1 to 1, so a resource with rarity 0 still gets a category from 1 up.
    card.CueCategory = static_cast<CueCategory>(std::max(reward.Rarity, 1));
    // Only cards get stars here; the resource branch has hidden them.
    if (reward.AType > 2)
        card.SetGoldStars();
    card.EnableBottomProgressCount(false);
    // This layout writes the amount on the card itself, so the separate value text is cleared.
    // FillReward puts CountProgress there instead.
    m_rewardValueInfo->setPlainText("");
    m_animator->setTrigger("hide");
}

void CueLevelUpRewardElementView::FillReward() {
    if (!AnimationData)
        return;
    const vOAnimationData& reward = *AnimationData;
    CueCardLiteView& card = *m_cueCardReward;
    // The split here is by rarity, not by AType as in the profile layout: below 3 the card shows
    // an amount with a coin or gem group, and from 3 up it only gets the border of its rarity.
    if (reward.Rarity < 3) {
        const bool gem = reward.RewardType == TypeIcon::gem;
        card.EnableCoinGroup(!gem);
        card.EnableGemGroup(gem);
        card.EnableBottomProgressCount(true);
        card.SetCount(reward.RewardAmount > 0 ? "+" + withSeparators(reward.RewardAmount) : std::string{});
        card.SetCoinLabel(withSeparators(Wallet::getWallet().getBalance(CurrencyType::Chips)));
        card.EnableCardProgressGroup(false);
        card.HideLevelInfo();
    } else {
        card.SetBorder(reward.Rarity);
    }
    if (reward.FrontCardImage)
        card.SetImage(reward.FrontCardImage);
    card.SetGoldStars();
    card.EnableBottomProgressCount(false);
    m_rewardValueInfo->setPlainText(reward.CountProgress);
    m_animator->setTrigger("hide");
}

void CueLevelUpRewardElementView::Show() {
    setActive(true);
    m_animator->setTrigger("intro");
}

void CueLevelUpRewardElementView::Hide() {
    setActive(false);
    m_animator->setTrigger("hide");
}

} // namespace quorvel
