/*
 * Describes a division's badge, whose picture is held in the entry itself, and the lookups that
 * find one.
 */
#pragma once

#include "base/Tracked.h"
#include "engine/assets/Sprite.h"

#include <string>
#include <vector>

namespace quorvel {

/// The badge of a division.
struct BadgeResource {
    int BadgeId = 0;
    std::string BadgeStringId;
    Sprite BadgeImage;
    std::string Description;

    struct Database {
        static const std::vector<BadgeResource>& GetBadgeFrames();
        // Gives null for an unknown id; there is no fallback to badge 0.
        static const BadgeResource* GetBadgeFrameById(std::int64_t badgeId);
        static const BadgeResource* GetBadgeFrameByStringId(std::string_view stringId);
    };
};

} // namespace quorvel
