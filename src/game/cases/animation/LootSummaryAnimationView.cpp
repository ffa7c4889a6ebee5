#include "game/cases/animation/LootSummaryAnimationView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "game/cues/cards/CueCardLiteView.h"
#include "game/home/badges/BreadcrumbsManager.h"
#include "game/model/cues/Inventory.h"
#include "game/model/player/Wallet.h"
#include "game/model/records/vOCueCardData.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/tutorial/FTUEModule.h"

namespace quorvel {

REGISTER_COMPONENT(LootSummaryAnimationView);

namespace {

std::string plusText(std::int64_t amount) {
    return amount > 0 ? "+" + QuorvelTools::AddCommaSeparator(static_cast<double>(amount), true) : std::string{};
}

} // namespace

void LootSummaryAnimationView::bind(Binder& scene) {
    scene.field("m_card", m_card);
    scene.optional("m_cardContainer", m_cardContainer);
    scene.field("m_animator", m_animator);
    scene.handler("IntroDone", &LootSummaryAnimationView::IntroDone);
    scene.handler("ExitDone", &LootSummaryAnimationView::ExitDone);
}

void LootSummaryAnimationView::ProcessData(const std::vector<std::int64_t>& /*cachedCue*/) {
    std::vector<std::int64_t> cues;
    for (const auto& reward : Rewards)
        if (reward->RewardType == TypeIcon::cuecard)
            cues.push_back(reward->CueId);
    if (!cues.empty())
        BreadcrumbsManager::Instance().cuesModule.AfterLootboxClaim(cues);
    for (const auto& reward : Rewards)
        CreateCueCardLite(*reward);
}

void LootSummaryAnimationView::CreateCueCardLite(const vOAnimationData& reward) {
    const Wallet& wallet = Wallet::getWallet();
    const std::int64_t gold = wallet.getBalance(CurrencyType::Chips);
    const std::int64_t gems = wallet.getBalance(CurrencyType::Gems);
    if (!m_cardContainer)
        return;
    const auto card = m_card.instantiate<CueCardLiteView>(m_cardContainer);

    card->EnableBottomProgressCount(true);
    card->SetCount(plusText(reward.RewardAmount));
    if (reward.RewardType == TypeIcon::cuecard) {
        card->CueCategory = static_cast<CueCategory>(reward.Rarity);
        card->SetBorder();
        card->EnableCardProgressGroup(true);
        card->EnableLevelGroup(true);
        card->SetGoldStars();
        card->EnableCoinGroup(false);
        card->EnableGemGroup(false);
        card->SetShowNewRedTag(!FTUEModule::Instance().HasFinishedFTUE ||
                               BreadcrumbsManager::Instance().cuesModule.isNewCard(reward.CueId));
        // A cue that the player does not own yet has no progress to show.
        const bool hasCue = Inventory::getInventory().findCue(reward.CueId) != nullptr;
        const auto owned = hasCue ? QuorvelTools::GetDataFromCueInventory(reward.CueId) : nullptr;
        card->IsMaxedOut = owned && QuorvelTools::IsCueMaxeOut(owned->Level, reward.Rarity);
        if (owned && reward.ALocked > 0) {
            card->SetProgressBars(static_cast<float>(owned->Progress), static_cast<float>(owned->NextRequirement));
            card->SetProgressTextForCards(owned->Progress, owned->NextRequirement);
            card->SetCardLevel(owned->Level);
        } else {
            card->EnableCardProgressGroup(false);
            card->EnableLevelGroup(false);
        }
    } else {
        card->SetBorderAsDefault(true);
        card->HideAllStars();
        card->SetShowNewRedTag(false);
        const bool gem = reward.RewardType == TypeIcon::gem;
        card->EnableGemGroup(gem);
        card->EnableCoinGroup(!gem);
        card->SetGemLabel(QuorvelTools::AddCommaSeparator(static_cast<double>(gems), true));
        card->SetCoinLabel(QuorvelTools::AddCommaSeparator(static_cast<double>(gold), true));
        card->SetProgressBars(0, 0);
        card->EnableCardProgressGroup(false);
        card->EnableLevelGroup(false);
    }
    // A slot of random cards keeps the card's back.
    if (reward.FrontCardImage)
        card->SetImage(reward.FrontCardImage);
}

void LootSummaryAnimationView::Show() {
    if (std::exchange(m_didShow, true))
        return;
    setActive(true);
    m_animator->setTrigger("intro");
}

void LootSummaryAnimationView::StartExitAnimationAnimation() {
    m_animator->setTrigger("exit");
}

} // namespace quorvel
