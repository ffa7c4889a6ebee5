#pragma once

#include "base/Instances.h"

#include <string_view>

namespace quorvel {

/// The demo mode, which signs in without the login screen and shows fixed names.
struct DebugConfig {
    static constexpr std::string_view PLAYER_NAME_DEMO = "ChalkChamp";
    static constexpr std::string_view OPPONENT_NAME_DEMO = "BankShotBella";

    static DebugConfig& Instance() { return instanceOf<DebugConfig>(); }

    bool DEMO_ENABLED = false;
};

} // namespace quorvel
