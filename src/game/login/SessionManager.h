#pragma once

#include "base/Task.h"

#include <cstdint>
#include <string>

namespace quorvel {

/// Reports the start and the end of a match to the REST service at the configuration file's `"sessionEndpoint"`.
class SessionManager : public Tracked {
public:
    static SessionManager& getSessionManager();

    /// The service takes only the low 32 bits of an id. A failure is logged and not retried.
    Task postSessionStart(std::int64_t a_nPlayerOneID, std::int64_t a_nPlayerTwoID, std::int64_t a_nRoomID,
                          std::int64_t a_nWagerID, int a_nWagerAmount);
    Task postSessionEnd(std::int64_t a_nWinnerID);

private:
    std::string m_cSessionId;
};

} // namespace quorvel
