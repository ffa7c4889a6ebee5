/*
 * Looks an atlas up by name and logs whether it was found; an unknown name gives an empty
 * optional.
 */
#include "game/shell/SpriteAtlasManager.h"

#include "game/model/tools/QuorvelLogger.h"

namespace quorvel {

std::optional<SpriteAtlas> SpriteAtlasManager::GetAtlas(std::string_view atlasName) {
    auto atlas = SpriteAtlas::find(atlasName);
    QuorvelLogger::Log("Fetching Atlas: {}, Found: {}", atlasName, atlas.has_value());
    return atlas;
}

} // namespace quorvel
