#pragma once

#include <string_view>

namespace quorvel {

/// Fixed facts about this build of the client.
struct BuildDate {
    static constexpr bool bPRODUCTION_BUILD = false;
    static constexpr bool bDEVELOPMENT_BUILD = true;
    static constexpr std::string_view cBUILD_DATE = "2016-11-02 at 11:00";
    static constexpr bool bSUPPORT_MESSAGE_RESENDING = false;
    static constexpr int nCLIENT_VERSION = 3;

    static constexpr std::string_view getBuildDate() { return cBUILD_DATE; }
};

} // namespace quorvel
