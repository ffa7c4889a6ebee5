#pragma once

#include "base/Log.h"
#include "driver/Arguments.h"
#include "driver/Options.h"
#include "driver/Sight.h"

namespace standin {
class StandIn;
}
namespace tindral {
class TemporaryFolder;
}

namespace drive {

class Follower;

/// One client in a fresh world on the stepped clock, with its stand-in and any further clients. Only one can exist at a
/// time. Points are canvas units from the top left corner. What cannot be done throws `Failure`.
class Driver : public tindral::Tracked {
public:
    /// The game seconds after which waiting for a target gives up.
    static constexpr double patience = 20;

    explicit Driver(Options options);
    Driver(const Driver&) = delete;
    ~Driver();

    const Options& options() const { return m_options; }
    /// Launches the game, or sets up the page that the options name.
    void start();
    /// Quits, and starts again on the same data folder.
    void restart();
    /// Ends the run, and fails if any client has logged a fault.
    void finish();

    /// One line of a script.
    void run(std::string_view line);

    void step();
    void frames(int count);
    void seconds(double seconds);
    /// The failure says that it gave up waiting for `what`.
    void waitUntil(const std::function<bool()>& condition, std::string_view what, double limit = patience);
    double frameSeconds() const { return 1.0 / m_options.framesPerSecond; }
    void setFrameRate(int framesPerSecond) { m_options.framesPerSecond = framesPerSecond; }

    /// Waits until the target is at rest, enabled and not covered, and gives a point on it. "X,Y" is that point.
    tindral::Vec2 reach(std::string_view target);
    /// Each of these three takes one frame.
    void press(tindral::Vec2 point);
    void moveTo(tindral::Vec2 point);
    void release();
    /// Moves the pointer in a straight line.
    void glideTo(tindral::Vec2 point, double seconds);
    /// A tap at the spot of the last comes after a double click's time, as a player's next tap does.
    void tap(tindral::Vec2 point);
    /// Two taps at the spot, as a double click.
    void doubleTap(tindral::Vec2 point);
    tindral::Vec2 pointer() const { return m_pointer; }
    /// Where a point of the game's world is drawn.
    static tindral::Vec2 fromWorld(tindral::Vec2 world);

    /// Does nothing in a run without pictures.
    void screenshot(const std::filesystem::path& file) const;
    void setLanguage(const std::string& language);

    /// A command of the stand-in, and its answer.
    std::string server(std::string_view command);
    void addClient(const std::vector<std::string>& options);
    /// Steps until no other client is busy with a command.
    void joinClients();

    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

private:
    void openWorld();
    void tapAtOnce(tindral::Vec2 point);
    void closeWorld();
    void runOn(std::string_view client, std::string line);
    void noteLog(tindral::LogLevel level, const std::string& message);

    Options m_options;
    std::unique_ptr<tindral::TemporaryFolder> m_dataFolder;
    std::unique_ptr<standin::StandIn> m_standIn;
    std::vector<std::unique_ptr<Follower>> m_followers;
    tindral::Vec2 m_pointer;
    double m_lastTapTime = -1;
    tindral::Vec2 m_lastTapPoint;
    std::uint32_t m_launches = 0;
    int m_faults = 0;
};

} // namespace drive
