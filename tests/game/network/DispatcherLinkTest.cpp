/*
 * Drives the dispatcher link by hand and checks the URL it dials, the frames it sends and the
 * lounge messages it delivers. The fixture takes the place of the network: a fake socket records
 * what goes out, and receive() hands the link a frame and then lets the lounge communicator
 * process what the link passed on. The numbered link keeps state between calls, namely the last
 * number received and its own unconfirmed frames, so the order of frames inside a test matters.
 * The plain link runs through the same fixture and shows the behaviour without that state.
 */
#include "game/network/dispatcher/ReconnectDispatcherCommunicator.h"

#include "base/Clock.h"
#include "game/network/lounge/LoungeCommunicator.h"
#include "game/support/SampleMessages.h"
#include "protocol/dispatcher/Frames.h"
#include "protocol/lounge/Replies.h"
#include "support/Hex.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

using namespace testing;
using tindral::Clock;
using tindral::Ref;

struct FakeSocket final : WebSocketCreator_i, WebSocketWrapper_i {
    // The handler is ignored, so nothing calls the link back by itself; the tests call onOpen,
    // onMessage and onClose in the socket's place.
    Ref<WebSocketWrapper_i> createWebSocket(const std::string& uri, Ref<WebSocketHandler_i>, bool) override {
        url = uri;
        return this;
    }
    void sendBinary(Bytes message) override { sent.push_back(std::move(message)); }
    void close() override { closed = true; }
    void flush() override {}

    std::string url;
    std::vector<Bytes> sent;
    bool closed = false;
};

template <class Link>
struct Connection : Test, Tracked {
    Connection() {
        link->createSocket(false);
        link->onOpen();
        LoungeEvents::ItemBought.add(this, [this](std::int64_t item) { delivered.push_back(item); });
    }

    void receive(const Bytes& frame) {
        link->onMessage(frame);
        lounge.process();
    }

    // The throwaway link shares the fake socket, so socket.url then holds the URL built from these
    // credentials and no longer the fixture's own.
    std::string urlFor(const DispatcherCredentials& credentials) {
        Link("ws://h/c?", credentials, socket).createSocket(false);
        return socket.url;
    }

    // Declaration order matters: the link is built from the socket, and the lounge from the link
    // and the hub.
    FakeSocket socket;
    EventsOnlyCallback hub;
    std::shared_ptr<Link> link = std::make_shared<Link>("", DispatcherCredentials{}, socket);
    LoungeCommunicator lounge{link, hub};
    std::vector<std::int64_t> delivered;
    LogCapture log;
};

using PlainLink = Connection<DispatcherCommunicator>;

struct NumberedLink : Connection<ReconnectDispatcherCommunicator> {
    // Opening again makes the link send its kept frames once more. Earlier frames are cleared
    // first, so the result holds just the resent ones, read from the fourth field of each relay
    // frame.
    std::vector<int> numbersResent() {
        socket.sent.clear();
        link->onOpen();
        std::vector<int> numbers;
        for (const Bytes& frame : socket.sent)
            numbers.push_back(std::get<3>(client_frame::Relay.decode(frame)));
        return numbers;
    }
};

TEST_F(NumberedLink, NoValueCanAddAQueryKeyOrReachTheLog) {
    EXPECT_EQ(urlFor({"t&x=1", 2, "Ann"}), "ws://h/c?accessToken=t%26x%3D1&platformID=2&COUNTER=");
    // The display name is sent for platform 6 but not for platform 2 above. Its ampersand becomes
    // %26, since a bare one would start a new query key.
    EXPECT_EQ(urlFor({"t", 6, "A & B"}), "ws://h/c?accessToken=t&platformID=6&DisplayName=A%20%26%20B&COUNTER=");
    EXPECT_EQ(urlFor({.userID = 7}), "ws://h/c?UserID=7&COUNTER=");
    EXPECT_THAT(log.take(), Each(Not(HasSubstr("accessToken"))));
}

TEST_F(NumberedLink, FramesCarryTheServerTheLastNumberReceivedAndTheirOwn) {
    // Before the dispatcher has said anything, the server id and the last number received both go
    // out as -1, and the link's own count starts at 0.
    link->relay({0xAB});
    receive(hex("01 0065 04 0000000000000003 04 0000000000000007"));
    receive(hex("01 0064 04 0000000000000003 03 00000001 03 00000000 03 00000009 08 00000000"));
    link->relay({});
    EXPECT_EQ(link->getUserID(), 7);
    EXPECT_THAT(socket.sent,
                ElementsAre(hex("01 0064 03 00000001 04 FFFFFFFFFFFFFFFF 03 FFFFFFFF 03 00000000 08 00000001 AB"),
                            hex("01 0064 03 00000001 04 0000000000000003 03 00000009 03 00000001 08 00000000")));
}

TEST_F(NumberedLink, KeepsFramesUntilTheDispatcherConfirmsThemOrStartsAnew) {
    for (int i = 0; i < 3; ++i)
        link->relay({});
    // The third argument confirms number 0, so 1 and 2 stay. The 50 is the dispatcher's own number
    // and must release nothing.
    receive(server_frame::Relay(1, 1, 0, 50, reply::ItemBought(1)));
    EXPECT_THAT(numbersResent(), ElementsAre(1, 2));
    receive(server_frame::ConnectStatus(2));
    EXPECT_THAT(numbersResent(), ElementsAre(1, 2));
    // Status 2 kept the frames; status 1 drops them. The count still runs on, so the next frame is
    // 3 and not 0.
    receive(server_frame::ConnectStatus(1));
    link->relay({});
    EXPECT_THAT(numbersResent(), ElementsAre(3));
}

TEST_F(NumberedLink, DeliversEachLoungeMessageOnce) {
    const auto frame = [](int serverType, int number) {
        return server_frame::Relay(1, serverType, -1, number, reply::ItemBought(number));
    };
    // Cutting a byte leaves the number readable but not the message. The link logs one error and
    // counts 9 as received, so the intact 9 after it is dropped as well. In the same way the frame
    // from server type 2 uses up number 8.
    Bytes broken = frame(1, 9);
    broken.pop_back();
    for (const Bytes& each :
         {frame(1, 7), frame(1, 7), frame(1, 5), frame(2, 8), frame(1, 8), broken, frame(1, 9), frame(1, 10)})
        receive(each);
    link->resetMessages();
    receive(frame(1, 0));
    EXPECT_THAT(delivered, ElementsAre(7, 10, 0));
    EXPECT_THAT(log.take(), Contains(StartsWith("Error: ")).Times(1));
}

TEST_F(NumberedLink, GivesUpItsSessionOnceItHasHadOnlyRepeatsForAFewSeconds) {
    int lost = 0;
    ReconnectDispatcherCommunicator::NumberingLost.add(this, [&lost] { ++lost; });
    const auto frame = [](int number) { return server_frame::Relay(1, 1, -1, number, reply::ItemBought(number)); };
    // Two repeats the given time apart, which make up one span of nothing but repeats.
    const auto repeatsFor = [&](double seconds) {
        receive(frame(1));
        Clock::advance(seconds);
        receive(frame(1));
    };
    receive(frame(1));

    // A resumed session's resend, with new frames after it, is no sign of a lost numbering.
    repeatsFor(4.9);
    // A new number ends the span. Without that, the two runs of 4.9 seconds would add up to 9.8
    // and count as a loss.
    receive(frame(2));
    repeatsFor(4.9);
    EXPECT_EQ(lost, 0);
    link->onOpen();
    repeatsFor(4.9);
    EXPECT_EQ(lost, 0);

    // A number garbled on the way has the server's own taken for repeats.
    receive(frame(INT32_MAX));
    // After INT32_MAX each lower number looks like a repeat, so 3, 4 and 5 are not delivered. The
    // loss is reported at 4, once the full time has passed, and not again at 5.
    receive(frame(3));
    Clock::advance(ReconnectDispatcherCommunicator::repeatsOnlySeconds);
    receive(frame(4));
    receive(frame(5));
    EXPECT_EQ(lost, 1);
    EXPECT_THAT(delivered, ElementsAre(1, 2, INT32_MAX));
}

TEST_F(NumberedLink, ADisconnectFrameClosesIt) {
    receive(hex("01 0066 00 01"));
    EXPECT_TRUE(socket.closed);
    EXPECT_FALSE(link->isConnectionOpen());
}

TEST_F(NumberedLink, TheKillSwitchKeepsItClosed) {
    link->killSwitch(true);
    link->createSocket(true);
    link->onOpen();
    EXPECT_THAT(socket.url, StartsWith("ws://kill-switch.invalid/"));
    EXPECT_FALSE(link->isConnectionOpen());
}

TEST_F(PlainLink, NeitherNumbersNorResends) {
    link->relay({0xAB});
    link->onClose();
    link->relay({0xCD});
    link->onOpen();
    EXPECT_THAT(socket.sent, ElementsAre(hex("01 0064 03 00000001 04 FFFFFFFFFFFFFFFF 08 00000001 AB")));

    // The second argument is the server type: the message from type 2 is ignored and the one from
    // type 1 is delivered.
    receive(server_frame::PlainRelay(1, 2, reply::ItemBought(1)));
    receive(server_frame::PlainRelay(1, 1, reply::ItemBought(2)));
    EXPECT_THAT(delivered, ElementsAre(2));
    EXPECT_EQ(urlFor({"t&", 3, "a&b"}), "ws://h/c?accessToken=t%26&platformID=3&displayName=a%26b");
}

} // namespace
} // namespace quorvel
