#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Text;
}

namespace quorvel {

struct vOInGameCueCardData;

/// A cue's four figures, over its card.
class InGameCueStatsView : public Component {
public:
    void SetCueData(const vOInGameCueCardData& data) const;

protected:
    void bind(Binder& scene) override;

private:
    Ref<Text> m_powerInfo;
    Ref<Text> m_spinInfo;
    Ref<Text> m_chargeInfo;
    Ref<Text> m_aimInfo;
};

} // namespace quorvel
