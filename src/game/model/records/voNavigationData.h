#pragma once

#include "game/model/signals/Navigation.h"

#include <string>

namespace quorvel {

/// One button of the home menus.
struct voNavigationData {
    std::string Name;
    NavigationButtonId NavigationId = NavigationButtonId::None;
    NavigationGroups NavigationGroup = NavigationGroups::None;
    std::string ImagePath;
    /// Above 0 the button is shown.
    int Active = 0;
    /// Above 0 it can be pressed.
    int Enabled = 0;
};

} // namespace quorvel
