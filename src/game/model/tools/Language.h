#pragma once

#include "game/model/tools/EnumNames.h"

namespace quorvel {

/// The languages that the player can choose.
enum class Language { English, German, Spanish, French, Italian, Portuguese };

/// The name by which the language is set and stored.
inline std::string_view nameOf(Language language) {
    static constexpr std::string_view names[] = {"English", "German", "Spanish", "French", "Italian", "Portuguese"};
    return nameAt(names, language);
}

/// The language's own name for itself.
inline std::string_view descriptionOf(Language language) {
    static constexpr std::string_view names[] = {"English", "Deutsch", "Español", "Français", "Italiano", "Português"};
    return nameAt(names, language);
}

} // namespace quorvel
