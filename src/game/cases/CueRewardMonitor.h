#pragma once

#include "base/Instances.h"

namespace quorvel {

/// Opens the cue cases that the player has won, one at a time.
// PENDING(cases): everything but the flag.
class CueRewardMonitor {
public:
    static CueRewardMonitor& Instance() { return instanceOf<CueRewardMonitor>(); }

    void OpenCueCaseForFTUE() {}

    /// While a match's result shows, cases wait.
    bool OnGameOverOverlay = false;
};

} // namespace quorvel
