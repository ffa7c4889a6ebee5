// The game is full of singletons, so every further client of a journey is a process of its own. Only one process runs
// at a time: before each frame a follower reports when that frame will end, and waits for the leader's word.
#pragma once

#include "driver/Options.h"
#include "driver/qt/ChildProcess.h"

namespace drive {

/// The leader's hold on another client.
class Follower {
public:
    Follower(int number, const std::vector<std::string>& arguments);

    /// Has it begin a command, which goes on as frames pass.
    void begin(std::string_view line);
    bool isBusy() const { return m_busy; }
    /// Lets it run the frames that end no later than the leader's clock.
    void catchUp();
    /// Ends the client. Throws `Failure` if it met a fault.
    void finish();

private:
    void awaitReport();

    int m_number;
    ChildProcess m_process;
    std::int64_t m_nextFrameEnd = 0;
    bool m_busy = false;
};

/// The life of a follower's process, until its leader is done. False, having said why, when it failed.
bool follow(const Options& options);

} // namespace drive
