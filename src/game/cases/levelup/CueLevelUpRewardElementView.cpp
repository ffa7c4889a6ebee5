#include "game/cases/levelup/CueLevelUpRewardElementView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/cues/CueCardLiteView.h"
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
    card.ShowCardProgress(false);
    card.ShowLevel(false);
    card.ShowCoins(false);
    card.ShowGems(false);
    card.ShowNewTag(false);
    card.ShowResource(false);
    card.ShowCardCount(false);
    if (reward.AType <= 2) {
        card.SetBorderRarity(-1);
        card.HideStars();
        card.ShowResource(true);
        if (reward.RewardType == TypeIcon::gold || reward.RewardType == TypeIcon::gem) {
            const std::string_view suffix =
                reward.RewardType == TypeIcon::gem ? " <sprite name=smallDiamondLight>" : " <sprite name=smallCoin>";
            card.SetResourceText(reward.RewardAmount > 0
                                     ? "+" + withSeparators(reward.RewardAmount) + std::string(suffix)
                                     : std::string{});
        }
    } else {
        card.ShowCardCount(true);
        card.SetBorderRarity(reward.Rarity);
        card.SetCardText(fmt::format("x{}", reward.RewardAmount));
    }
    if (reward.FrontCardImage)
        card.SetPicture(reward.FrontCardImage);
    card.CueCategory = static_cast<CueCategory>(std::max(reward.Rarity, 1));
    if (reward.AType > 2)
        card.SetGoldStars();
    card.ShowBottomCount(false);
    m_rewardValueInfo->setPlainText("");
    m_animator->setTrigger("hide");
}

void CueLevelUpRewardElementView::FillReward() {
    if (!AnimationData)
        return;
    const vOAnimationData& reward = *AnimationData;
    CueCardLiteView& card = *m_cueCardReward;
    if (reward.Rarity < 3) {
        const bool gem = reward.RewardType == TypeIcon::gem;
        card.ShowCoins(!gem);
        card.ShowGems(gem);
        card.ShowBottomCount(true);
        card.SetCountText(reward.RewardAmount > 0 ? "+" + withSeparators(reward.RewardAmount) : std::string{});
        card.SetCoinText(withSeparators(Wallet::getWallet().getBalance(CurrencyType::Chips)));
        card.ShowCardProgress(false);
        card.ShowLevel(false);
    } else {
        card.SetBorderRarity(reward.Rarity);
    }
    if (reward.FrontCardImage)
        card.SetPicture(reward.FrontCardImage);
    card.SetGoldStars();
    card.ShowBottomCount(false);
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
