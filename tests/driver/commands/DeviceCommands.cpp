/*
 * Plays what happens around the game: the window's size, focus and drawing, pause, language,
 * network, frame rate, a restart and further clients. Commands that change the window, the
 * language, focus or pause step the driver once afterwards, so that the next command finds a game
 * that has run a frame with the change. Network and frame rate are set without a step. The on/off
 * commands share readSwitch, which fails on any other word.
 */
#include "driver/Command.h"
#include "driver/qt/Window.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "platform/Reachability.h"

#include <fstream>

namespace drive {

using namespace tindral;

namespace {

bool readSwitch(Arguments& arguments) {
    const std::string word = arguments.word();
    if (word != "on" && word != "off")
        throw Failure(fmt::format("'{}' is neither on nor off", word));
    return word == "on";
}

/// The process's threads by name, each with their number and the processor time that they have taken together.
std::string threadsByName() {
    // Threads of the same name share an entry, and the map puts the names in alphabetical order.
    std::map<std::string, std::pair<int, double>> threads;
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    std::error_code error;
    // With the error code a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        // A thread can end while the list is read, and its line then stays empty. Without a
        // bracket, rfind gives npos, and adding 2 wraps round to 1; the min below keeps that
        // within the empty line, so substr does not throw.
        std::string stat;
        std::getline(std::ifstream(task.path() / "stat"), stat);
        // Past the name in brackets the fields are numbers; the 14th and 15th of the line are user and system time.
        std::istringstream fields(stat.substr(std::min(stat.rfind(')') + 2, stat.size())));
        std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
        // The first value here is the line's third field, so the 14th and 15th are at 11 and 12.
        // At 100 ticks a second, 250 and 50 ticks make 3 s. A line that is too short counts as 0
        // s, though its thread is still counted.
        const double seconds = values.size() > 12 ? (std::stod(values[11]) + std::stod(values[12])) / ticks : 0;
        auto& [count, total] = threads[name];
        ++count;
        total += seconds;
    }
    std::string text;
    for (const auto& [name, figures] : threads)
        text += fmt::format("{}{} x{} {:.1f} s", text.empty() ? "" : ", ", name, figures.first, figures.second);
    return text;
}

} // namespace

DRIVER_COMMAND(Draw, "draw on|off",
               "show the window, which Qt Quick then draws between frames as in the game; off tells how it drew, and "
               "fails if it drew nothing or not with OpenGL") {
    const bool on = readSwitch(arguments);
    if (on) {
        window::drawShown(true);
        driver.step();
        return;
    }
    // Read before the drawing is switched off, so that the figures are those of the time while it
    // was on. They are printed before the check, so a failure has them in the output too.
    const window::Drawing drawn = window::drawing();
    window::drawShown(false);
    fmt::print("drawn: {} of {} frames, with {}{} by {} on {}; mipmap worker {}; threads: {}\n", drawn.framesSwapped,
               drawn.frames, drawn.api, drawn.throughRhi ? " through the RHI" : "", drawn.renderLoop, drawn.renderer,
               drawn.mipmapWorker ? "runs" : "does not run", threadsByName());
    if (drawn.framesSwapped == 0 || drawn.api != "OpenGL" || !drawn.throughRhi)
        throw Failure("the window was not drawn with OpenGL");
}

DRIVER_COMMAND(Resize, "resize WxH", "change the window's size") {
    const WindowSize size = WindowSize::parse(arguments.word());
    Screen::resize(size.width, size.height);
    driver.step();
}

DRIVER_COMMAND(Language, "language NAME", "switch the texts to German, French, ...") {
    driver.setLanguage(arguments.text());
    driver.step();
}

DRIVER_COMMAND(Focus, "focus on|off", "the window gains or loses the keyboard") {
    Application::reportFocus(readSwitch(arguments));
    driver.step();
}

DRIVER_COMMAND(Pause, "pause on|off", "the window is minimised or brought back") {
    Application::reportPause(readSwitch(arguments));
    driver.step();
}

DRIVER_COMMAND(Network, "network on|off", "what the device says of its network; sockets stay as they are") {
    // On passes an empty optional, which names no state, rather than claiming that the network is
    // reachable.
    overrideNetworkReachability(readSwitch(arguments) ? std::nullopt
                                                      : std::optional(NetworkReachability::NotReachable));
}

DRIVER_COMMAND(Fps, "fps N", "change the frame rate") {
    // A rate of 0 or below becomes 1, since the waits of other commands divide by the length of a
    // frame.
    driver.setFrameRate(std::max(arguments.count(), 1));
}

DRIVER_COMMAND(Restart, "restart", "quit, and start again on the same data folder") {
    driver.restart();
}

DRIVER_COMMAND(ExpectQuit, "expect-quit", "until the game asks to quit") {
    driver.waitUntil(Application::isQuitRequested, "the game to quit");
}

DRIVER_COMMAND(Server, "server COMMAND", "a command of the stand-in: cut, refuse 185, set gold 0, ...") {
    // The answer is only printed, and an empty one prints nothing; what it says does not make the
    // command fail.
    if (const std::string answer = driver.server(arguments.rest()); !answer.empty())
        fmt::print("{}\n", answer);
}

DRIVER_COMMAND(Client, "client [OPTION]...", "start another client; `@2 COMMAND` is for the second") {
    driver.addClient(arguments.remainingTexts());
}

DRIVER_COMMAND(Join, "join", "until every `@N COMMAND &` has ended") {
    driver.joinClients();
}

} // namespace drive
