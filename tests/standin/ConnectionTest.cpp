/*
 * Drives the server over real sockets and checks its connections from login to loss, its
 * maintenance page and what it keeps on disk. The clients ann and bob speak the protocol, and raw
 * requests go through a plain socket. Commands to the server bring about cuts, delays and
 * maintenance; wait lets a span of time pass, and await runs until a condition holds. Tests that
 * need a second server or a restart from disk build their own in a temporary folder.
 */
#include "TestClient.h"

#include "protocol/dispatcher/Frames.h"
#include "support/TemporaryFolder.h"

#include <QTcpSocket>

namespace standin {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing::ThrowsMessage;

// For tests that have to send a login as a message of their own, with a chosen number or a second
// time.
const Bytes login = request::Login(1, 0, 0, 0, 0, "", "", 4012, 0);

class Connection : public StandInTest {
protected:
    /// All that the server answers before it closes the connection.
    std::string exchange(const std::string& bytes) {
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", servers.port());
        // Written before the connection is up; the socket holds the bytes until then. The wait
        // below ends only when the connection is gone, so the server has to close it.
        socket.write(QByteArray::fromStdString(bytes));
        await([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
        return socket.readAll().toStdString();
    }
};

TEST_F(Connection, ServerSpeaksFirstAndIgnoresWhatComesAheadOfTheLogin) {
    ann.connect();
    EXPECT_GT(ann.id, 1);
    EXPECT_THAT(ann.control,
                ElementsAre(server_frame::SetActiveLoungeServer(1, ann.id), server_frame::ConnectStatus(1)));

    // A purchase ahead of the login gets no answer, and its number 90 does not matter either:
    // counting starts with the login at 17.
    ann.sendFrame(client_frame::Relay(1, 1, 40, 90, request::BuyQuickGold(100, 1)));
    EXPECT_THAT(ann.ids(), IsEmpty());
    ann.sendFrame(client_frame::Relay(1, 1, -1, 17, login));
    ann.sendFrame(client_frame::Relay(1, 1, -1, 18, login));
    EXPECT_THAT(ann.ids(), ElementsAre(200, 216, 302, 303, 304, 305, 332, 338, 298, 300, 324, 342, 306, 343));

    ann.inbox.clear();
    // Number 18 was used up by the second login, the early 20 must not overtake 19, and repeats
    // yield nothing. What remains is one answer each for 19 and 20, in that order.
    for (const int number : {18, 20, 19, 19, 20})
        ann.sendFrame(client_frame::Relay(1, 1, -1, number, request::RequestUserProfile(number)));
    EXPECT_THAT(ann.inbox, ElementsAre(reply::UserProfileFailed(19), reply::UserProfileFailed(20)));
}

TEST_F(Connection, ResumingDeliversEachMissedMessageOnceInBothDirections) {
    ann.logIn();
    ann.inbox.clear();
    servers.command("delay 199 500");
    ann.send(request::BuyQuickGold(100, 1));
    servers.command("cut");
    await([&] { return !ann.isOpen(); });
    ann.send(request::BuyQuickGold(200, 2));
    wait(30);
    // One purchase was sent before the cut and one after it, and the client has had no
    // confirmation of either.
    ASSERT_EQ(ann.unconfirmed.size(), 2U);

    ann.connect(3);
    // Status 2 marks a resumed session, where a first connection gets 1.
    EXPECT_THAT(ann.control, ElementsAre(server_frame::ConnectStatus(2)));
    // Three messages per purchase, none missing and none twice. The gold agrees: 2500 and the two
    // purchases of 100 and 200 make 2800.
    EXPECT_THAT(ann.ids(), ElementsAre(215, 215, 339, 215, 215, 339));
    EXPECT_EQ(ann.gold, 2800);
    ann.send(request::GetArcadeHighScore());
    EXPECT_THAT(ann.unconfirmed, IsEmpty());

    servers.command("cut");
    // After this long the session cannot be resumed, and the client gets the status of a new
    // connection.
    wait(60);
    ann.connect(1);
    EXPECT_EQ(ann.control.back(), server_frame::ConnectStatus(1));
}

TEST_F(Connection, RefusedLoginIsClosedLaterWithoutADisconnectFrame) {
    servers.command("refuse 100 7");
    ann.logIn();
    ann.send(login);
    // The second login on the refused connection gets no answer, so the inbox holds a single
    // failure.
    EXPECT_THAT(ann.inbox, ElementsAre(reply::LoungeLoginFailed(7)));
    EXPECT_TRUE(ann.isOpen());
    wait(2);
    await([&] { return !ann.isOpen(); });
    // Still just the two control frames from connecting, so the server closed without announcing
    // it.
    EXPECT_EQ(ann.control.size(), 2U);

    ann.connect();
    ann.send(request::Login(2, 0, 0, 0, 0, "", "", 4012, 0));
    EXPECT_EQ(ann.inbox.back(), reply::LoungeLoginFailed(5));
}

TEST_F(Connection, SecondDeviceTakesOverTheAccount) {
    ann.logIn();
    // The same token means the same account, so this login pushes out the first device, which is
    // told so before its connection closes.
    TestClient tablet(servers, "ann's token");
    tablet.logIn();
    await([&] { return !ann.isOpen(); });
    EXPECT_EQ(ann.control.back(), server_frame::Disconnect(1));
    EXPECT_EQ(tablet.id, ann.id);
    EXPECT_EQ(tablet.ids().front(), 200);
}

TEST_F(Connection, OnlyAClientThatIgnoresHeartbeatsIsDropped) {
    ann.logIn();
    bob.logIn();
    bob.answersHeartbeats = false;
    // Long enough for a silent client to be dropped; ann keeps answering meanwhile and must stay.
    wait(90);
    await([&] { return !bob.isOpen(); });
    EXPECT_TRUE(ann.isOpen());
}

TEST_F(Connection, GarbageClosesItsOwnSocketAndNoOther) {
    ann.logIn();
    Bytes cutShort = request::RequestBotGameStart(5, 50);
    cutShort.pop_back();
    // An empty frame, unknown bytes, an oversized frame and a frame that only a server may send.
    // These go out raw, while the two bad messages below travel inside a proper frame.
    const std::vector<Bytes> frames{{}, {0xde, 0xad, 0xbe, 0xef}, Bytes(100'000, 1), server_frame::ConnectStatus(1)};
    for (const Bytes& message : {Bytes{0xff}, cutShort}) {
        // The server closes the connection after each bad input, so bob has to log in again for
        // the next.
        bob.logIn();
        bob.send(message);
        await([&] { return !bob.isOpen(); });
    }
    for (const Bytes& frame : frames) {
        bob.logIn();
        bob.sendFrame(frame);
        await([&] { return !bob.isOpen(); });
    }
    EXPECT_EQ(exchange("\x16\x03\x01 not a request"), "");
    // An ordinary request for the socket's path, without the upgrade headers, must not be answered
    // with a switch of protocol.
    EXPECT_THAT(exchange("GET /community?accessToken=x HTTP/1.1\r\nHost: x\r\n\r\n"), Not(HasSubstr(" 101 ")));

    // The client that was connected throughout still gets its answer.
    ann.send(request::GetArcadeHighScore());
    EXPECT_EQ(ann.ids().back(), 351);
    EXPECT_EQ(get("gold", 2), 2500);
}

TEST_F(Connection, MaintenanceIsAnnouncedAndShownOnTheSamePort) {
    const std::string page = "GET /maintenance HTTP/1.1\r\n\r\n";
    EXPECT_THAT(exchange(page), EndsWith("\r\n\r\ndisabled,,"));
    EXPECT_THAT(exchange("GET /other HTTP/1.1\r\n\r\n"), StartsWith("HTTP/1.1 404"));

    ann.logIn();
    servers.command("maintenance in 600");
    // The announcement is on its way until settle has delivered it, so the inbox may be read only
    // after that.
    EXPECT_TRUE(servers.trafficInFlight());
    servers.settle();
    EXPECT_FALSE(servers.trafficInFlight());
    // The command takes seconds, the message carries milliseconds.
    EXPECT_EQ(ann.one(reply::ScheduledMaintenance), 600'000);

    servers.command("maintenance on CLOSED,Back at noon");
    // The page's state and text have to outlast a restart. The first comma parts the title from
    // the message.
    servers.command("restart");
    EXPECT_THAT(exchange(page), EndsWith("\r\n\r\nenabled,CLOSED,Back at noon"));
    servers.command("maintenance off");
    EXPECT_THAT(exchange(page), EndsWith("disabled,,"));
}

TEST_F(Connection, AnnouncedMaintenanceIsToldAtEachLoginUntilItsPageGoesUpOnTime) {
    const std::string page = "GET /maintenance HTTP/1.1\r\n\r\n";
    ann.logIn();
    servers.command("maintenance in 600");
    servers.settle();
    EXPECT_EQ(ann.one(reply::ScheduledMaintenance), 600'000);

    wait(200);
    servers.command("restart");
    bob.logIn();
    // Of the 600 seconds 200 have passed, and the restart neither resets nor forgets the
    // countdown.
    EXPECT_EQ(bob.one(reply::ScheduledMaintenance), 400'000);
    EXPECT_THAT(exchange(page), EndsWith("disabled,,"));

    // Completes the 600 seconds, so the page goes up without a further command and shows the
    // default text.
    wait(400);
    EXPECT_THAT(exchange(page), EndsWith("enabled,MAINTENANCE,We are brushing the tables. Please try again soon."));
    servers.command("maintenance off");
    EXPECT_THAT(exchange(page), EndsWith("disabled,,"));
    ann.logIn();
    EXPECT_THAT(ann.ids(), Not(testing::Contains(reply::ScheduledMaintenance.id)));

    // Called off before it begins, it is neither told nor put up.
    servers.command("maintenance in 60");
    servers.command("maintenance off");
    // One second past the announced start, when the page would be up had it not been called off.
    wait(61);
    bob.logIn();
    EXPECT_THAT(bob.ids(), Not(testing::Contains(reply::ScheduledMaintenance.id)));
    EXPECT_THAT(exchange(page), EndsWith("disabled,,"));
}

TEST_F(Connection, BusyPortIsAClearError) {
    // The server opens its port in the constructor, so the failure is thrown there and the lambda
    // needs nothing else.
    EXPECT_THAT([&] { StandIn second({.port = servers.port()}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("is in use")));
}

TEST_F(Connection, AccountsAreOnDiskWithoutTheirTokenBeforeAnyShutdown) {
    const tindral::TemporaryFolder folder;
    StandIn first({.dataDir = folder.path()});
    TestClient before(first, "a secret");
    before.logIn();
    before.send(request::BuyQuickGold(300, 3));
    first.step();

    // The first server is still running, so what the second reads must have been written before
    // any shutdown. The preset must not replace the stored account, whose 2500 and 300 bought make
    // 2800.
    StandIn second({.dataDir = folder.path(), .preset = "veteran"});
    TestClient after(second, "a secret");
    after.logIn();
    EXPECT_EQ(after.id, before.id);
    EXPECT_EQ(after.gold, 2800);
    EXPECT_THAT(folder.read("accounts.json"), Not(HasSubstr("secret")));

    // A damaged file stops the start with an error naming it, instead of being taken for an empty
    // set of accounts.
    folder.write("accounts.json", "[{");
    EXPECT_THAT([&] { StandIn third({.dataDir = folder.path()}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("accounts.json")));
}

TEST_F(Connection, ACycleEndedEarlyStaysEndedWhenTheStandInStartsAgain) {
    const tindral::TemporaryFolder folder;
    // Logs in with the same token each time and reads how long the current cycle still lasts, as a
    // player would be told.
    const auto cycleLeft = [](StandIn& servers) {
        TestClient client(servers, "a token");
        client.logIn();
        return client.one(reply::DivisionList).remainingTimeOnCurrentCycle;
    };
    std::int64_t ended = 0;
    {
        StandIn first({.dataDir = folder.path()});
        const std::int64_t calendar = cycleLeft(first);
        first.command("end-cycle");
        ended = cycleLeft(first);
        // Ending a cycle early moves on to the next, whose end is further away than the one the
        // calendar gave.
        EXPECT_GT(ended, calendar);
    }
    StandIn second({.dataDir = folder.path()});
    EXPECT_EQ(cycleLeft(second), ended);

    // Well-formed but out of range: a negative lead is refused just like a file that cannot be
    // read.
    folder.write("league.json", "{\"ahead\": -5}");
    EXPECT_THAT([&] { StandIn third({.dataDir = folder.path()}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("league.json")));
}

TEST_F(Connection, CommandsThatCannotRunSaySo) {
    // The lines fail for different reasons: no word or an unknown one, a missing value, a word in
    // place of a number, a value out of range, or more words after a complete command, as in "cut
    // it out".
    for (const char* line :
         {"", "dance", "set gold", "set gold lots", "set luck 3", "set division 12", "set rank 1", "@1 cut",
          "cut it out", "preset king", "give case 9999", "get luck", "hostile", "hostile 0", "hostile 1.5",
          "hostile lots", "hostile 0.5 seed", "hostile 0.5 only luck", "hostile 0.5 kindly"})
        EXPECT_THROW(servers.command(line), std::runtime_error) << line;
}

} // namespace
} // namespace standin
