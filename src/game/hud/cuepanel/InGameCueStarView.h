#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

class StarCueView;

/// A cue's rank as a row of stars: one slot for each step of rarity, lit for each completed rank. `CueStars` in QML.
class InGameCueStarView : public Component {
public:
    void Show() { setActive(true); }
    void Hide() { setActive(false); }

    /// What a cue's card shows.
    void showRank(int rarity, int level) const;

    void ActivateGoldStars() const { m_goldContainer->setActive(true); }
    void DeactivateAllStars() const { m_goldContainer->setActive(false); }
    /// Shows the slots from 0 to `lastIndex`, unlit.
    void ActivateGoldStarCount(int lastIndex) const;
    /// Lights that many of the shown slots.
    void SetGoldStarRank(int rank) const;
    void ClearAllRanking() const { SetGoldStarRank(0); }
    /// Where a flying star lands.
    Ref<SceneObject> GetGoldTarget(int index) const { return m_goldContainer->child(index); }

    /// Shows a rarity as a centred row of outlined stars.
    void ActivateStarRendererCount(int count, bool turnOffImageStars) const;
    void DeactivateAllStarRenderers() const { ActivateStarRendererCount(0, false); }

protected:
    void bind(Binder& scene) override;

private:
    std::vector<Ref<StarCueView>> goldStars() const;

    Ref<SceneObject> m_goldContainer;
    std::vector<Ref<SceneObject>> m_starRenderers;
    float m_rendererPitch = 55;
    float m_rendererHeight = -165.4F;
};

} // namespace quorvel
