#pragma once

#include "base/Task.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tindral {

using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    /// With a form the request is a POST, else a GET.
    std::optional<HttpForm> form;
};

struct HttpResponse {
    /// 0 when no reply came.
    int status = 0;
    std::string body;
    /// Why the request failed: a network error, a time-out or an error status. Empty on success.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// HTTP requests that are awaited on the frame loop and time out on the game's clock.
class Http {
public:
    static constexpr int DefaultTimeoutMs = 10'000;
    /// Answers in place of the network; a request that it gives no answer runs into its time-out.
    using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    static Task<HttpResponse> get(std::string url, int timeoutMs = DefaultTimeoutMs);
    static Task<HttpResponse> postForm(std::string url, HttpForm form, int timeoutMs = DefaultTimeoutMs);

    /// For tests; an empty one restores the network.
    static void setResponder(Responder responder);
};

} // namespace tindral
