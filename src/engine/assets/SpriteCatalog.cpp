/*
 * Fills the catalogue from the sprite index when it is constructed, without opening any picture.
 */
#include "engine/assets/SpriteCatalog.h"

#include "engine/assets/Resources.h"

#include <nlohmann/json.hpp>

namespace tindral {

SpriteCatalog::SpriteCatalog() {
    // Without a readable index the catalogue is empty; malformed JSON throws.
    const auto index = nlohmann::json::parse(Resources::findText("sprites/index.json").value_or("{}"));
    const std::string folder = Resources::root() / "sprites/";
    for (const auto& [name, entry] : index.items()) {
        auto data = std::make_shared<Sprite::Data>();
        data->name = name;
        data->file = folder + name + ".png";
        data->width = entry.at("width");
        data->height = entry.at("height");
        if (const auto atlas = entry.find("atlas"); atlas != entry.end() && atlas->is_string())
            data->atlas = *atlas;
        // JSON objects iterate in key order here, which is what keeps each atlas's members sorted
        // by name.
        if (!data->atlas.empty())
            atlases[data->atlas].push_back(name);
        built.emplace(name, std::move(data));
    }
}

} // namespace tindral
