// A dispatcher link without numbering or resending: what is relayed while it is closed is lost.
#pragma once

#include "game/network/dispatcher/DispatcherCommunicator_i.h"

#include <optional>

namespace quorvel {

class MessageRouter;

/// Who is connecting.
struct DispatcherCredentials {
    std::optional<std::string> accessToken;
    std::int16_t platformID = 0;
    std::string displayName; ///< Sent for the platforms that sign a player in by name.
    std::int64_t userID = 0; ///< Sent in place of a token.
};

class DispatcherCommunicator : public DispatcherCommunicator_i {
public:
    /// `uri` ends where the query begins.
    DispatcherCommunicator(std::string uri, DispatcherCredentials credentials, WebSocketCreator_i& socketCreator);

    void createSocket(bool reconnect) override;
    void close() override;
    void flush() override;
    bool isConnectionOpen() const override { return m_bOpen; }

    void setLoungeCommunicator(Ref<LoungeCommunicator_i> lounge) override { m_cLoungeCommunicator = std::move(lounge); }
    std::int64_t getUserID() const override { return m_credentials.userID; }

    void relay(const Bytes& message) override;
    void emulateFacebookPayment(const std::string& uniquePaymentID) override;
    void resetMessages() override {}

    void onMessage(ByteView frame) override;
    void onOpen() override { m_bOpen = true; }
    void onClose() override;
    void onError() override;

protected:
    static constexpr std::int16_t googlePlatform = 3;
    static constexpr std::int16_t playGamesPlatform = 6;
    static constexpr std::int16_t gameCenterPlatform = 41;

    /// Holds the access token: never log it.
    virtual std::string socketUrl() const;
    virtual void handleRelay(MessageRouter& frame);
    virtual void handleControl(MessageRouter& frame);

    /// The address with the player's identity, and the display name under `nameKey` unless that is null.
    std::string urlWithIdentity(const char* nameKey) const;
    void sendIfOpen(Bytes frame);
    void deliver(std::int32_t serverType, Bytes message);
    void markClosed() { m_bOpen = false; }

    const DispatcherCredentials& credentials() const { return m_credentials; }
    const Ref<LoungeCommunicator_i>& lounge() const { return m_cLoungeCommunicator; }
    std::int64_t loungeServerID() const { return m_nLoungeServerID; }

private:
    std::string m_cURI;
    DispatcherCredentials m_credentials;
    WebSocketCreator_i& m_cSocketCreator;
    Ref<WebSocketWrapper_i> m_cConnection;
    Ref<LoungeCommunicator_i> m_cLoungeCommunicator;
    std::int64_t m_nLoungeServerID = -1;
    bool m_bOpen = false;
};

} // namespace quorvel
