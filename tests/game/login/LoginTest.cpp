#include "game/login/LoginSystem.h"

#include "../support/TestLounge.h"
#include "base/Scheduler.h"
#include "base/Strings.h"
#include "engine/qt/QtHost.h"
#include "game/login/DiscordController.h"
#include "game/login/FirebaseManager.h"
#include "game/login/LoginTools.h"
#include "game/login/SessionManager.h"
#include "game/login/WebController.h"
#include "game/network/transport/WebSocket.h"
#include "platform/Http.h"
#include "platform/LaunchOptions.h"
#include "platform/NetworkActivity.h"
#include "platform/OpenUrl.h"
#include "platform/Preferences.h"
#include "platform/Secrets.h"
#include "platform/WebSocketClient.h"
#include "support/LogCapture.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quorvel {

namespace {

using testing::HasSubstr;

/// A socket that never connects.
struct DeadLine final : WebSocketClient {
    void connect() override {}
    // The completion is dropped without being called, so a login gets no further than the address
    // it dials.
    void send(std::span<const std::uint8_t>, SendCompletion) override {}
    void close() override {}
    void flush() override {}
    bool isAlive() const override { return false; }
};

class Login : public testing::Test {
protected:
    Login() {
        WebSocketClient::setFactory([this](const std::string& url) {
            m_url = url;
            return std::make_unique<DeadLine>();
        });
    }

    /// The address that the transport has dialled since the last call.
    std::string dialled() {
        // The transport dials from its update, not from the login call, so one update has to run
        // before the address is read. An empty result means that nothing was dialled.
        WebSocket::Instance().Update();
        return std::exchange(m_url, {});
    }

    LoginSystem& login = LoginSystem::Instance();

private:
    std::string m_url;
};

TEST_F(Login, AGuestTokenIsMadeOnceAndOneFromAnOlderVersionIsMovedToTheSecrets) {
    const std::string token = guestToken();
    EXPECT_THAT(token, testing::MatchesRegex("[0-9a-f]{40}"));
    EXPECT_EQ(guestToken(), token);

    // The token made above has to go first, so that the older one in the preferences is the one
    // left to find.
    Secrets::remove("guestToken");
    Preferences::setString("guestToken", "older");
    Preferences::setString("accessToken", "older");
    login.login(LoginSystem::nLOGINTYPE_GUEST);
    EXPECT_THAT(dialled(), HasSubstr("accessToken=older&platformID=2"));
    EXPECT_EQ(Secrets::get("guestToken"), "older");
    // Both keys must be gone, since either one alone would make the condition true.
    EXPECT_FALSE(Preferences::hasKey("guestToken") || Preferences::hasKey("accessToken"));
}

TEST_F(Login, EveryFurtherLoginUsesTheCredentialOfTheFirst) {
    // The id splits at its first underscore, so "signinwithapple_a_b" keeps "a_b" as its token.
    // Without an underscore the whole id is the token. A prefix that differs even in case, as in
    // "Google_7", is still cut off but gives platform 0.
    const std::pair<const char*, const char*> cases[]{
        {"google_123", "accessToken=123&platformID=3"},
        {"signinwithapple_a_b", "accessToken=a_b&platformID=5"},
        {"plain", "accessToken=plain&platformID=0"},
        {"Google_7", "accessToken=7&platformID=0"},
    };
    for (const auto& [id, query] : cases) {
        WebController::setUserId(id);
        // A guest login is asked for, yet the web user id that was set decides token and platform.
        login.login(LoginSystem::nLOGINTYPE_GUEST);
        EXPECT_THAT(dialled(), HasSubstr(query));
        // Neither call below is given a credential; each must dial anew with the one that the
        // login used.
        login.reconnect();
        EXPECT_THAT(dialled(), HasSubstr(query));
        MessagePropegator2::PleaseSentLoginMessage();
        EXPECT_THAT(dialled(), HasSubstr(query));
    }
}

TEST_F(Login, AnAcceptedLoginIsAnsweredOnceAndRemembered) {
    login.login(LoginSystem::nLOGINTYPE_GUEST);
    // The reconnect comes before any reply and must not count as a second login: the first count
    // below is still 1.
    login.reconnect();
    TestLounge lounge;
    lounge.announceUser();
    // Three accepted replies give 1, 2 and 2, so the counter stops at 2, while each reply still
    // sends exactly one profile request.
    for (const int count : {1, 2, 2}) {
        lounge.receive(reply::LoungeLoginOK({}));
        EXPECT_EQ(lounge.takeSent(), Sent{request::RequestUserProfile(7)});
        EXPECT_EQ(Preferences::getInt("HasLoggedIn"), count);
    }
    EXPECT_EQ(Preferences::getInt("LoginType"), LoginSystem::nLOGINTYPE_GUEST);
}

TEST(DeepLink, TakesWhatItCanReadAndKeepsTheRest) {
    TestLounge lounge;
    DiscordController& invitation = DiscordController::getDiscordController();
    // The link has "&" where "?" should start the query, so its uid is not taken.
    invitation.onDeepLinkActivated("tindral://play&uid=noQuery");
    EXPECT_FALSE(invitation.isDiscordTournament());

    // Nothing of a link is JSON: brackets nested deep are a name like any other, and a number past 64 bits is no
    // number.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The cases build on each other. The second sets -9 and 5, and the later links keep both
    // because their numbers are missing, not numeric or just outside 64 bits. A name ends at a
    // second "=" and keeps its percent escapes, and "uidx=c" counts as the uid.
    const std::pair<std::string, Bytes> links[]{
        {"tindral://play?uid=a", request::SetDiscordData(0, 0, "", "a")},
        {"tindral://play?duid=5&uid=b&tid=-9&dn=A%20B=c?tid=1", request::SetDiscordData(-9, 5, "A%20B", "b")},
        {"tindral://play?tid=x&duid&dn=Ada&uidx=c&other=1", request::SetDiscordData(-9, 5, "Ada", "c")},
        {"tindral://play?uid=&dn=&tid=", request::SetDiscordData(-9, 5, "Ada", "c")},
        {"tindral://play?tid=9223372036854775808&duid=-9223372036854775809&tid=1e300",
         request::SetDiscordData(-9, 5, "Ada", "c")},
        {"tindral://play?dn=" + deep + "&uid={\"a\":" + deep, request::SetDiscordData(-9, 5, deep, "{\"a\":" + deep)},
    };
    for (const auto& [link, sent] : links) {
        invitation.onDeepLinkActivated(link);
        invitation.enableDiscordGame();
        EXPECT_EQ(lounge.takeSent(), Sent{sent}) << link;
    }
}

TEST(SessionReport, EndsTheSessionThatTheServiceNamedWithoutLettingItChooseThePath) {
    std::vector<HttpRequest> requests;
    // Every request gets the same session id, one with path and query characters in it.
    Http::setResponder([&](const HttpRequest& request) {
        requests.push_back(request);
        return HttpResponse{200, R"({"data": "../a?b"})", ""};
    });
    SessionManager::getSessionManager().postSessionStart(1, 2, 3, 4, 50);
    // The reply to the start has to be handled before the end is posted, as it brings the id that
    // goes into the path.
    Scheduler::stepFrames(2);
    // 2^32 + 2 is 4294967298, and the form carries its low 32 bits, 2.
    SessionManager::getSessionManager().postSessionEnd((std::int64_t{1} << 32) + 2);
    // With its slash and question mark escaped, the id stays a single segment of the path.
    EXPECT_THAT(requests.at(1).url, testing::EndsWith("/api/game/session/..%2Fa%3Fb/finish"));
    EXPECT_EQ(requests.at(1).form, (HttpForm{{"winner", "2"}}));
}

/// An identity provider on a loopback port, with the test as the browser.
class BrowserSignIn : public Login {
protected:
    BrowserSignIn() {
        QtHost::ensureApplication();
        m_server = std::make_unique<QTcpServer>();
        // No port is given, so the system picks a free one; the issuer's address can be built only
        // after this.
        m_server->listen(QHostAddress::LocalHost);
        m_issuer = "http://127.0.0.1:" + std::to_string(m_server->serverPort());
        QObject::connect(m_server.get(), &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server->nextPendingConnection();
            // A request may arrive in pieces, so each connection gathers its own text until the
            // end shows.
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, request = std::string()]() mutable {
                request += socket->readAll().toStdString();
                // No length is parsed: a POST is complete at the last word of its form, anything
                // else at the blank line. A form that ended differently would never be answered.
                if (request.ends_with(request.starts_with("POST") ? "authorization_code" : "\r\n\r\n")) {
                    socket->write(QByteArray::fromStdString(answer(request)));
                    // The replies carry no length, so closing the connection marks their end; Qt
                    // sends what is still pending first.
                    socket->disconnectFromHost();
                }
            });
        });

        LaunchOptions options;
        options.setConfig({{"openId", {{"issuer", m_issuer}, {"clientId", "a&b"}, {"listenerPort", 0}}}});
        setLaunchOptions(options);
        setUrlOpener([this](const std::string& url) { return !(page = url).empty(); });
        FirebaseManager::getFirebaseManager().signInWithGoogle();
        settle();
    }

    void redirect(const std::string& query) {
        const auto port = std::to_string(FirebaseManager::getFirebaseManager().listenerPort());
        const Http browser = Http::get("http://127.0.0.1:" + port + "/code?" + query);
        settle();
    }

    // Takes everything from "state=" to the end of the address, and throws if the page has no
    // state.
    std::string state() const { return page.substr(page.find("state=")); }

    std::string page;
    LogCapture log;

private:
    static void settle() {
        // One reply can lead to the next request, so network and frames take turns for several
        // rounds. A failed assertion leaves this function, not the test.
        for (int round = 0; round < 6; ++round) {
            ASSERT_TRUE(NetworkActivity::settle({}, std::chrono::minutes(1)));
            Scheduler::stepFrames(1);
        }
    }

    // Each step asks for what the one before handed out: the token needs the good code, the user
    // needs the bearer token. Everything else gets a 400 whose body holds the secret that the log
    // is searched for.
    std::string answer(const std::string& request) const {
        const std::string ok = "HTTP/1.1 200 OK\r\n\r\n";
        if (request.starts_with("GET /.well-known/openid-configuration"))
            return ok + Json{{"authorization_endpoint", m_issuer + "/auth"},
                             {"token_endpoint", m_issuer + "/token"},
                             {"userinfo_endpoint", m_issuer + "/me"}}
                            .dump();
        if (request.starts_with("POST /token") && strings::contains(request, "code=good%2Fcode&"))
            return ok + R"({"access_token": "s3cret"})";
        if (request.starts_with("GET /me") && strings::contains(request, "Authorization: Bearer s3cret"))
            return ok + R"({"sub": "42"})";
        return "HTTP/1.1 400 Bad Request\r\n\r\ns3cret";
    }

    std::unique_ptr<QTcpServer> m_server;
    std::string m_issuer;
};

TEST_F(BrowserSignIn, LogsInOnlyForTheRedirectOfItsOwnPage) {
    EXPECT_THAT(page,
                HasSubstr("/auth?client_id=a%26b&response_type=code&redirect_uri=com.quorvel.tindral%3A%2Fcode%3F&"));
    // The code is good both times, but the state is absent first and wrong after, and neither may
    // lead to a login.
    redirect("code=good%2Fcode");
    redirect("code=good%2Fcode&state=1");
    EXPECT_EQ(dialled(), "");

    redirect("code=good%2Fcode&" + state());
    EXPECT_EQ(login.m_cGoogleUserID, "42");
    EXPECT_THAT(dialled(), HasSubstr("platformID=6"));
}

TEST_F(BrowserSignIn, ARefusedCodeIsLoggedWithoutTheReply) {
    // The state is right here, so the code does reach the token endpoint and is refused there.
    redirect("code=stale&" + state());
    EXPECT_EQ(dialled(), "");
    EXPECT_THAT(log.lines, testing::Contains("HTTP status 400"));
    EXPECT_THAT(log.lines, testing::Each(testing::Not(HasSubstr("s3cret"))));
}

} // namespace

} // namespace quorvel
