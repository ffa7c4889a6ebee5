#pragma once

#include "game/model/cues/CueCategory.h"

#include <cstdint>
#include <string>

namespace quorvel {

/// One row of the server's cue table; the base statistics are points from 0 to 20.
struct Cue {
    std::int64_t cueID = 0;
    std::string displayName{};
    CueCategory cueCategory = CueCategory::Common;
    int baseAccuracy = 0;
    int basePower = 0;
    int baseSpin = 0;
    int baseTime = 0;
    int basePrecision = 0;
    int family = 0;
    /// As the server sent it, where `cueCategory` is always a known rarity.
    int rarity = 0;
    int unlockAt = 0;

    /// The tint of a cue card as 0xRRGGBB: the primary one for type 0, else the secondary; 0 for an unknown rarity.
    static int getColor(int type, CueCategory category);
};

/// The four statistics of a cue on a scale of 0 to 10.
struct CueStats {
    float power = 0;
    float spin = 0;
    float accuracy = 0;
    float time = 0;

    float powerNormalized() const { return power / 10; }
    float spinNormalized() const { return spin / 10; }
    float accuracyNormalized() const { return accuracy / 10; }
};

} // namespace quorvel
