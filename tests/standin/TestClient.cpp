/*
 * Speaks the relay protocol over a WebSocket and keeps a client's view of its inbox and balances.
 * Outgoing messages pass through relay(), which numbers and stores them until the servers confirm
 * them; incoming frames pass through read(), which drops repeats, trims that store and hands
 * wallet changes to credit(). The fixture's wait() moves the simulated clock, while await() runs
 * Qt's events in real time.
 */
#include "TestClient.h"

#include "base/Clock.h"
#include "base/Strings.h"
#include "protocol/dispatcher/Frames.h"

#include <QTimer>

namespace standin {

// Found relative to the executable, not the working directory; canonical() throws if the directory
// does not exist.
std::filesystem::path shippedContent() {
    return std::filesystem::canonical(std::filesystem::read_symlink("/proc/self/exe").parent_path() / ".." / "share" /
                                      "standin");
}

void TestClient::connect(int attempt) {
    if (attempt == 0)
        unconfirmed.clear();
    // The wait below ends at the first control frame, so one left from an earlier link would end
    // it too soon.
    control.clear();
    m_socket = std::make_unique<QWebSocket>();
    QObject::connect(m_socket.get(), &QWebSocket::connected, [this] {
        for (const auto& [number, frame] : unconfirmed)
            write(frame);
    });
    QObject::connect(m_socket.get(), &QWebSocket::binaryFrameReceived, [this] { ++pieces; });
    QObject::connect(m_socket.get(), &QWebSocket::binaryMessageReceived,
                     [this](const QByteArray& frame) { read(Bytes(frame.begin(), frame.end())); });
    m_socket->open(
        QUrl(QString::fromStdString(fmt::format("ws://127.0.0.1:{}/community?accessToken={}&platformID=2&COUNTER={}",
                                                m_servers.port(), tindral::strings::percentEncode(m_token), attempt))));
    StandInTest::await([this] { return !control.empty(); });
    EXPECT_TRUE(m_servers.settle());
}

void TestClient::logIn() {
    connect();
    // Emptied before the login is sent, so that the inbox then holds only what follows from it.
    inbox.clear();
    send(request::Login(1, id, 1920, 1080, 0, "", "", 4012, 0));
}

void TestClient::send(const Bytes& message) {
    relay(message);
    EXPECT_TRUE(m_servers.settle());
}

void TestClient::sendFrame(const Bytes& frame) {
    write(frame);
    EXPECT_TRUE(m_servers.settle());
}

// Does not wait for the servers as send() does, so read() can answer a heartbeat from within a
// socket callback. The frame is stored before it is written, so that connect() can send it again
// with the same number.
void TestClient::relay(const Bytes& message) {
    unconfirmed.emplace_back(m_nextNumber, client_frame::Relay(1, 1, m_lastReceived, m_nextNumber, message));
    ++m_nextNumber;
    write(unconfirmed.back().second);
}

void TestClient::write(const Bytes& frame) {
    m_socket->sendBinaryMessage({reinterpret_cast<const char*>(frame.data()), std::ssize(frame)});
}

void TestClient::read(const Bytes& frame) {
    if (messageId(frame) != server_frame::Relay.id) {
        control.push_back(frame);
        if (messageId(frame) == server_frame::SetActiveLoungeServer.id)
            id = std::get<1>(server_frame::SetActiveLoungeServer.decode(frame));
        // On a new connection the numbering of incoming frames starts over, so 0 is the next one
        // expected, and nothing sent earlier is repeated.
        if (frame == server_frame::ConnectStatus(DispatcherProtocol_i::nCONNECT_STATUS_NEW_CONNECTION)) {
            m_lastReceived = -1;
            unconfirmed.clear();
        }
        return;
    }

    const auto [server, type, confirmed, number, message] = server_frame::Relay.decode(frame);
    // After number 4, a repeated 3 or 4 is dropped, 5 is taken, and 6 is reported as a gap but
    // still read.
    if (number <= m_lastReceived)
        return;
    EXPECT_EQ(number, m_lastReceived + 1) << "a frame was skipped";
    m_lastReceived = number;
    // A confirmation covers all numbers up to its own: with 3, 4 and 5 stored, a 4 leaves only 5.
    while (!unconfirmed.empty() && unconfirmed.front().first <= confirmed)
        unconfirmed.pop_front();
    if (message != reply::Heartbeat()) {
        credit(message);
        inbox.push_back(message);
    } else if (answersHeartbeats) {
        relay(request::Heartbeat());
    }
}

void TestClient::credit(const Bytes& message) {
    // Currency 1 is gold, and any other number counts as gems.
    const auto balance = [this](int currency) -> std::int64_t& { return currency == 1 ? gold : gems; };
    const auto addPrize = [this](const auto& fields) {
        gold += std::get<1>(fields);
        gems += std::get<2>(fields);
    };
    const std::optional<std::int16_t> kind = messageId(message);
    // This one sets the balances outright; the messages further down add to them.
    if (kind == reply::Wallet.id) {
        const auto [balances] = reply::Wallet.decode(message);
        for (const BalanceRecord& entry : balances)
            balance(entry.currencyID) = entry.balance;
    } else if (kind == reply::UpdateWallet.id) {
        const auto [change, currency] = reply::UpdateWallet.decode(message);
        balance(currency) += change;
    } else if (kind == reply::OpenCueCaseOK.id) {
        const auto [contents] = reply::OpenCueCaseOK.decode(message);
        for (const OpenedSlotRecord& slot : contents.slotList)
            if (slot.type != cueCardsSlot)
                balance(slot.type) += slot.amount;
    } else if (kind == reply::DivisionPromotionReward.id) {
        addPrize(reply::DivisionPromotionReward.decode(message));
    } else if (kind == reply::GrandmasterDivisionReward.id) {
        addPrize(reply::GrandmasterDivisionReward.decode(message));
    }
}

std::vector<int> TestClient::ids() const {
    std::vector<int> ids;
    for (const Bytes& message : inbox)
        ids.push_back(messageId(message).value());
    return ids;
}

Bytes TestClient::takeById(std::int16_t wanted) {
    const auto found = std::ranges::find_if(inbox, [&](const Bytes& message) { return messageId(message) == wanted; });
    if (found == inbox.end())
        throw std::runtime_error(fmt::format("No message {} among {}", wanted, testing::PrintToString(ids())));
    // Moved out before the erase, which invalidates the iterator. The other messages keep their
    // order.
    Bytes message = std::move(*found);
    inbox.erase(found);
    return message;
}

// Settling after every step lets the servers act on each half second before the next. A remainder
// below half a second is dropped: 0.7 gives one step.
void StandInTest::wait(double seconds) {
    constexpr double step = 0.5;
    for (int steps = static_cast<int>(seconds / step); steps > 0; --steps) {
        tindral::Clock::advance(step);
        ASSERT_TRUE(servers.settle());
    }
}

void StandInTest::await(const std::function<bool()>& condition) {
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(std::chrono::seconds(20));
    while (!condition()) {
        if (!limit.isActive())
            throw std::runtime_error("Waited in vain");
        // Sleeps until an event comes; the timer's own event wakes it, so the limit holds even
        // when the socket stays silent.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

std::int64_t StandInTest::get(const std::string& field, int player) {
    return std::stoll(servers.command(fmt::format("@{} get {}", player, field)));
}

} // namespace standin
