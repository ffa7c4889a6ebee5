#pragma once

#include "base/Instances.h"
#include "engine/assets/SpriteAtlas.h"

namespace quorvel {

/// Hands out the sprite atlases by name.
class SpriteAtlasManager {
public:
    static SpriteAtlasManager& Instance() { return instanceOf<SpriteAtlasManager>(); }

    static std::optional<SpriteAtlas> GetAtlas(std::string_view atlasName);
    static std::optional<SpriteAtlas> GetAtlasOfAvatarRelatedGraphic() { return GetAtlas("HomeAtlas2"); }
};

} // namespace quorvel
