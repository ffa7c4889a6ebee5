// The servers that this run talks to. By default that is the local environment, in plain `ws` and `http`.
//
// The configuration file can choose another and change its address; `--server` overrides the host:
//
//     {"environment": "production",
//      "servers": {"production": {"host": "pool.example.org", "socketScheme": "wss", "httpScheme": "https"}}}
#pragma once

#include <optional>
#include <string>

namespace quorvel {

class ServerEnvironment {
public:
    static constexpr int nLOCAL = 1;
    static constexpr int nDEVELOPMENT = 2;
    static constexpr int nPRODUCTION = 3;

    /// One of the three, or 0 when the configuration names no such environment; the addresses are then absent.
    static int currentEnvironment();
    static bool isProductionEnvironment() { return currentEnvironment() == nPRODUCTION; }

    /// The host, with its port if it has one.
    static std::optional<std::string> getServerIP();
    /// The dispatcher's socket address, up to and including the "?".
    static std::optional<std::string> getServerURL();
    static std::optional<std::string> getMaintenanceURL();
};

struct BuildVersion {
    static constexpr int nBUILDVERSION = 4012;
};

} // namespace quorvel
