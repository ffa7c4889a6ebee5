// A lounge without a server: answers a few requests at once with fixed data, enough to see the screens offline.
#pragma once

#include "game/network/lounge/LoungeCommunicator_i.h"

namespace quorvel {

/// What it neither answers nor knowingly ignores throws `std::logic_error`.
class FakeLoungeCommunicator final : public LoungeCommunicator_i {
public:
    static constexpr std::int64_t userProfileID = 2;

    /// Reports a new connection, which makes the login send its request.
    void connectionOpen(std::int64_t profileID) override;
    void process() override {}

    void addMessage(Bytes) override { notImplemented("addMessage"); }
    void handleMessage(ByteView) override { notImplemented("handleMessage"); }
    void setGameCommunicator(std::shared_ptr<GameCommunicator_i>) override { notImplemented("setGameCommunicator"); }
    bool isConnectionOpen() const override { notImplemented("isConnectionOpen"); }
    bool isNiceExit() const override { notImplemented("isNiceExit"); }
    void gracefulReconnect() override { notImplemented("gracefulReconnect"); }
    void flush() override { notImplemented("flush"); }
    void connectionStatus(std::uint8_t) override { notImplemented("connectionStatus"); }
    void connectionClose() override { notImplemented("connectionClose"); }
    void connectionError() override { notImplemented("connectionError"); }
    void disconnect(std::uint8_t) override { notImplemented("disconnect"); }

private:
    [[noreturn]] static void notImplemented(const std::string& operation);

    void sendMessage(const Bytes& message) override;
    std::int64_t getUserID() const override { return userProfileID; }

    std::int32_t nProgression = 2;
};

} // namespace quorvel
