/*
 * Shows the tutorial's steps over the home screen, going by the state that FTUEModule holds.
 * Progress runs through Reach, which stores the state, tells the listeners, shows the matching
 * steps and ends the tutorial once the last home state is reached. NextState takes that path from
 * the current state, while Show opens the overlay without storing a state itself.
 */
#include "game/tutorial/FTUEApplicationView.h"

#include "engine/scene/Binder.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/tutorial/FTUEModule.h"
#include "game/tutorial/FTUEWrapperWithLinkedObject.h"
#include "game/tutorial/FTUEWrapperWithOverflow.h"

namespace quorvel {

REGISTER_COMPONENT(FTUEApplicationView);

namespace {

// The last lesson on the home screen: the player is sent to a match of their own.
constexpr FTUEStates lastHomeState = FTUEStates::STATE_16;

} // namespace

void FTUEApplicationView::bind(Binder& scene) {
    scene.field("m_states", m_states);
    scene.field("m_background", m_background);
    scene.handler("NextState", &FTUEApplicationView::NextState);
}

void FTUEApplicationView::Show() {
    setActive(true);
    // Raised before any step shows, so that listeners can hand over their objects through
    // ObjectReference in time.
    Opening();
    ShowState(FTUEModule::Instance().GetCurrentState());
}

void FTUEApplicationView::ShowState(FTUEStates state) {
    // Hiding comes first: a step that skips shows the next state from inside this call.
    for (const auto& step : m_states) {
        if (step->GetAssignedState() != state)
            step->Hide();
    }
    for (const auto& step : m_states) {
        if (step->GetAssignedState() != state)
            continue;
        QuorvelLogger::Log("FTUE ApplicationView: FTUE State ID: {}", static_cast<int>(state));
        // When several steps share a state, the later one in the list has the last word on the
        // background.
        m_background->setActive(step->GetIsOverlay());
        step->Show();
    }
}

void FTUEApplicationView::NextState() {
    FTUEModule& tutorial = FTUEModule::Instance();
    if (tutorial.HasFinishedFTUE)
        return;
    Reach(nextState(tutorial.GetCurrentState()));
}

void FTUEApplicationView::Reach(FTUEStates state) {
    FTUEModule& tutorial = FTUEModule::Instance();
    if (tutorial.HasFinishedFTUE)
        return;
    // Stored before anything shows, because NextState counts from the stored state: a step that
    // skips from inside ShowState then goes on from here.
    tutorial.SetFTUEStates(state);
    setActive(true);
    Reaching(state);
    ShowState(state);
    finishIfLast();
}

void FTUEApplicationView::finishIfLast() const {
    FTUEModule& tutorial = FTUEModule::Instance();
    // Relies on the order of the enum: states after the last home state end the tutorial too.
    if (tutorial.HasFinishedFTUE || tutorial.GetCurrentState() < lastHomeState)
        return;
    QuorvelLogger::Log("FTEST:: FTUE OVER.");
    tutorial.FTUEFinalFromPromotionSequence();
    AnalyticsManager::Instance().SendFirstTimeHomeScreen_13();
}

// Leaves the tutorial's state alone, so a later Show opens at the same step.
void FTUEApplicationView::Hide() {
    HideAllStates();
    m_background->setActive(false);
    setActive(false);
}

void FTUEApplicationView::HideAllStates() const {
    for (const auto& step : m_states)
        step->Hide();
}

void FTUEApplicationView::ObjectReference(const Ref<SceneObject>& source, FTUEStates state) const {
    for (const auto& step : m_states) {
        if (const auto copying = step.as<FTUEWrapperWithOverflow>(); copying && step->GetAssignedState() == state)
            copying->SetOverflowReference(source);
    }
}

Task FTUEApplicationView::AddLinkedObject(Ref<SceneObject> linked, FTUEStates state) {
    constexpr double pauseMs = 2000;
    if (state != FTUEStates::STATE_16)
        co_return;
    for (const auto& step : m_states) {
        const auto revealing = step.as<FTUEWrapperWithLinkedObject>();
        // The object is tested again in each round, since a pause lies between them. With two
        // matching steps, the second gets it 2,000 ms after the first.
        if (!linked || !revealing || step->GetAssignedState() != state)
            continue;
        revealing->SetOverflowReference(linked);
        co_await delay(pauseMs);
    }
}

} // namespace quorvel
