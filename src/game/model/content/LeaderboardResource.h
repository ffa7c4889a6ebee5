#pragma once

#include "base/Tracked.h"
#include "engine/assets/Sprite.h"

#include <string>
#include <vector>

namespace quorvel {

/// The header and background of a division's leaderboard.
struct LeaderboardResource {
    int DivisionId = 0;
    std::string DivisionName;
    Sprite HeaderImage;
    Sprite BackgroundImage;
    std::string Description;

    struct Database {
        static const std::vector<LeaderboardResource>& GetLeaderboardDataObject();
        /// Falls back to division 0.
        static const LeaderboardResource* GetLeaderboardObjectByDivisionId(std::int64_t divisionId);
        static const LeaderboardResource* GetLeaderboardObjectByName(std::string_view divisionName);
    };
};

/// The same records from an optional "leaderboardResources.json" that names its pictures by file.
struct LeaderboardResourceFullscript : LeaderboardResource {
    struct Database {
        /// Null while there is no such file. Throws, and keeps nothing, when a picture cannot be read.
        static const std::vector<LeaderboardResourceFullscript>* GetAvatarFrames();
        static const LeaderboardResourceFullscript* GetLeaderboardObjectByDivisionId(std::int64_t divisionId);
        static const LeaderboardResourceFullscript* GetLeaderboardObjectByName(std::string_view divisionName);
    };
};

} // namespace quorvel
