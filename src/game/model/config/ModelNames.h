/*
 * Gives each registry key one spelling, so a mistyped constant fails to compile.
 */
#pragma once

#include <string_view>

namespace quorvel {

/// The keys of the model registry.
struct ModelNames {
    static constexpr std::string_view MODEL_APPLICATION = "ApplicationModel";
    static constexpr std::string_view MODEL_GAMEOVER_SCREEN = "GameOverScreenViewModel";
    static constexpr std::string_view MODEL_INGAME_CUE_LIST = "InGameCueListModel";
    // The string is the key: it says "CueModel", without the plural of the constant's name.
    static constexpr std::string_view MODEL_APPLICATION_CUES = "ApplicationCueModel";
};

} // namespace quorvel
