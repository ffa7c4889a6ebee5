/*
 * Puts a copy of the linked object into the overflow container each time the step is shown, and
 * fits it out by the components it carries: navigation button, cue card or price button.
 * SetOverflowReference has to come before Show, or no copy is made. Taps on the copy come back
 * here, where they either press the source or switch the screen according to the tutorial's
 * current state.
 */
#include "game/tutorial/FTUEWrapperWithOverflow.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "game/cues/cards/HomeCueCardView.h"
#include "game/cues/details/CustomButtonAdjustableText.h"
#include "game/model/ApplicationModel.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/tutorial/FTUEApplicationView.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/animation/AnimationMediatorHome.h"
#include "game/ui/buttons/NavigationButton.h"

namespace quorvel {

REGISTER_COMPONENT(FTUEWrapperWithOverflow);

void FTUEWrapperWithOverflow::bind(Binder& scene) {
    FTUEWrapper::bind(scene);
    scene.field("m_overflowContainer", m_overflowContainer);
    scene.field("m_copyTemplate", m_copyTemplate);
}

void FTUEWrapperWithOverflow::Show() {
    FTUEWrapper::Show();
    if (!m_overflowObject)
        return;
    // A second Show would otherwise leave the earlier copy in the container beside the new one.
    if (m_copy)
        m_copy->destroy();
    m_copy = m_copyTemplate.instantiate(m_overflowContainer);
    m_copy->setScale(m_overflowObject->scale());
    // World coordinates, because source and copy hang under different parents. The lift in
    // preparePriceButton is added to this position, so it has to be set first.
    m_copy->setWorldPosition(m_overflowObject->worldPosition());

    prepareNavigationButton();
    prepareCueCard();
    preparePriceButton();
}

void FTUEWrapperWithOverflow::preparePriceButton() {
    // The copy of the price button stands a little above where the source's layout put it.
    constexpr float lift = 96.78046F;
    const auto price = m_copy->componentInChildren<CustomButtonAdjustableText>(Search::All);
    if (!price)
        return;
    // The look is taken over before GetActiveButton is asked below, so that the handler is added
    // to the button that is active in the final look.
    if (const auto source = m_overflowObject->component<CustomButtonAdjustableText>())
        price->CopyLookOf(*source);
    m_overflowObject->setActive(false);
    // Moves only the height, in the container's own units: a local y of 100 becomes about 196.78.
    m_copy->setLocalPosition(m_copy->localPosition() + Vec2{0, lift});
    if (const auto button = price->GetActiveButton())
        button->clicked.add(this, &FTUEWrapperWithOverflow::OnButtonClicked);
}

void FTUEWrapperWithOverflow::OnButtonClicked() {
    if (!m_overflowObject)
        return;
    // Activated first, so that the source is showing again when its button is pressed.
    m_overflowObject->setActive(true);
    // The copy only stands in: the press is the source's.
    if (const auto source = m_overflowObject->component<CustomButtonAdjustableText>())
        if (const auto button = source->GetActiveButton())
            button->onClick({});
}

void FTUEWrapperWithOverflow::prepareCueCard() {
    constexpr float listScale = 0.75F;
    const auto copy = m_copy->component<HomeCueCardView>();
    const auto source = m_overflowObject->component<HomeCueCardView>();
    if (!copy || !source)
        return;
    // Replaces the scale that Show took from the source.
    m_copy->setScale(listScale);
    copy->PreSelect.add(this, &FTUEWrapperWithOverflow::OnClickedSelectFromIndividualCueCard);
    copy->SetCueData(source->CueData());
    copy->SetDetailsFromResource();
    copy->ReassesAnimatedArrows(true);
    copy->SetHasBreadCrumbs(source->HasBreadCrumbs());
}

void FTUEWrapperWithOverflow::prepareNavigationButton() {
    const auto button = m_copy->component<NavigationButton>();
    if (!button)
        return;
    button->AddCaseToBeSeen("ftuecue", "ftuecue_1");
    button->AddBreadcrumbForFTUEOnly(1);
    // Set on the copy itself, so that it can be pressed whatever state its template starts in.
    button->IsActive = button->IsEnabled = true;
    button->Clicked.add(this, &FTUEWrapperWithOverflow::OnNavigationClicked);
    if (const auto mediator = m_copy->component<AnimationMediatorHome>())
        mediator->ClickedMenuButton.add(this, &FTUEWrapperWithOverflow::OnNavigationClicked);
}

void FTUEWrapperWithOverflow::OnClickedSelectFromIndividualCueCard(std::int64_t id) {
    // The copy opens the cue's details by itself.
    QuorvelLogger::Log("FTUEWrapperWithOverflow: OnClickedSelectFromIndividualCueCard:{}", id);
}

void FTUEWrapperWithOverflow::OnNavigationClicked() {
    // The button and its mediator both report one tap.
    if (m_answeredFrame == Clock::frameCount())
        return;
    // If both signals arrive in frame 120, the first stores 120 and acts, and the second finds 120
    // and returns. The initial -1 lets the first tap through.
    m_answeredFrame = Clock::frameCount();
    FTUEModule& tutorial = FTUEModule::Instance();
    const FTUEStates current = tutorial.GetCurrentState();
    // Only states 15 and 10 lead anywhere; in any other state a tap changes nothing.
    if (current == FTUEStates::STATE_15) {
        broadcast(LocalEvents::ChangeNavigationDisplay, NavigationButtonId::Home);
        // Back home the last lesson points at the first room.
        if (const auto overlay = tutorial.GetApplicationFTUEView())
            overlay->Reach(FTUEStates::STATE_16);
    } else if (current == FTUEStates::STATE_10) {
        // The cue list moves the tutorial on once it has laid out its first card.
        broadcast(LocalEvents::ChangeNavigationDisplay, NavigationButtonId::Cues);
    }
}

} // namespace quorvel
