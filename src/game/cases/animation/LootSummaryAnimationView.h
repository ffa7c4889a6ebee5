#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/model/records/RecordList.h"
#include "game/model/records/vOAnimationData.h"

#include <deque>

namespace tindral {
class Animator;
}

namespace quorvel {

class CueCardLiteView;

/// The list of all rewards of an opening, shown after its last card.
class LootSummaryAnimationView : public Component {
public:
    RecordList<vOAnimationData> Rewards;

    /// Takes one small card a reward as the wallet and the inventory are now; the new cues are counted first, so that
    /// their tags show. The cards themselves are made later: one by `MakeNextCard`, the rest at the latest by `Show`.
    void ProcessData(const std::vector<std::int64_t>& cachedCue);
    /// Goes on making the cards that `ProcessData` took, a slice of one card's items a call; false when none was left.
    bool MakeNextCard() { return makeNext(false); }
    bool hasCardsToMake() const { return !m_unmade.empty(); }
    /// Only the first call shows it, with all its cards.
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
    /// A reward's card as it is to be drawn, with the balances and the cue's progress of the moment it was taken.
    struct Unmade {
        std::shared_ptr<vOAnimationData> reward;
        std::int64_t gold = 0;
        std::int64_t gems = 0;
        bool isNew = false;
        bool owned = false;
        bool maxedOut = false;
        int level = 0;
        int progress = 0;
        int nextRequirement = 0;
    };

    void CreateCueCardLite(const std::shared_ptr<vOAnimationData>& record);
    bool makeNext(bool finish);
    void fillCard(const Ref<CueCardLiteView>& card, const Unmade& unmade);

    Template m_card;
    Ref<SceneObject> m_cardContainer;
    Ref<Animator> m_animator;
    bool m_didShow = false;
    std::deque<Unmade> m_unmade;
    /// The first of `m_unmade`, while its items are made; the summary is hidden meanwhile.
    std::unique_ptr<TemplateInSteps> m_making;
};

} // namespace quorvel
