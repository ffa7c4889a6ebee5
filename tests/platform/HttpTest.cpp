/*
 * Runs Http calls against a QTcpServer on the loopback that shares the client's event loop. The
 * fixture collects the raw request in `request` and answers with `reply`, while a coroutine stores
 * the outcome in `response`. Tests change `ending` and `reply` before they start a call, because
 * the server reads both as bytes arrive.
 */
#include "platform/Http.h"

#include "QtTest.h"
#include "base/Scheduler.h"
#include "platform/NetworkActivity.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace tindral {
namespace {

using testing::HasSubstr;

class HttpTest : public QtTest {
protected:
    /// The server sends `reply` once the request has come as far as `ending`.
    void SetUp() override {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        url = "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/path?token=s3cret";
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                request += socket->readAll().toStdString();
                // A request can arrive in several pieces, so the test is made on all the text
                // collected so far, not on the latest piece.
                if (request.ends_with(ending))
                    socket->write(reply);
            });
        });
    }

    Task await(Http call) { response = co_await call; }
    Task get(int timeoutMs) { response = co_await Http::get(url, timeoutMs); }

    HttpResponse answerTo(Http call) {
        await(std::move(call));
        // The exchange has to settle before the frame step, after which `response` is expected to
        // be filled; value() throws if it is empty.
        EXPECT_TRUE(NetworkActivity::settle({}, std::chrono::minutes(1)));
        Scheduler::stepFrames(1);
        return response.value();
    }

    std::string url;
    std::string request;
    std::string ending = "\r\n\r\n";
    QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nfine";
    std::optional<HttpResponse> response;
    QTcpServer server;
};

TEST_F(HttpTest, GetsABody) {
    const HttpResponse answer = answerTo(Http::get(url));
    EXPECT_TRUE(answer.ok());
    EXPECT_EQ(answer.body, "fine");
    EXPECT_THAT(request, testing::StartsWith("GET /path?token=s3cret "));
}

TEST_F(HttpTest, PostsAnEncodedForm) {
    ending = "last=1";
    EXPECT_TRUE(answerTo(Http::postForm(url, {{"name", "a&b=c"}, {"last", "1"}})).ok());
    EXPECT_THAT(request, testing::StartsWith("POST "));
    // In the value, & becomes %26 and = becomes %3D, so "a&b=c" cannot be taken for a second
    // field.
    EXPECT_THAT(request, testing::EndsWith("\r\n\r\nname=a%26b%3Dc&last=1"));
}

TEST_F(HttpTest, AnErrorStatusAndADeadServerAreFailures) {
    reply = "HTTP/1.1 503 Busy\r\nContent-Length: 0\r\n\r\n";
    const HttpResponse busy = answerTo(Http::get(url));
    EXPECT_EQ(busy.status, 503);
    EXPECT_FALSE(busy.ok());
    EXPECT_THAT(busy.error, Not(HasSubstr("s3cret")));

    server.close();
    EXPECT_FALSE(answerTo(Http::get(url)).ok());
}

TEST_F(HttpTest, ASilentServerTimesOutOnTheGamesClockAndIsWaitedForOnlyOnce) {
    reply.clear();
    get(2000);
    // The first call gives up after 20 ms. The second returns true although the request is still
    // open, since it is not waited for again.
    EXPECT_FALSE(NetworkActivity::settle({}, std::chrono::milliseconds(20)));
    EXPECT_TRUE(NetworkActivity::settle());

    // 1.9 s is short of the 2000 ms limit and 1.9 + 0.2 = 2.1 s is past it.
    Scheduler::stepSeconds(1.9);
    EXPECT_FALSE(response);
    Scheduler::stepSeconds(0.2);
    EXPECT_THAT(response.value().error, HasSubstr("timed out"));
}

} // namespace
} // namespace tindral
