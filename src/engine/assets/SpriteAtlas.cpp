/*
 * Answers questions about atlases from the catalogue's lists of member names, resolving each name
 * to a handle through `Sprite::find`. An atlas holds only its own name.
 */
#include "engine/assets/SpriteAtlas.h"

#include "base/Instances.h"
#include "engine/assets/SpriteCatalog.h"

namespace tindral {

std::optional<SpriteAtlas> SpriteAtlas::find(std::string_view name) {
    if (!instanceOf<SpriteCatalog>().atlases.contains(name))
        return std::nullopt;
    return SpriteAtlas(std::string(name));
}

std::vector<SpriteAtlas> SpriteAtlas::all() {
    std::vector<SpriteAtlas> atlases;
    for (const auto& [name, members] : instanceOf<SpriteCatalog>().atlases)
        atlases.push_back(SpriteAtlas(name));
    return atlases;
}

Sprite SpriteAtlas::sprite(std::string_view name) const {
    const Sprite sprite = Sprite::find(name);
    // Atlas names are never empty, so a sprite without an atlas, or an unknown one, cannot match.
    return sprite.atlas() == m_name ? sprite : Sprite();
}

std::vector<Sprite> SpriteAtlas::sprites() const {
    std::vector<Sprite> sprites;
    for (const std::string& name : instanceOf<SpriteCatalog>().atlases.at(m_name))
        sprites.push_back(Sprite::find(name));
    return sprites;
}

} // namespace tindral
