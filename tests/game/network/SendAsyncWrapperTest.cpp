/*
 * Checks that the send queue has one message in flight at a time, repeats a failed one and ignores
 * a completion from before a clear. The fake socket finishes nothing by itself, so the test
 * decides when and how each send ends.
 */
#include "game/network/transport/SendAsyncWrapper.h"

#include "platform/WebSocketClient.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

struct SlowSocket final : tindral::WebSocketClient {
    void connect() override {}
    void close() override {}
    void flush() override {}
    bool isAlive() const override { return true; }
    void send(ByteView message, SendCompletion completion) override {
        started.push_back(message.front());
        complete = std::move(completion);
    }

    std::vector<int> started;
    SendCompletion complete;
};

TEST(SendQueue, SendsOneAtATimeAndRepeatsAFailedSend) {
    SlowSocket socket;
    SendAsyncWrapper queue;
    queue.sendAsync({1});
    queue.sendAsync({2});
    for (const bool sent : {false, true}) {
        // The second process() must start nothing, as the first send is still open. The failure
        // then brings message 1 again, and its success makes room for 2.
        queue.process(socket);
        queue.process(socket);
        socket.complete(sent);
    }
    queue.process(socket);

    // The completion of a send from before the clear must not take the new head with it.
    queue.clear();
    queue.sendAsync({3});
    socket.complete(true);
    queue.process(socket);
    EXPECT_THAT(socket.started, testing::ElementsAre(1, 1, 2, 3));
}

} // namespace
} // namespace quorvel
