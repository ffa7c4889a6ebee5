// Stands in for the lounge server: replies go through the real decoder and hub, and requests are recorded.
//
//     TestLounge lounge;
//     lounge.receive(reply::UpdateWallet(250, 1));
//     EXPECT_EQ(lounge.takeSent(), Sent{request::ClaimDailyReward()});
#pragma once

#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"
#include "game/network/dispatcher/DispatcherCommunicator_i.h"
#include "game/network/lounge/LoungeCommunicator.h"
#include "protocol/lounge/Replies.h"
#include "protocol/lounge/Requests.h"

#include <utility>

namespace quorvel {

using Sent = std::vector<Bytes>;

class TestLounge {
public:
    /// Becomes the game's connection. Make it before the models that send as they are made.
    explicit TestLounge(std::int64_t userID = 7)
        : m_link(std::make_shared<Link>()),
          m_client(std::make_shared<LoungeCommunicator>(m_link, MessagePropegator2::getMessagePropegator())) {
        m_link->userID = userID;
        GameEnvironment::setDispatcherCommunicator(m_link);
        GameEnvironment::setLoungeCommunicator(m_client);
    }

    /// Handles a reply at once.
    void receive(const Bytes& message) { m_client->handleMessage(message); }
    void receiveMatch(const Bytes& message) { receive(reply::MessageFromGameServer("", message)); }
    /// Tells the game which user it is, as the dispatcher does before the login.
    void announceUser() { m_client->connectionOpen(m_link->userID); }

    /// The requests since the last call, oldest first.
    Sent takeSent() { return std::exchange(m_link->sent, {}); }

    /// Takes only the requests of one kind, as tuples of their fields.
    template <class... Fields>
    std::vector<std::tuple<Fields...>> takeSent(const Message<Fields...>& kind) {
        std::vector<std::tuple<Fields...>> found;
        for (Bytes& message : takeSent()) {
            if (messageId(message) == kind.id)
                found.push_back(kind.decode(message));
            else
                m_link->sent.push_back(std::move(message));
        }
        return found;
    }

    /// Takes the match messages out of their lounge requests.
    Sent takeSentToMatch() {
        Sent messages;
        for (auto& [serverID, matchingKey, message] : takeSent(request::MessageToGameServer))
            messages.push_back(std::move(message));
        return messages;
    }

    void setOpen(bool open) { m_link->open = open; }
    LoungeCommunicator& client() { return *m_client; }

private:
    struct Link final : DispatcherCommunicator_i {
        void createSocket(bool) override { open = true; }
        void close() override { open = false; }
        void flush() override {}
        bool isConnectionOpen() const override { return open; }
        void setLoungeCommunicator(Ref<LoungeCommunicator_i>) override {}
        std::int64_t getUserID() const override { return userID; }
        void relay(const Bytes& message) override { sent.push_back(message); }
        void emulateFacebookPayment(const std::string&) override {}
        void resetMessages() override {}
        void onMessage(ByteView) override {}
        void onOpen() override {}
        void onClose() override {}
        void onError() override {}

        Sent sent;
        std::int64_t userID = 0;
        bool open = true;
    };

    std::shared_ptr<Link> m_link;
    std::shared_ptr<LoungeCommunicator> m_client;
};

} // namespace quorvel
