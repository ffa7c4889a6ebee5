// Tells whether a text that other players will see holds an offensive word, in any of the game's languages.
#pragma once

#include <string_view>

namespace tindral {

/// It sees through case, accents, digits standing for letters and spelling a word out with separators.
/// The lists are built in, so there is nothing to load.
class BadWordFilter {
public:
    static bool contains(std::string_view text);
};

} // namespace tindral
