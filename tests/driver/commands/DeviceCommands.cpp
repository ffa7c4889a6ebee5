#include "driver/Command.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "platform/Reachability.h"

namespace drive {

using namespace tindral;

namespace {

bool readSwitch(Arguments& arguments) {
    const std::string word = arguments.word();
    if (word != "on" && word != "off")
        throw Failure(fmt::format("'{}' is neither on nor off", word));
    return word == "on";
}

} // namespace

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
    overrideNetworkReachability(readSwitch(arguments) ? std::nullopt
                                                      : std::optional(NetworkReachability::NotReachable));
}

DRIVER_COMMAND(Fps, "fps N", "change the frame rate") {
    driver.setFrameRate(std::max(arguments.count(), 1));
}

DRIVER_COMMAND(Restart, "restart", "quit, and start again on the same data folder") {
    driver.restart();
}

DRIVER_COMMAND(ExpectQuit, "expect-quit", "until the game asks to quit") {
    driver.waitUntil(Application::isQuitRequested, "the game to quit");
}

DRIVER_COMMAND(Server, "server COMMAND", "a command of the stand-in: cut, refuse 185, set gold 0, ...") {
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
