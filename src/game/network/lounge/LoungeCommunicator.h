// The lounge client of one login: relays requests over a dispatcher link and handles one reply a frame.
#pragma once

#include "game/network/lounge/LoungeCommunicator_i.h"

#include <deque>

namespace quorvel {

class DispatcherCommunicator_i;
class LoungeCommunicatorCallback_i;

class LoungeCommunicator final : public LoungeCommunicator_i {
public:
    /// Registers itself with the link.
    LoungeCommunicator(std::shared_ptr<DispatcherCommunicator_i> link, LoungeCommunicatorCallback_i& callback);

    void addMessage(Bytes message) override { m_cMessages.push_back(std::move(message)); }
    bool hasMessages() const { return !m_cMessages.empty(); }
    void process() override;
    void handleMessage(ByteView message) override;
    void setGameCommunicator(std::shared_ptr<GameCommunicator_i> codec) override {
        m_cGameCommunicator = std::move(codec);
    }

    bool isConnectionOpen() const override;
    bool isNiceExit() const override { return m_bNiceExit; }
    void gracefulReconnect() override { m_bNiceExit = true; }
    void flush() override;

    void connectionOpen(std::int64_t userProfileID) override;
    void connectionStatus(std::uint8_t status) override;
    void connectionClose() override;
    void connectionError() override;
    void disconnect(std::uint8_t reason) override;

    void sendHeartbeat() override;
    void sendExit() override;
    void sendConnectPlatform(const std::string& externalID, std::int16_t platformID,
                             const std::string& displayName) override;

    /// Accepts the next id in sequence; at a gap it asks the lounge to resend and returns false.
    bool setLastKnownServerMessageID(std::int32_t id);

private:
    void sendMessage(const Bytes& message) override;
    std::int64_t getUserID() const override;

    std::shared_ptr<DispatcherCommunicator_i> m_cCommunicator;
    LoungeCommunicatorCallback_i& m_cLoungeCommunicatorCallback;
    std::shared_ptr<GameCommunicator_i> m_cGameCommunicator;
    std::deque<Bytes> m_cMessages;
    std::int32_t m_nLastReceivedServerID = 0;
    bool m_bNiceExit = false;
    bool m_bProcessing = false;
};

} // namespace quorvel
