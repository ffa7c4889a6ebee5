#pragma once

#include "base/Task.h"

#include <optional>
#include <string>

namespace tindral {

using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    /// With a form the request is a POST, else a GET.
    std::optional<HttpForm> form;
    /// Sent as a bearer token unless empty.
    std::string accessToken{};
};

struct HttpResponse {
    /// 0 when no reply came.
    int status = 0;
    std::string body;
    /// Why the request failed: a network error, a time-out or an error status. Empty on success.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// A request in flight, which ends in a later frame or times out on the game's clock. Dropping it aborts the request.
///
///     const HttpResponse response = co_await Http::get(url);
class [[nodiscard]] Http {
public:
    static constexpr int DefaultTimeoutMs = 10'000;
    /// Answers in place of the network; a request that it gives no answer runs into its time-out.
    using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    static Http get(std::string url, int timeoutMs = DefaultTimeoutMs);
    static Http getAuthorized(std::string url, std::string accessToken);
    /// Build the form before the `co_await`: g++ 12 cannot compile a braced list inside one.
    static Http postForm(std::string url, HttpForm form, int timeoutMs = DefaultTimeoutMs);

    /// For tests; an empty one restores the network.
    static void setResponder(Responder responder);

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        m_wait.await_suspend(waiter);
    }
    HttpResponse await_resume() const;

private:
    struct Exchange;

    Http(const HttpRequest& request, int timeoutMs);

    std::shared_ptr<Exchange> m_exchange;
    Wait m_wait;
};

} // namespace tindral
