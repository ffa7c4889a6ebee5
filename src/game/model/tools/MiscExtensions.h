#pragma once

#include "base/Color.h"
#include "base/Random.h"
#include "base/Tracked.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

/// Free helpers for texts, colours, collections and callbacks. Those for scene objects are in `VelmiskUtils`.
namespace MiscExtensions {

/// Cuts as many characters as the suffix has, whatever they are. Throws when the text is shorter.
std::string RemoveSuffix(std::string_view text, std::string_view suffix);
std::string RemoveSuffixIfExists(std::string_view text, std::string_view suffix);

/// From the first six hexadecimal digits after any "#". On failure `color` becomes white.
bool TryParseHexToColor(std::string_view hex, Color& color);
/// "#RRGGBB".
std::string ToHex(Color color);

/// Calls the slot if it is set; else gives the result type's default.
template <class Result, class... Parameters, class... Args>
Result SafeInvoke(const std::function<Result(Parameters...)>& slot, Args&&... args) {
    return slot ? slot(std::forward<Args>(args)...) : Result();
}

/// The value type's default for a key that is absent.
template <class Map, class Key>
typename Map::mapped_type GetIfExists(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

/// The element type's default for an empty list.
template <class T>
T GetRandomElement(const std::vector<T>& list) {
    return list.empty() ? T{} : list.at(Random::shared().range(0, static_cast<int>(list.size())));
}

} // namespace MiscExtensions

} // namespace quorvel
