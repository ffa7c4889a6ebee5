#pragma once

#include "game/model/tools/QuorvelLocalization.h"

namespace quorvel {

/// Upkeep of the term table from code.
struct OVLocalization {
    static bool checkTerm(std::string_view key) { return Localization::hasTerm(key); }
    /// Whether the term has an English text that is empty.
    static bool checkEmptyTerm(std::string_view key) {
        return Localization::find(key, QuorvelLocalization::defaultLocalization) == "";
    }

    static void addTerm(std::string_view key, std::string english) {
        Localization::setTranslation(key, QuorvelLocalization::defaultLocalization, std::move(english));
    }

    /// Changes only a term that exists.
    static void setTerm(std::string_view key, std::string english) {
        if (checkTerm(key))
            addTerm(key, std::move(english));
    }
};

} // namespace quorvel
