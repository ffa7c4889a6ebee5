/*
 * Turns a cue's rarity and level into stars. Each gold star is a slot that can be hidden, shown
 * unlit or lit; the outlined stars are a separate row that shows rarity alone.
 */
#include "game/hud/cuepanel/InGameCueStarView.h"

#include "engine/scene/Binder.h"
#include "game/cues/StarCueView.h"
#include "game/model/config/StartupFeatureConfiguration.h"

namespace quorvel {

REGISTER_COMPONENT(InGameCueStarView);

void InGameCueStarView::bind(Binder& scene) {
    scene.field("m_goldContainer", m_goldContainer);
    // The outlined stars of a rarity are made only where they show: on a reward card.
    scene.optional("m_starRenderers", m_starRenderers);
    scene.optional("m_rendererPitch", m_rendererPitch);
    scene.optional("m_rendererHeight", m_rendererHeight);
}

std::vector<Ref<StarCueView>> InGameCueStarView::goldStars() const {
    return m_goldContainer->componentsInChildren<StarCueView>(Search::All);
}

// Slots come first, because SetGoldStarRank passes over those not activated. Rarity 3 shows slots
// 0 to 2, and level 7 with a cap of 3 lights 7 / 3 = 2 of them. The max keeps a cap of 0 from
// dividing by zero.
void InGameCueStarView::showRank(int rarity, int level) const {
    ActivateGoldStarCount(rarity - 1);
    SetGoldStarRank(level / std::max(features().m_rankUpCap, 1));
}

void InGameCueStarView::ActivateGoldStarCount(int lastIndex) const {
    ActivateGoldStars();
    for (int index = 0; const auto& star : goldStars()) {
        if (index++ <= lastIndex)
            star->StarActivate(false);
        else
            star->StarDeactivate();
    }
}

void InGameCueStarView::SetGoldStarRank(int rank) const {
    for (int index = 0; const auto& star : goldStars()) {
        if (star->IsActivated())
            star->StarActivate(index < rank);
        ++index;
    }
}

void InGameCueStarView::ActivateStarRendererCount(int count, bool turnOffImageStars) const {
    const int shown = std::clamp(count, 0, static_cast<int>(m_starRenderers.size()));
    for (int index = 0; const auto& star : m_starRenderers) {
        // Centres the row: three stars at a pitch of 55 stand at -55, 0 and 55, two at -27.5 and
        // 27.5.
        const float fromMiddle = static_cast<float>(2 * index + 1 - shown) / 2;
        star->setLocalPosition({fromMiddle * m_rendererPitch, m_rendererHeight});
        star->setActive(index++ < shown);
    }
    if (turnOffImageStars)
        DeactivateAllStars();
}

} // namespace quorvel
