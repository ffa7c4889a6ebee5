/*
 * Builds the hidden list of reward cards and then shows it with an intro animation. `ProcessData`
 * freezes what each card will display in a queue, `makeNext` works that queue off from the front,
 * and `fillCard` writes the frozen values into the finished card. `Show` completes whatever is
 * still queued before the list becomes visible, so `ProcessData` has to run first. The exit is
 * only a trigger on the animator; the clips report back through the two bound handlers.
 */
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

// Zero or less gives an empty text, so a card does not show "+0".
std::string plusText(std::int64_t amount) {
    return amount > 0 ? "+" + QuorvelTools::AddCommaSeparator(static_cast<double>(amount), true) : std::string{};
}

} // namespace

void LootSummaryAnimationView::bind(Binder& scene) {
    scene.field("m_card", m_card);
    // The container may be absent from the scene; then no card is queued and `Show` only plays the
    // intro.
    scene.optional("m_cardContainer", m_cardContainer);
    scene.field("m_animator", m_animator);
    scene.handler("IntroDone", &LootSummaryAnimationView::IntroDone);
    scene.handler("ExitDone", &LootSummaryAnimationView::ExitDone);
}

void LootSummaryAnimationView::ProcessData(const std::vector<std::int64_t>& /*cachedCue*/) {
    // The cue ids are gathered in a pass of their own because `CreateCueCardLite` asks isNewCard
    // for each cue in the second pass. One merged loop would ask about a cue before the claim had
    // been recorded.
    std::vector<std::int64_t> cues;
    for (const auto& reward : Rewards)
        if (reward->RewardType == TypeIcon::cuecard)
            cues.push_back(reward->CueId);
    if (!cues.empty())
        BreadcrumbsManager::Instance().cuesModule.AfterLootboxClaim(cues);
    for (const auto& reward : Rewards)
        CreateCueCardLite(reward);
}

void LootSummaryAnimationView::CreateCueCardLite(const std::shared_ptr<vOAnimationData>& record) {
    const vOAnimationData& reward = *record;
    const Wallet& wallet = Wallet::getWallet();
    // The values go in by member order: reward, gold, gems. Chips are thus the gold balance. They
    // are copied here, so a later change of the wallet does not reach a card that is still
    // waiting.
    Unmade card{record, wallet.getBalance(CurrencyType::Chips), wallet.getBalance(CurrencyType::Gems)};
    if (!m_cardContainer)
        return;
    if (reward.RewardType == TypeIcon::cuecard) {
        // Until the tutorial is finished every cue card counts as new, whatever the breadcrumbs
        // say.
        card.isNew = !FTUEModule::Instance().HasFinishedFTUE ||
                     BreadcrumbsManager::Instance().cuesModule.isNewCard(reward.CueId);
        // A cue that the player does not own yet has no progress to show.
        const bool hasCue = Inventory::getInventory().findCue(reward.CueId) != nullptr;
        if (const auto owned = hasCue ? QuorvelTools::GetDataFromCueInventory(reward.CueId) : nullptr) {
            card.owned = true;
            // The rarity comes from the reward and the level from the inventory; both are needed
            // to tell whether the cue is maxed out.
            card.maxedOut = QuorvelTools::IsCueMaxeOut(owned->Level, reward.Rarity);
            card.level = owned->Level;
            card.progress = owned->Progress;
            card.nextRequirement = owned->NextRequirement;
        }
    }
    m_unmade.push_back(std::move(card));
}

// A card is one tree of some ten milliseconds, too much beside the rest of a frame, so it is made over frames while
// the summary is hidden; its items a slice a call, its scene objects and its filling in the call that finishes it.
bool LootSummaryAnimationView::makeNext(bool finish) {
    static constexpr int sliceMilliseconds = 4;
    // The result tells whether there was work at the start of the call, not whether any is left:
    // the call that finishes the last card still returns true, and the next one returns false.
    if (m_unmade.empty())
        return false;
    // The builder outlives the call, so the next slice goes on with the same card. It belongs to
    // the front of the queue, which must not be popped before the builder is done.
    if (!m_making)
        m_making = std::make_unique<TemplateInSteps>(m_card, m_cardContainer);
    if (m_making->step(finish, sliceMilliseconds)) {
        // The entry and the finished object are taken out before the queue and the builder let go
        // of them. By the time the component is checked the queue has moved on, so the exception
        // below does not leave a half-finished card at its front.
        const Unmade next = std::move(m_unmade.front());
        m_unmade.pop_front();
        const Ref<SceneObject> made = m_making->made();
        m_making.reset();
        const auto card = made->component<CueCardLiteView>();
        if (!card)
            throw std::runtime_error(m_card.name() + ".qml lacks the expected component on its root");
        fillCard(card, next);
    }
    return true;
}

void LootSummaryAnimationView::fillCard(const Ref<CueCardLiteView>& card, const Unmade& unmade) {
    const vOAnimationData& reward = *unmade.reward;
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
        card->SetShowNewRedTag(unmade.isNew);
        card->IsMaxedOut = unmade.maxedOut;
        // Progress needs both an owned cue and a positive ALocked; otherwise the two groups
        // enabled above are switched off again.
        if (unmade.owned && reward.ALocked > 0) {
            card->SetProgressBars(static_cast<float>(unmade.progress), static_cast<float>(unmade.nextRequirement));
            card->SetProgressTextForCards(unmade.progress, unmade.nextRequirement);
            card->SetCardLevel(unmade.level);
        } else {
            card->EnableCardProgressGroup(false);
            card->EnableLevelGroup(false);
        }
    } else {
        card->SetBorderAsDefault(true);
        card->HideAllStars();
        card->SetShowNewRedTag(false);
        // Any reward that is neither a cue card nor a gem is drawn with the coin group.
        const bool gem = reward.RewardType == TypeIcon::gem;
        card->EnableGemGroup(gem);
        card->EnableCoinGroup(!gem);
        // The labels carry the player's balances as they were in `ProcessData`, while the count
        // set above carries the reward's own amount.
        card->SetGemLabel(QuorvelTools::AddCommaSeparator(static_cast<double>(unmade.gems), true));
        card->SetCoinLabel(QuorvelTools::AddCommaSeparator(static_cast<double>(unmade.gold), true));
        card->SetProgressBars(0, 0);
        card->EnableCardProgressGroup(false);
        card->EnableLevelGroup(false);
    }
    // A slot of random cards keeps the card's back.
    if (reward.FrontCardImage)
        card->SetImage(reward.FrontCardImage);
}

void LootSummaryAnimationView::Show() {
    // The flag is not cleared by `Hide`, so a hidden summary does not come back through this
    // method.
    if (std::exchange(m_didShow, true))
        return;
    // The loop ends only with an empty queue. It gives up the slicing and may hold the frame for
    // long if many cards are left, which is why `MakeNextCard` should be called in the frames
    // before.
    while (makeNext(true)) {
    }
    setActive(true);
    m_animator->setTrigger("intro");
}

void LootSummaryAnimationView::StartExitAnimationAnimation() {
    m_animator->setTrigger("exit");
}

} // namespace quorvel
