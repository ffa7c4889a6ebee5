#pragma once

#include "engine/scene/Template.h"
#include "game/tutorial/FTUEWrapper.h"

namespace quorvel {

/// A tutorial step that shows a copy of another view's object above the dimming, so that only that can be pressed.
class FTUEWrapperWithOverflow : public FTUEWrapper {
public:
    void Show() override;
    void SetOverflowReference(const Ref<SceneObject>& source) { m_overflowObject = source; }

protected:
    void bind(Binder& scene) override;

private:
    void prepareNavigationButton();
    /// A copy of a cue card shows the same cue, without the arrow that would invite a level-up.
    void prepareCueCard();
    /// A copy of a price button hides its source, and a tap on it shows the source again.
    void preparePriceButton();
    void OnNavigationClicked();
    void OnClickedSelectFromIndividualCueCard(std::int64_t id);
    /// Shows the source again and presses it.
    void OnButtonClicked();

    Ref<SceneObject> m_overflowObject;
    Ref<SceneObject> m_overflowContainer;
    /// What the source object was made from: live objects cannot be cloned.
    Template m_copyTemplate;
    Ref<SceneObject> m_copy;
    std::int64_t m_answeredFrame = -1;
};

} // namespace quorvel
