#include "game/tutorial/FTUEApplicationView.h"

#include "engine/scene/Binder.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/tutorial/FTUEModule.h"
#include "game/tutorial/FTUEWrapperWithLinkedObject.h"
#include "game/tutorial/FTUEWrapperWithOverflow.h"

namespace quorvel {

REGISTER_COMPONENT(FTUEApplicationView);

void FTUEApplicationView::bind(Binder& scene) {
    scene.field("m_states", m_states);
    scene.field("m_background", m_background);
}

void FTUEApplicationView::Show() {
    setActive(true);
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
        m_background->setActive(step->GetIsOverlay());
        step->Show();
    }
}

void FTUEApplicationView::NextState() {
    FTUEModule& tutorial = FTUEModule::Instance();
    if (tutorial.HasFinishedFTUE)
        return;
    tutorial.SetFTUEStates(nextState(tutorial.GetCurrentState()));
    ShowState(tutorial.GetCurrentState());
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
        if (!linked || !revealing || step->GetAssignedState() != state)
            continue;
        revealing->SetOverflowReference(linked);
        co_await delay(pauseMs);
    }
}

} // namespace quorvel
