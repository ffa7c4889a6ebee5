#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/model/records/RecordList.h"
#include "game/model/records/vOAnimationData.h"

namespace tindral {
class Animator;
}

namespace quorvel {

/// The list of all rewards of an opening, shown after its last card.
class LootSummaryAnimationView : public Component {
public:
    RecordList<vOAnimationData> Rewards;

    /// Makes one small card a reward; the new cues are counted first, so that their tags show.
    void ProcessData(const std::vector<std::int64_t>& cachedCue);
    /// Only the first call shows it.
    void Show();
    void Hide() { setActive(false); }
    void StartExitAnimationAnimation();

    // Clip events.
    void IntroDone() { OnIntroDone(); }
    void ExitDone() { OnExitDone(); }

    Event<> OnIntroDone;
    Event<> OnExitDone;

protected:
    void bind(Binder& scene) override;

private:
    void CreateCueCardLite(const vOAnimationData& reward);

    Template m_card;
    Ref<SceneObject> m_cardContainer;
    Ref<Animator> m_animator;
    bool m_didShow = false;
};

} // namespace quorvel
