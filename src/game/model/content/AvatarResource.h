#pragma once

#include "base/Tracked.h"
#include "engine/assets/Sprite.h"

#include <string>
#include <vector>

namespace quorvel {

/// A portrait that the player can wear.
struct AvatarResource {
    int AvatarId = 0;
    std::string AvatarStringId;
    std::string Description;
    int UnlockDivision = 0;
    std::string UnlockDivisionName;

    Sprite GetSprite() const;

    struct Database {
        static const std::vector<AvatarResource>& GetAvatars();
        /// Falls back to avatar 0.
        static const AvatarResource* GetAvatarById(std::int64_t avatarId);
        static const AvatarResource* GetAvatarByStringId(std::string_view stringId);
    };
};

} // namespace quorvel
