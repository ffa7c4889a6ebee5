// The stand-in for the dispatcher, lounge and game server, as a program or a test hosts it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace standin {

class Host;

struct Options {
    /// Always on 127.0.0.1. Zero takes any free port.
    std::uint16_t port = 0;
    /// Where accounts are kept. When empty they last as long as the StandIn does.
    std::filesystem::path dataDir;
    /// When empty, `share/standin` beside the folder of the running program.
    std::filesystem::path contentDir;
    /// What a player gets at the first login: "new", "regular" or "veteran".
    std::string preset = "regular";
    /// Decides who breaks and what cases hold. Racks come from the simulation's own `seedRandom`.
    std::uint32_t seed = 1;
    /// The words of the `hostile` command, to start with the fault mode on; none for off.
    std::string hostile;
};

/// Lives on the thread of the host's QCoreApplication and reads all time from `Clock`. A request is answered as soon
/// as Qt's event loop delivers it.
class StandIn {
public:
    /// Starts listening. Throws std::runtime_error, worded for the user, on a busy port or unreadable files.
    explicit StandIn(const Options& options = {});
    ~StandIn();

    /// Stays the same over `stop`, `start` and `restart`.
    std::uint16_t port() const;

    /// Does what is due by the clock: heartbeats, time-outs, delayed replies. Never waits.
    void step();

    /// Whether a connection is being made, or a client has yet to read what it was sent.
    bool trafficInFlight() const;

    /// Runs `step`, then Qt's events until all that either side has written so far is read and answered. A host that
    /// calls this once a frame gets a network without latency, and so repeatable runs. False if a client stayed
    /// silent for two seconds of real time.
    bool settle();

    /// Runs one of the commands in README.md. Throws std::runtime_error, worded for the user, if it cannot.
    /// Returns the answer of `get`, and otherwise nothing.
    std::string command(std::string_view line);

private:
    std::unique_ptr<Host> m_host;
};

} // namespace standin
