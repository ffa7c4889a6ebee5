#pragma once

#include "base/Tracked.h"
#include "engine/assets/Sprite.h"

#include <string>
#include <vector>

namespace quorvel {

/// The frame that a division puts around an avatar.
struct AvatarFrameResource {
    int AvatarFrameId = 0;
    std::string AvatarFrameStringId;
    std::string Description;

    Sprite GetSprite() const;

    struct Database {
        static const std::vector<AvatarFrameResource>& GetAvatarFrames();
        /// Falls back to frame 0.
        static const AvatarFrameResource* GetAvatarFrameById(std::int64_t frameId);
        static const AvatarFrameResource* GetAvatarFrameByStringId(std::string_view stringId);
    };
};

} // namespace quorvel
