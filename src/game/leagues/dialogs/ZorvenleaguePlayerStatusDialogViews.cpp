/*
 * Implements the two league status dialogs, which differ in how they choose title, badge name and
 * sequence. In both, Show takes the waiting data first, and present waits for the end of the frame
 * before it starts the animation and the sting. The first builds a new first-time sequence on each
 * showing, while V2 picks one by PromotionIndex in Initialize and keeps it. When the sequence
 * reports its end, m_canExit is set and a tap may close the dialog.
 */
#include "game/leagues/dialogs/ZorvenleaguePlayerStatusDialogViews.h"

#include "engine/scene/Binder.h"
#include "game/leagues/dialogs/PromotionAnimationStates.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/records/vODivisionData.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/sound/AudioManager.h"

namespace quorvel {

REGISTER_COMPONENT(ZorvenleaguePlayerStatusDialogView);
REGISTER_COMPONENT(ZorvenleaguePlayerStatusDialogViewV2);

namespace {

constexpr std::string_view promotionSting = "STNG_Promotion_v01b";

// No movement, a stagnation and a demotion share the short sequence without prize or arrow.
std::shared_ptr<AnimationStateHelper> sequenceFor(PromotionType type) {
    switch (type) {
    case PromotionType::None:
    case PromotionType::Stagnant:
    case PromotionType::Demotion:
        return std::make_shared<StagnanttPromotionAnimationState>();
    case PromotionType::FirsTime:
    case PromotionType::Promotion:
        return std::make_shared<FirstTimePromotionAnimationState>();
    case PromotionType::Succeeding:
        return std::make_shared<SubsequentPromotionAnimationState>();
    }
    // Reached only by a value outside the enumeration, such as one cast from a number; Initialize
    // and present both test for null.
    return nullptr;
}

} // namespace

void ZorvenleaguePlayerStatusDialogView::Show() {
    takeWaitingData();
    BaseDialog::Show();
    AudioManager::Instance().StopMenuBGM();
    hideGroups();
    present();
}

Task ZorvenleaguePlayerStatusDialogView::present() {
    co_await endOfFrame();
    if (!isStillShown())
        co_return;
    // A new sequence starts without listeners from an earlier showing. It is kept in a member
    // because it has to outlive this coroutine, which ends long before the animation does.
    m_sequence = std::make_shared<FirstTimePromotionAnimationState>();
    registerGroups(*m_sequence);
    m_sequence->OnAnimationSequenceFinished.add(this, [this](int) { m_canExit = true; });
    m_sequence->StartAnimation();
    AudioManager::Instance().PlayBgm(promotionSting, false);
}

// Reads m_divisionData without a test: SetDivisionData in the base calls it only after its null
// check.
std::string ZorvenleaguePlayerStatusDialogView::badgeName() const {
    return m_divisionData->DivisionName;
}

std::string ZorvenleaguePlayerStatusDialogViewV2::badgeName() const {
    return QuorvelTools::GetTranslatedDivisionNameById(m_divisionData->DivisionId);
}

void ZorvenleaguePlayerStatusDialogViewV2::SetDivisionData(std::shared_ptr<vODivisionData> data) {
    ZorvenleagueStatusDialogBase::SetDivisionData(std::move(data));
    // Runs after the base has stored the data, and depends on PromotionIndex being set already.
    // Fill sees to that by calling SetPromotionState first.
    if (m_divisionData)
        ProcessTitle();
}

void ZorvenleaguePlayerStatusDialogViewV2::ProcessTitle() {
    switch (PromotionIndex) {
    case PromotionType::FirsTime:
    case PromotionType::Promotion:
        SetTitle(MessagesConfig::MSG_PROMOTION_YOU_HAVE_BEEN_PROMOTED());
        break;
    case PromotionType::Stagnant:
    case PromotionType::Demotion:
        SetTitle(MessagesConfig::MSG_A_NEW_LEAGUE_HAS_BEGUN());
        break;
    // These kinds keep the title that Fill took from the payload; for the others the title set
    // above replaces it.
    case PromotionType::None:
    case PromotionType::Succeeding:
        break;
    }
}

void ZorvenleaguePlayerStatusDialogViewV2::Initialize() {
    // Runs once per instance, so the finish listener is not added twice and the kind of movement
    // at the first Show decides the sequence.
    if (std::exchange(m_isInitialized, true))
        return;
    animationHelper = sequenceFor(PromotionIndex);
    if (!animationHelper)
        return;
    animationHelper->OnAnimationSequenceFinished.add(this, &ZorvenleaguePlayerStatusDialogViewV2::OnAnimationFinished);
    animationHelper->Index = static_cast<int>(PromotionIndex);
    registerGroups(*animationHelper);
}

void ZorvenleaguePlayerStatusDialogViewV2::Show() {
    takeWaitingData();
    // Has to follow takeWaitingData, which sets the PromotionIndex that the choice of sequence
    // reads.
    Initialize();
    BaseDialog::Show();
    present();
}

Task ZorvenleaguePlayerStatusDialogViewV2::present() {
    co_await endOfFrame();
    // Gone already, it has given the menu its music back: nothing of its own may take it away again.
    if (!isStillShown())
        co_return;
    AudioManager::Instance().StopMenuBGM();
    hideGroups();
    if (animationHelper)
        animationHelper->StartAnimation();
    AudioManager::Instance().PlayBgm(promotionSting, false);
}

void ZorvenleaguePlayerStatusDialogViewV2::OnAnimationFinished(int /*index*/) {
    animationHelper->OnAnimationSequenceFinished.remove(this,
                                                        &ZorvenleaguePlayerStatusDialogViewV2::OnAnimationFinished);
    m_canExit = true;
}

} // namespace quorvel
