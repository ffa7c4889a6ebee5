#pragma once

#include "game/cues/cards/CueCardViewBase.h"

namespace quorvel {

/// The cue card inside a booster dialog's card: the full card without its arrow, and a tap does nothing.
class HomeCueCardViewForBooster : public CueCardViewBase {
public:
    void CheckForLevelUp() const override { EnableAdvancementArrow(false); }

protected:
    void afterData() const override { EnableAdvancementArrow(false); }
};

} // namespace quorvel
