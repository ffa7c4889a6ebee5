/*
 * Turns the command line into one of three runs: a script's journey, the gallery, or a further
 * client that follows. Options are read first, since they decide whether the process must replace
 * itself by one on a virtual display; that second process goes through the same steps from the
 * start. The environment is set before any of the three runs begins, and the result becomes the
 * exit code.
 */
#include "driver/Command.h"
#include "driver/Gallery.h"
#include "driver/Journey.h"
#include "driver/Lockstep.h"
#include "engine/app/Application.h"
#include "support/TemporaryFolder.h"

#include <unistd.h>

namespace drive {

using namespace tindral;

namespace {

constexpr int usageExitCode = 2;

void printHelp() {
    fmt::print("{}\nCommands:\n", Options::usage());
    for (const auto& [name, command] : Command::all())
        fmt::print("  {:36} {}\n", command.usage, command.summary);
}

/// Shaders need OpenGL, and so a display. The program starts again on one of its own, large and without a desktop.
void ensureDisplay(std::vector<std::string> arguments) {
    constexpr const char* marker = "TINDRAL_DRIVE_ON_XVFB";
    // The marker is inherited by the program started below, which returns here instead of starting
    // itself again without end.
    if (std::getenv(marker))
        return;
    setenv(marker, "1", 1);
    // The link is resolved now, because /proc/self would mean xvfb-run once that is the running
    // process.
    arguments.insert(arguments.begin(), {"xvfb-run", "--auto-servernum", "--server-args=-screen 0 2560x1600x24",
                                         std::filesystem::read_symlink("/proc/self/exe")});
    std::vector<char*> pointers;
    pointers.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    // Returns only if it failed; on success nothing after it runs. The pointers lead into
    // `arguments`, which must stay unchanged until then.
    execvp(pointers.front(), pointers.data());
    throw UsageError("pictures need xvfb-run; install it, or give --no-pictures");
}

void prepareEnvironment(const Options& options) {
    static const std::map<std::string, const char*> codes{
        {"German", "de"}, {"Spanish", "es"}, {"French", "fr"}, {"Italian", "it"}, {"Portuguese", "pt"}};
    setenv("LANGUAGE", codes.contains(options.language) ? codes.at(options.language) : "en", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("TZ", "UTC", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("QT_QPA_PLATFORM", options.pictures ? "xcb" : "offscreen", 1);
    setenv("QT_QUICK_BACKEND", options.pictures ? "rhi" : "software", 1);
    Log::setConsoleLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
    // Output into a pipe would otherwise be held back in blocks, and a parent that waits for a
    // line would not get it in time.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
}

bool run(const std::vector<std::string>& arguments) {
    Options options;
    options.read(arguments);
    if (options.help) {
        printHelp();
        return true;
    }

    std::optional<Journey> journey;
    if (!options.script.empty()) {
        journey.emplace(options.script);
        options.pictures = options.pictures && journey->mayTakePictures();
    } else if (!options.gallery && options.clientNumber == 1) {
        // A client with another number needs neither, as it ends up in `follow` below.
        throw UsageError("give a script or --gallery (try --help)");
    }
    if (options.pictures)
        ensureDisplay(arguments);
    if (journey) {
        journey->readHeader(options);
        // The command line has the last word.
        options.read(arguments);
    }

    prepareEnvironment(options);
    const TemporaryFolder runtimeFolder;
    setenv("XDG_RUNTIME_DIR", runtimeFolder.path().c_str(), 1);
    return journey ? journey->play(options) : options.gallery ? Page::runAll(options) : follow(options);
}

} // namespace

} // namespace drive

int main(int argc, char** argv) {
    // Stays so when the run returns false or throws; a usage error alone changes it to 2.
    int exitCode = EXIT_FAILURE;
    try {
        if (drive::run({argv + 1, argv + argc}))
            exitCode = EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tindral-drive: {}\n", error.what());
        if (dynamic_cast<const tindral::UsageError*>(&error))
            exitCode = drive::usageExitCode;
    }
    tindral::Application::shutDown();
    return exitCode;
}
