#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace tindral {

/// Lets a program that steps frames faster than real time wait for the network between them, so that every reply
/// arrives in the same frame on every run.
class NetworkActivity {
public:
    /// Runs Qt's events until no connect, send or HTTP request is in flight and each open socket has received all that
    /// its server has sent so far. False when `limit` passed first; what was stuck is not waited for again.
    /// `serve` runs after each round of events, for a server in this process that answers only when it is stepped.
    static bool settle(const std::function<void()>& serve = {},
                       std::chrono::milliseconds limit = std::chrono::seconds(5));

    /// Counts for as long as any copy of it lives.
    using Token = std::shared_ptr<const void>;
    /// For back ends: marks an operation as in flight.
    [[nodiscard]] static Token begin();
    /// For back ends: `probe` is called by `settle` to begin a round trip behind everything sent so far.
    [[nodiscard]] static Token addProbe(std::function<void()> probe);
    /// For back ends: something was sent, so its answer needs another round trip.
    static void noteSend();
};

} // namespace tindral
