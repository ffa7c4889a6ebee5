/*
 * Opens the game's test scenes and checks the log file of the run. The file is read from disk
 * again at each look, so lines that the game writes while the driver steps are found by a later
 * look. Only the checks that count lines wait; those for the file's existence and for the access
 * token judge it once, as it stands.
 */
#include "base/Strings.h"
#include "driver/Command.h"
#include "game/devtools/MobileLogSender.h"
#include "game/devtools/TestSceneLauncher.h"
#include "game/shell/GameLifecycleManager.h"
#include "platform/AppPaths.h"

#include <fmt/ranges.h>

#include <filesystem>
#include <fstream>

namespace drive {

namespace {

/// The lines of this run's log file; none when there is no file.
std::vector<std::string> logFileLines() {
    // A missing folder, a missing file and an empty file all give an empty list, so a count of 0
    // is met by each; `exists` and `missing` tell them apart.
    std::vector<std::string> lines;
    const auto& folder = tindral::AppPaths::dataFolder();
    if (!folder)
        return lines;
    std::ifstream file(*folder / quorvel::MobileLogSender::fileName);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

DRIVER_COMMAND(DevScene, "dev-scene NAME", "open a developer's test scene, as its button on the panel does") {
    const std::string name = arguments.text();
    // There may be no launcher at the moment, which fails with the same message as a name that it
    // does not open.
    const auto launcher = quorvel::TestSceneLauncher::Instance();
    if (!launcher || !launcher->Open(name))
        throw Failure(fmt::format("no test scene '{}' can be opened", name));
    driver.step();
}

DRIVER_COMMAND(ExpectLogFile, "expect-log-file exists|missing|no-credentials|count N \"PATTERN\"|none \"PATTERN\"",
               "the log file of the run in the data folder, and how many of its lines match; no-credentials: no line "
               "holds the login's access token, plain or as sent in the address") {
    const auto& folder = tindral::AppPaths::dataFolder();
    const bool exists = folder && std::filesystem::exists(*folder / quorvel::MobileLogSender::fileName);
    if (arguments.take("exists")) {
        if (!exists)
            throw Failure("there is no log file");
        return;
    }
    if (arguments.take("missing")) {
        if (exists)
            throw Failure("there is a log file");
        return;
    }
    if (arguments.take("no-credentials")) {
        const std::string& token = quorvel::GameLifecycleManager::Instance().accessToken;
        // An empty token would be found in every line, since a search for an empty string succeeds
        // at position 0.
        if (token.empty())
            throw Failure("the run has no access token to look for");
        // Both spellings are needed, as a character that is escaped in an address makes the plain
        // token differ from the one sent.
        for (const std::string& line : logFileLines())
            for (const std::string& secret : {token, tindral::strings::percentEncode(token)})
                if (line.find(secret) != std::string::npos)
                    throw Failure("the log file holds the access token: " + line);
        return;
    }
    const bool none = arguments.take("none");
    // The comma drops the result of the first take, which is there to get past the word `count`;
    // `count 2` gives 2. The pattern is read after this because the arguments are used up from
    // left to right.
    const int wanted = none ? 0 : (arguments.take("count"), arguments.count());
    const std::string pattern = arguments.text();
    // Like `expect`, it gives what is still on its way five seconds.
    const int frames = static_cast<int>(5 / driver.frameSeconds());
    // Ends at the first look that finds exactly the wanted number, so `none` passes at once if no
    // line matches yet. Too many matches are waited on like too few, until the time is up.
    for (int frame = 0;; ++frame, driver.step()) {
        std::vector<std::string> found;
        // The driver logs each command it plays, this one too.
        for (const std::string& line : logFileLines())
            if (matchesPattern(line, pattern) && line.find("> expect-log-file") == std::string::npos)
                found.push_back(line);
        if (std::ssize(found) == wanted)
            return;
        if (frame == frames)
            throw Failure(fmt::format("{} lines of the log file match \"{}\", not {}{}", found.size(), pattern, wanted,
                                      found.empty() ? "" : ":\n" + fmt::format("{}", fmt::join(found, "\n"))));
    }
}

} // namespace drive
