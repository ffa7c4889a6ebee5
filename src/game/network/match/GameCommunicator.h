// The codec of one match, whose messages travel inside lounge messages.
#pragma once

#include "game/network/match/GameCommunicator_i.h"

namespace quorvel {

class LoungeCommunicator_i;

class GameCommunicator final : public GameCommunicator_i {
public:
    /// Receives nothing until it is given to the lounge client's `setGameCommunicator`.
    GameCommunicator(Ref<LoungeCommunicator_i> lounge, std::int64_t serverID, std::int64_t gameID,
                     std::string matchingKey, Ref<GameCommunicatorCallback_i> callback);

    void setCallback(Ref<GameCommunicatorCallback_i> callback) override { m_cCallback = std::move(callback); }
    void handleMessage(ByteView message) override;
    void flush();

    std::int64_t getGameID() const { return m_nGameID; }

private:
    void send(const Bytes& message) override;

    Ref<LoungeCommunicator_i> m_cLoungeCommunicator;
    std::int64_t m_nServerID;
    std::int64_t m_nGameID;
    std::string m_cMatchingKey;
    Ref<GameCommunicatorCallback_i> m_cCallback;
};

} // namespace quorvel
