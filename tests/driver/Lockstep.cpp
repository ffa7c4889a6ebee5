/*
 * Holds both ends of the talk between a leader and a client in another process. The client writes
 * a state and the time at which its next frame will end, then blocks until it reads a line; the
 * leader answers with a command or an empty line. Each line written is paired with one report
 * read, and both sides wait for ever if that order is broken.
 */
#include "driver/Lockstep.h"

#include "base/Clock.h"
#include "driver/Driver.h"

#include <iostream>
#include <unistd.h>

namespace drive {

using namespace tindral;

Follower::Follower(int number, const std::vector<std::string>& arguments) : m_number(number), m_process(arguments) {
    awaitReport();
}

void Follower::begin(std::string_view line) {
    m_process.writeLine(std::string(line));
    awaitReport();
}

void Follower::catchUp() {
    // A client at 60 frames a second runs about two frames for each one of a leader at 30.
    while (m_nextFrameEnd <= Clock::utcMillis()) {
        m_process.writeLine("");
        awaitReport();
    }
}

void Follower::finish() {
    if (!m_process.finish())
        throw Failure(fmt::format("client {} did not end well", m_number));
}

void Follower::awaitReport() {
    const auto line = m_process.readLine();
    if (!line)
        throw Failure(fmt::format("client {} has failed", m_number));
    Arguments report(*line);
    m_busy = report.word() == "busy";
    m_nextFrameEnd = std::llround(report.number());
}

bool follow(const Options& options) {
    // The reports keep standard output to themselves; what commands print goes with the log.
    const int channel = dup(STDOUT_FILENO);
    // The real output was duplicated first, so `channel` still leads to the leader.
    dup2(STDERR_FILENO, STDOUT_FILENO);

    Driver driver(options);
    // The leader's word is a command, or an empty line for one frame.
    const auto report = [&](const char* state) -> std::optional<std::string> {
        std::fflush(stdout);
        const long long frameEnd = Clock::utcMillis() + std::llround(driver.frameSeconds() * 1000);
        dprintf(channel, "%s %lld\n", state, frameEnd);
        std::string word;
        return std::getline(std::cin, word) ? std::optional(word) : std::nullopt;
    };
    bool busy = false;
    driver.beforeFrame = [&] {
        // Only a running command reports from here. When idle, the loop below has already reported
        // the frame. The answer's text is not used, but the end of input means that the leader is
        // gone.
        if (busy && !report("busy"))
            throw Failure("the leader has gone");
    };

    try {
        driver.start();
        while (const auto word = report("idle")) {
            busy = !word->empty();
            if (busy)
                driver.run(*word);
            else
                driver.step();
        }
        driver.finish();
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}client {} FAILED: {}\n", Sight().describe(), options.clientNumber, error.what());
        return false;
    }
}

} // namespace drive
