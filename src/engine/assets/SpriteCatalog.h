#pragma once

#include "engine/assets/Sprite.h"

#include <map>

namespace tindral {

struct Sprite::Data {
    std::string name;
    std::string atlas;
    std::string file;
    float width = 0;
    float height = 0;
    std::vector<Pixel> pixels;
};

/// Every sprite by name, behind `Sprite` and `SpriteAtlas`.
struct SpriteCatalog {
    /// Reads the index that the build wrote beside the pictures.
    SpriteCatalog();

    std::map<std::string, std::shared_ptr<const Sprite::Data>, std::less<>> built;
    /// A painted sprite lives only as long as its handles.
    std::map<std::string, std::weak_ptr<const Sprite::Data>, std::less<>> painted;
    std::map<std::string, std::vector<std::string>, std::less<>> atlases;
};

} // namespace tindral
