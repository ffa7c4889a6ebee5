#pragma once

#include "engine/assets/Sprite.h"

#include <optional>

namespace tindral {

/// A named family of sprites.
class SpriteAtlas {
public:
    /// The atlas of that name, if any sprite belongs to it.
    static std::optional<SpriteAtlas> find(std::string_view name);
    static std::vector<SpriteAtlas> all();

    const std::string& name() const { return m_name; }
    /// The member of that name, or an empty handle.
    Sprite sprite(std::string_view name) const;
    /// Every member, ordered by name.
    std::vector<Sprite> sprites() const;

private:
    explicit SpriteAtlas(std::string name) : m_name(std::move(name)) {}

    std::string m_name;
};

} // namespace tindral
