#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

/// Which game server, if any, a match is played on, and under which configuration.
struct GameLaunchParameters {
    static constexpr std::int64_t noServer = -1;

    std::int64_t m_nGameServerID = noServer;
    int m_nHead2HeadConfigID = 0;
    std::string m_cGameServerMatchingKey;
    bool m_bIsBotGame = true;

    std::int64_t getGameServerID() const { return m_nGameServerID; }
    int getHead2HeadConfigID() const { return m_nHead2HeadConfigID; }
    const std::string& getGameServerMatchingKey() const { return m_cGameServerMatchingKey; }
    bool isBotGame() const { return m_bIsBotGame; }
    /// Eight-ball for an unknown configuration.
    std::int64_t getGameID() const;
};

} // namespace quorvel
