/*
 * Runs one HTTP request as an awaitable. The constructor either takes an answer from the chosen
 * responder at once or starts a Qt request, then sets up a wait that ends on a response, at the
 * deadline or when the exchange is gone. The exchange owns the reply, and its finished handler
 * stores the response that await_resume hands out.
 */
#include "platform/Http.h"

#include "base/Clock.h"
#include "base/Instances.h"
#include "base/Strings.h"
#include "platform/NetworkActivity.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <fmt/format.h>

namespace tindral {
namespace {

constexpr int FirstErrorStatus = 400;

struct ChosenResponder {
    Http::Responder respond;
};

struct Network : QNetworkAccessManager {};

// Names and values are escaped one by one, so an & or = inside them cannot be taken for a
// separator.
QByteArray encoded(const HttpForm& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body += (body.empty() ? "" : "&") + strings::percentEncode(name) + "=" + strings::percentEncode(value);
    return QByteArray::fromStdString(body);
}

QNetworkReply* send(const HttpRequest& request) {
    QNetworkRequest message(QUrl(QString::fromStdString(request.url)));
    // Requests are rare, and a connection kept for the next one would by then be stale.
    message.setRawHeader("Connection", "close");
    if (!request.accessToken.empty()) {
        // simplified() trims the ends and folds inner whitespace into single spaces, so a line
        // break at the end of a token does not reach the header.
        message.setRawHeader("Authorization", QByteArray::fromStdString("Bearer " + request.accessToken).simplified());
        // A redirect would carry the token along.
        message.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    }
    if (!request.form)
        return instanceOf<Network>().get(message);
    message.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    return instanceOf<Network>().post(message, encoded(*request.form));
}

HttpResponse responseOf(QNetworkReply& reply) {
    HttpResponse response;
    response.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The body is kept for error statuses too, so a caller can read the server's explanation.
    if (reply.isReadable())
        response.body = reply.readAll().toStdString();
    // Qt's text for an error status quotes the whole address, whose query must stay out of logs.
    if (response.status >= FirstErrorStatus)
        response.error = fmt::format("HTTP status {}", response.status);
    else if (reply.error() != QNetworkReply::NoError)
        response.error = reply.errorString().toStdString();
    return response;
}

} // namespace

struct Http::Exchange : QObject {
    std::optional<HttpResponse> response;
    // Becomes null if the reply is deleted elsewhere, such as along with its network manager, so
    // the destructor does not delete it twice.
    QPointer<QNetworkReply> reply;
    NetworkActivity::Token inFlight;

    ~Exchange() override {
        // Deleting a running reply aborts it, and the finished signal must not reach an exchange
        // that is being destroyed.
        if (reply)
            reply->disconnect(this);
        delete reply;
    }

    void start(const HttpRequest& request) {
        inFlight = NetworkActivity::begin();
        reply = send(request);
        connect(reply, &QNetworkReply::finished, this, [this] {
            response = responseOf(*reply);
            inFlight.reset();
        });
    }
};

Http::Http(const HttpRequest& request, int timeoutMs) : m_exchange(std::make_shared<Exchange>()) {
    if (const Responder& respond = instanceOf<ChosenResponder>().respond)
        m_exchange->response = respond(request);
    else
        m_exchange->start(request);

    const double deadline = Clock::realtime() + timeoutMs / 1000.0;
    // The weak pointer keeps the wait from owning the exchange; otherwise dropping the Http would
    // not abort the request.
    m_wait = until([exchange = std::weak_ptr(m_exchange), deadline] {
        const auto running = exchange.lock();
        return !running || running->response || Clock::realtime() >= deadline;
    });
}

Http Http::get(std::string url, int timeoutMs) {
    return {{std::move(url), std::nullopt}, timeoutMs};
}

Http Http::getAuthorized(std::string url, std::string accessToken) {
    return {{std::move(url), std::nullopt, std::move(accessToken)}, DefaultTimeoutMs};
}

Http Http::postForm(std::string url, HttpForm form, int timeoutMs) {
    return {{std::move(url), std::move(form)}, timeoutMs};
}

void Http::setResponder(Responder responder) {
    instanceOf<ChosenResponder>().respond = std::move(responder);
}

HttpResponse Http::await_resume() const {
    // No response here means that the deadline passed: the status stays 0 and ok() is false. One
    // that arrived by then is returned even if the deadline has passed too.
    return m_exchange->response.value_or(HttpResponse{.error = "Request timed out"});
}

} // namespace tindral
