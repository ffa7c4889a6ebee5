#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

/// The pocket effects of a cue.
struct GameAnimationVFXResource {
    int CueId = 0;
    std::string CueName;
    /// The name of the template that the match instantiates.
    std::string EffectTemplate;

    struct Database {
        static const std::vector<GameAnimationVFXResource>& GetVFXList();
        /// Falls back to the entry of cue 0.
        static const GameAnimationVFXResource* GetVFXById(std::int64_t cueId);
    };
};

} // namespace quorvel
