/*
 * Checks how command-line arguments become the options in force, and how each mistake is reported.
 * LaunchOptions::parse, setLaunchOptions and expectDisplay raise a UsageError, while
 * applyCommandLine takes a C-style argv and turns mistakes into an exit code. Config files and
 * data folders are made in temporary folders. The options in force and the environment variables
 * belong to the whole process, so a test that changes them can affect what runs after it.
 */
#include "platform/LaunchOptions.h"

#include "platform/AppPaths.h"
#include "support/JsonTails.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

namespace tindral {
namespace {

using Arguments = std::vector<std::string>;
using testing::HasSubstr;

TEST(LaunchOptions, ReadsEveryOption) {
    const TemporaryFolder folder;
    const auto config = folder.write("config.json", R"({"m_localizationOn": false})");
    // The IPv6 host keeps its brackets, which set its own colons apart from the one before the
    // port: "[::1]:9000" gives host "[::1]" and port 9000. The bare argument between the options
    // is the deep link.
    setLaunchOptions(LaunchOptions::parse(Arguments{"--server", "[::1]:9000", "tindral://join?tid=4", "--config",
                                                    config, "--data-dir", folder.path() / "new", "--fullscreen"}));

    EXPECT_EQ(launchOptions().server, (ServerAddress{"[::1]", 9000}));
    EXPECT_EQ(launchOptions().deepLink, "tindral://join?tid=4");
    // The scheme is matched whatever its case, and the link is kept as it was typed.
    EXPECT_EQ(LaunchOptions::parse(Arguments{"Tindral://play"}).deepLink, "Tindral://play");
    EXPECT_EQ(launchOptions().config().at("m_localizationOn"), false);
    EXPECT_TRUE(launchOptions().fullscreen);
    EXPECT_EQ(AppPaths::dataFolder(), folder.path() / "new");
}

TEST(LaunchOptions, NamesEachMistake) {
    const TemporaryFolder folder;
    // Neither may be waited on or read to its end.
    const std::string fifo = folder.path() / "fifo.json";
    mkfifo(fifo.c_str(), 0600);
    const std::string zero = folder.path() / "zero.json";
    std::filesystem::create_symlink("/dev/zero", zero);
    // Sparse: a file that holds no end of JSON and takes no room on the disk.
    const std::string huge = folder.write("huge.json", "{");
    // 2^34 bytes are 16 GiB, 1024 times the 16 MiB named in the expected message.
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 34);
    // Each row pairs arguments with a part of the expected message. Ports 0 and 65536 lie one step
    // outside the accepted range of 1 to 65535. An option followed by another option has no value,
    // so --data-dir does not swallow --fullscreen.
    const std::vector<std::pair<Arguments, std::string>> mistakes{
        {{"--fulscreen"}, "unknown option '--fulscreen'"},
        {{"--server"}, "--server needs a value"},
        {{"--data-dir", "--fullscreen"}, "--data-dir needs a value"},
        {{"--server", "host"}, "HOST:PORT"},
        {{"--server", ":80"}, "HOST:PORT"},
        {{"--server", "host:0"}, "HOST:PORT"},
        {{"--server", "host:65536"}, "HOST:PORT"},
        {{"--server", "ws://host:80"}, "HOST:PORT"},
        {{"--config", folder.path()}, "cannot read"},
        {{"--config", folder.write("cut.json", "{")}, "is not JSON that the game reads: not JSON"},
        {{"--config", folder.write("list.json", "[]")}, "JSON object"},
        {{"--data-dir", folder.write("file", "")}, "cannot keep files"},
        {{"tindral://play", "tindral://join"}, "only one deep link"},
        {{"garbage"}, "unknown argument 'garbage': a deep link begins with tindral://"},
        {{"http://x/"}, "unknown argument 'http://x/'"},
        {{"--config", fifo}, "cannot read the config file '" + fifo + "': it is a FIFO, not a regular file"},
        {{"--config", zero}, "it is a device, not a regular file"},
        {{"--config", folder.path() / "missing.json"}, "No such file or directory"},
        {{"--config", folder.write("deep.json", std::string(100'000, '[') + std::string(100'000, ']'))},
         "nests deeper than 64 levels"},
        {{"--config", huge}, "cannot read the config file '" + huge + "': it is larger than 16 MiB"},
    };
    // Parsing and applying share one lambda, so a row passes whichever of the two raises its
    // mistake.
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { setLaunchOptions(LaunchOptions::parse(mistake.first)); },
                    testing::ThrowsMessage<UsageError>(HasSubstr(mistake.second)));
}

TEST(LaunchOptions, TheWholeConfigFileIsReadAndWhatFollowsItsTextIsAMistake) {
    const TemporaryFolder folder;
    // The same object is followed by a different tail in each row, and `taken` says whether the
    // file still counts as JSON. A reader that stopped at the closing brace would wrongly accept
    // the other rows.
    for (const JsonTail& row : jsonTails()) {
        const Arguments arguments{"--config", folder.write("config.json", R"({"m_localizationOn": false})" + row.tail)};
        if (row.taken)
            EXPECT_EQ(LaunchOptions::parse(arguments).config().at("m_localizationOn"), false) << row.name;
        else
            EXPECT_THAT([&] { LaunchOptions::parse(arguments); },
                        testing::ThrowsMessage<UsageError>(HasSubstr("is not JSON that the game reads: not JSON: ")))
                << row.name;
    }
}

TEST(LaunchOptions, TheCommandLineEndsTheProgramOrChoosesTheStandardFolders) {
    // The vector has no null pointer at its end, so applyCommandLine has to go by the count alone.
    const auto run = [](std::vector<const char*> argv) { return applyCommandLine(int(argv.size()), argv.data()); };
    // A number is the exit code of a program that ends here: 0 after --version, 2 after a mistake.
    // An empty result, as in the run without options below, means that the game goes on.
    EXPECT_EQ(run({"tindral", "--version"}), 0);
    EXPECT_EQ(run({"tindral", "--wrong"}), 2);
    EXPECT_FALSE(AppPaths::dataFolder());

    const TemporaryFolder home;
    // Without --data-dir the folders come from these variables with "tindral" added. Pointing them
    // into a temporary folder keeps the run away from the user's own files.
    setenv("XDG_DATA_HOME", (home.path() / "data").c_str(), 1);
    setenv("XDG_STATE_HOME", (home.path() / "state").c_str(), 1);
    EXPECT_EQ(run({"tindral"}), std::nullopt);
    EXPECT_EQ(AppPaths::dataFolder(), home.path() / "data/tindral");
    EXPECT_EQ(AppPaths::stateFolder(), home.path() / "state/tindral");

    const std::vector<const char*> argv{"tindral"};
    // The third argument is a check that may refuse the start; its UsageError also ends in exit
    // code 2.
    const auto refuse = [] { throw UsageError("no such environment"); };
    EXPECT_EQ(applyCommandLine(int(argv.size()), argv.data(), refuse), 2);
}

// A display that is named but not there is refused as one that is not named: Qt would abort on either. The runtime
// folder holds a stand-in for the socket of a compositor called "wayland-0"; nothing answers at X display 9999.
TEST(LaunchOptions, AWindowWithoutADisplayIsAMistakeThatSaysWhatToDo) {
    enum Verdict { Opens, NoneNamed, NoneThere };
    // A null pointer stands for an unset variable, and an empty DISPLAY counts as unset. The
    // platform decides which variable matters: xcb ignores WAYLAND_DISPLAY and wayland ignores
    // DISPLAY. With no platform either display will do, so a dead ":9999" beside a live
    // "wayland-0" still opens.
    const struct {
        const char* platform;
        const char* display;
        const char* wayland;
        Verdict verdict;
    } cases[] = {
        {nullptr, nullptr, nullptr, NoneNamed},     {nullptr, "", nullptr, NoneNamed},
        {"xcb", nullptr, "wayland-0", NoneNamed},   {"wayland", ":0", nullptr, NoneNamed},
        {nullptr, ":9999", nullptr, NoneThere},     {"xcb", ":9999", "wayland-0", NoneThere},
        {nullptr, nullptr, "wayland-9", NoneThere}, {nullptr, nullptr, "wayland-0", Opens},
        {nullptr, ":9999", "wayland-0", Opens},     {"offscreen", nullptr, nullptr, Opens},
    };
    const auto put = [](const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    };
    const std::array<std::string, 4> names{"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"};
    // The values are copied because a pointer from getenv may not outlive a later setenv. An empty
    // optional marks a variable that was not set, so that it is unset again at the end instead of
    // left as empty text.
    std::array<std::optional<std::string>, 4> kept;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (const char* value = std::getenv(names.at(i).c_str()))
            kept.at(i) = value;

    const TemporaryFolder runtime;
    runtime.write("wayland-0", "");
    // A relative WAYLAND_DISPLAY is looked up in this folder, so "wayland-0" is found and
    // "wayland-9" is not.
    put("XDG_RUNTIME_DIR", runtime.path().c_str());
    for (const auto& [platform, display, wayland, verdict] : cases) {
        SCOPED_TRACE(testing::Message() << (platform ? platform : "-") << " " << (display ? display : "-") << " "
                                        << (wayland ? wayland : "-"));
        put("QT_QPA_PLATFORM", platform);
        put("DISPLAY", display);
        put("WAYLAND_DISPLAY", wayland);
        if (verdict == NoneNamed)
            EXPECT_THAT([] { static_cast<void>(expectDisplay()); },
                        testing::ThrowsMessage<UsageError>(HasSubstr("set DISPLAY, or run the game under xvfb-run")));
        else if (verdict == NoneThere)
            EXPECT_THAT([] { static_cast<void>(expectDisplay()); },
                        testing::ThrowsMessage<UsageError>(HasSubstr(
                            fmt::format("cannot open the display named by {} '{}'",
                                        display ? "DISPLAY" : "WAYLAND_DISPLAY", display ? display : wayland))));
        else
            EXPECT_NO_THROW(static_cast<void>(expectDisplay()));
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        put(names.at(i).c_str(), kept.at(i) ? kept.at(i)->c_str() : nullptr);
}

} // namespace
} // namespace tindral
