/*
 * Checks how preferences and secrets come through restarts, damaged files, unreadable paths and
 * failed saves. The fixture keeps one temporary folder, and `restart` drops the instances, so that
 * what is read afterwards has to come from the disk. A typical test puts something at a file's
 * path, restarts, uses Preferences or Secrets, and then looks at the folder and the captured log.
 * Two outcomes are kept apart: damaged content is set aside under a .damaged name and replaced,
 * while a path that cannot be read is left alone and saves to it fail.
 */
#include "QtTest.h"
#include "files/JsonText.h"
#include "platform/AppPaths.h"
#include "platform/KeyValueFile.h"
#include "platform/Preferences.h"
#include "platform/Secrets.h"
#include "support/JsonTails.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>

#include <sys/stat.h>
#include <unistd.h>

namespace tindral {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// A guest token as the game makes one.
constexpr std::string_view GuestToken = "5f2b9c07e1d34a86b0c9e2f4a7d1836c5b0e9f21";

// Builds an object exactly `depth` levels deep: the braces are one level and depth - 1 arrays are
// the rest, so 3 gives {"deep": [[]]}. `depth` must be at least 1, since a negative count would
// turn into a huge string length.
std::string nested(int depth) {
    return "{\"deep\": " + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

// Keeps the order of the lines, so a test can check both how many messages concern one file and
// which came first, whatever else was logged.
std::vector<std::string> linesWith(const std::vector<std::string>& lines, std::string_view part) {
    std::vector<std::string> found;
    std::ranges::copy_if(lines, std::back_inserter(found),
                         [&](const std::string& line) { return line.find(part) != std::string::npos; });
    return found;
}

class Storage : public QtTest {
protected:
    // The base class has built the QCoreApplication and `folder` exists by the time this body
    // runs, so the first restart can use both.
    Storage() { restart(); }

    // Acts as a new run of the game within one process. Instances may still write their files as
    // they are dropped; only after that is the folder set for the next ones.
    void restart() {
        resetInstances();
        AppPaths::useFolder(folder.path());
    }

    // TearDown drops the instances before this member is destroyed, so a last write still finds
    // the folder.
    TemporaryFolder folder;
};

TEST_F(Storage, PreferencesKeepTheirValuesAndKindsOverARestart) {
    Preferences::setInt("count", -7);
    Preferences::setFloat("volume", 0.1F);
    // The second write changes the kind of the key from int to float. After the restart getFloat
    // finds the value, while getInt falls back to its default of 5.
    Preferences::setInt("vibration", 1);
    Preferences::setFloat("vibration", 1);
    Preferences::setString("name", "Zoë \"8\"\n");
    // A lone 0xff byte is not valid UTF-8, which JSON text has to be. The other values must still
    // be saved beside it.
    Preferences::setString("not UTF-8", "\xff");
    Preferences::setString("gone", "x");
    Preferences::deleteKey("gone");
    restart();

    EXPECT_EQ(Preferences::getInt("count"), -7);
    EXPECT_EQ(Preferences::getFloat("volume"), 0.1F);
    EXPECT_EQ(Preferences::getFloat("vibration"), 1);
    EXPECT_EQ(Preferences::getInt("vibration", 5), 5);
    // A value of another kind counts as absent: the int -7 is not turned into text.
    EXPECT_EQ(Preferences::getString("count", "other"), "other");
    EXPECT_EQ(Preferences::getString("name"), "Zoë \"8\"\n");
    EXPECT_FALSE(Preferences::hasKey("gone"));
}

TEST_F(Storage, EachDamagedFileIsSetAside) {
    // Text that is cut off and valid JSON that is not an object are both damage. The setInt in
    // each round stores a fresh file, which the next round overwrites with its own damage.
    for (const char* damage : {"{\"cut\": ", "[1]"}) {
        folder.write("preferences.json", damage);
        restart();
        Preferences::setInt("fresh", 1);
    }
    restart();

    EXPECT_EQ(Preferences::getInt("fresh"), 1);
    EXPECT_EQ(folder.read("preferences.json.damaged"), "{\"cut\": ");
    // The second file gets the suffix -2, so the one set aside first is not lost.
    EXPECT_EQ(folder.read("preferences.json.damaged-2"), "[1]");
}

TEST_F(Storage, AFailedSaveIsReportedAndCanBeRepeated) {
    // Without the folder no file can be written. The value then lives in memory alone until the
    // folder is back and save is repeated.
    fs::remove(folder.path());
    Preferences::setInt("count", 3);
    EXPECT_FALSE(Preferences::save());
    EXPECT_FALSE(Secrets::set("token", "t"));

    fs::create_directory(folder.path());
    EXPECT_TRUE(Preferences::save());
    restart();
    EXPECT_EQ(Preferences::getInt("count"), 3);
}

TEST_F(Storage, WithoutASecretServiceSecretsGoToAnOwnerOnlyFile) {
    // The address names a socket that does not exist, so no secret service can be reached and the
    // file has to take over.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    Secrets::useSecretService();
    EXPECT_TRUE(Secrets::set("token", "s3cret"));
    Secrets::set("old", "x");
    Secrets::remove("old");
    restart();

    EXPECT_EQ(Secrets::get("token"), "s3cret");
    EXPECT_EQ(Secrets::get("old"), std::nullopt);
    EXPECT_FALSE(Preferences::hasKey("token"));
    // The comparison is exact: a single permission for the group or for others would fail it.
    EXPECT_EQ(fs::status(folder.path() / "secrets.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Storage, AFileNestedBeyondTheLimitIsDamagedAndNothingReadCanOverflowASave) {
    // Each row holds a file's text and whether it is kept. The limit itself passes and one level
    // more fails. The thousand brackets of the second row sit inside a string, where they are not
    // nesting, and the escaped quote after them must not be taken for the end of that string.
    const std::vector<std::pair<std::string, bool>> files{
        {nested(files::JsonDepthLimit), true},
        {R"({"deep": ")" + std::string(1000, '[') + R"(\""})", true},
        {nested(files::JsonDepthLimit + 1), false},
        {nested(100'000), false},
    };
    for (const auto& [text, kept] : files) {
        folder.write("preferences.json", text);
        restart();
        Preferences::setInt("fresh", 1);
        restart();
        EXPECT_EQ(Preferences::hasKey("deep"), kept) << text.size();
        EXPECT_EQ(Preferences::getInt("fresh"), 1) << text.size();
        // An empty text here means that nothing was set aside.
        EXPECT_EQ(folder.read("preferences.json.damaged"), kept ? "" : text) << text.size();
        // Removed so that the next row's file gets the plain .damaged name again and not one with
        // a number.
        fs::remove(folder.path() / "preferences.json.damaged");
    }
}

TEST_F(Storage, AFileTooLargeToBeTheGamesIsDamagedAndReadNoFurther) {
    // Sparse, so that reading it to its end would take far more memory than the machine has, but no disk.
    constexpr std::uintmax_t size = std::uintmax_t{1} << 36;
    for (const char* name : {"preferences.json", "secrets.json"}) {
        folder.write(name, "{");
        fs::resize_file(folder.path() / name, size);
    }
    LogCapture log;
    restart();
    Preferences::setInt("fresh", 1);
    // Damaged is not unreadable: the file is set aside, so unreadable() stays empty and a new
    // secret can be saved.
    EXPECT_EQ(Secrets::unreadable(), std::nullopt);
    EXPECT_TRUE(Secrets::set("guestToken", GuestToken));
    restart();

    EXPECT_EQ(Preferences::getInt("fresh"), 1);
    EXPECT_EQ(Secrets::get("guestToken"), GuestToken);
    // 2^36 bytes are 64 GiB, against a limit of 16 MiB. The full size under the new name shows
    // that the file was moved whole.
    for (const char* name : {"preferences.json", "secrets.json"})
        EXPECT_EQ(fs::file_size(folder.path() / (std::string(name) + ".damaged")), size) << name;
    EXPECT_THAT(linesWith(log.lines, "damaged"),
                ElementsAre(HasSubstr("preferences.json is damaged (it is larger than 16 MiB)"),
                            HasSubstr("secrets.json is damaged (it is larger than 16 MiB)")));
}

TEST_F(Storage, WhatCannotBeReadIsLeftAsItIsWithOneLineAndNotReplaced) {
    using Make = std::function<void(const fs::path&)>;
    // Each case puts something at the path that cannot be read, with the reason expected in the
    // log. Opening a FIFO without a writer can block, and /dev/zero has no end, so both have to be
    // recognised before they are read.
    std::vector<std::pair<Make, std::string>> cases{
        {[](const fs::path& path) { mkfifo(path.c_str(), 0600); }, "it is a FIFO, not a regular file"},
        {[](const fs::path& path) { fs::create_directory(path); }, "it is a folder, not a regular file"},
        {[](const fs::path& path) { fs::create_symlink("/dev/zero", path); }, "it is a device, not a regular file"},
        {[](const fs::path& path) { fs::create_symlink(path.filename(), path); }, "Too many levels of symbolic links"},
        // Past the forty links that the system follows, to a file that could be read.
        {[](const fs::path& path) {
             std::ofstream(path.string() + ".50") << R"({"guestToken": "mine"})";
             // Builds the chain from its far end: ".49" points to ".50", and so on down to the
             // path itself, which points to ".1". Reaching the real file takes 50 links.
             for (int link = 49; link >= 0; --link)
                 fs::create_symlink(path.filename().string() + "." + std::to_string(link + 1),
                                    link == 0 ? path : fs::path(path.string() + "." + std::to_string(link)));
         },
         "Too many levels of symbolic links"},
    };
    // Root reads any file, whatever its mode; the game's own table runs this case as another user.
    if (geteuid() != 0) {
        cases.emplace_back(
            [](const fs::path& path) {
                std::ofstream(path) << R"({"guestToken": "mine"})";
                // The temporary stream is closed at the end of the statement before, so the text
                // is in the file by the time its permissions go.
                fs::permissions(path, fs::perms::none);
            },
            "Permission denied");
    }
    for (const char* name : {"preferences.json", "secrets.json"}) {
        for (const auto& [make, reason] : cases) {
            const fs::path path = folder.path() / name;
            fs::remove_all(path);
            make(path);
            // symlink_status does not follow links, so a link replaced by a regular file would
            // show up as another kind.
            const auto kind = fs::symlink_status(path).type();
            LogCapture log;
            restart();

            // One file is bad at a time, so the expectations turn on its name: unreadable() speaks
            // for the secrets file, save() fails for the preferences alone and set() for the
            // secrets alone.
            EXPECT_EQ(Secrets::unreadable().has_value(), name == std::string_view("secrets.json")) << reason;
            Preferences::setInt("count", 1);
            Preferences::setInt("count", 2);
            EXPECT_EQ(Preferences::save(), name != std::string_view("preferences.json")) << reason;
            EXPECT_EQ(Secrets::set("guestToken", "new"), name != std::string_view("secrets.json")) << reason;
            // The preferences are written to three times above, yet the refusal is logged once.
            EXPECT_THAT(linesWith(log.lines, path.string()), ElementsAre(HasSubstr(reason + "; it is left as it is")))
                << reason;
            EXPECT_EQ(fs::symlink_status(path).type(), kind) << reason;
            fs::remove_all(path);
        }
    }
}

TEST_F(Storage, AFileReadAtEachUseThatCannotBeReadIsSaidOnceUntilItIsReadAgain) {
    const auto path = folder.path() / "kept.json";
    const auto readIt = [] {
        // Each read makes a new KeyValueFile, so the memory of what was already said has to
        // outlive the object.
        const KeyValueFile file("kept.json", KeyValueFile::Durability::Quick, KeyValueFile::Refusal::SaidOnce);
        // A save succeeds exactly when the file was not refused.
        EXPECT_EQ(file.save(), file.refusal().empty());
        return file.refusal();
    };
    LogCapture log;
    fs::create_directory(path);
    for (int read = 0; read < 3; ++read)
        EXPECT_EQ(readIt(), "it is a folder, not a regular file");
    fs::remove(path);
    mkfifo(path.c_str(), 0600);
    readIt();
    fs::remove(path);
    EXPECT_EQ(readIt(), "");
    fs::remove(path);
    fs::create_directory(path);
    readIt();
    readIt();
    fs::remove(path);

    // Seven reads give three lines. The first three share one reason and one line, and the FIFO is
    // a new reason. The read of the missing file succeeds and clears the memory, so the folder is
    // said afresh, once for the last two reads.
    EXPECT_THAT(linesWith(log.lines, path.string()),
                ElementsAre(HasSubstr("it is a folder, not a regular file; it is left as it is"),
                            HasSubstr("it is a FIFO, not a regular file; it is left as it is"),
                            HasSubstr("it is a folder, not a regular file; it is left as it is")));
}

TEST_F(Storage, ATokenFileThatHoldsNoTextOrLinksToNothingIsSaidAndKeptAside) {
    const auto path = folder.path() / "secrets.json";
    // The number under guestToken is dropped while `other` stays in use. The file is still partly
    // good, so a copy is set aside, not the file itself.
    const std::string odd = R"({"guestToken": 7, "other": "x"})";
    folder.write("secrets.json", odd);
    LogCapture log;
    restart();
    EXPECT_EQ(Secrets::get("guestToken"), std::nullopt);
    EXPECT_EQ(Secrets::get("other"), "x");
    EXPECT_TRUE(Secrets::set("guestToken", "new"));
    EXPECT_EQ(folder.read("secrets.json.damaged"), odd);

    // The link's target does not exist. The link itself is moved, as read_symlink shows below, and
    // it becomes damaged-2 because the first copy still holds the plain name.
    fs::remove(path);
    fs::create_symlink("elsewhere/secrets.json", path);
    restart();
    EXPECT_EQ(Secrets::get("guestToken"), std::nullopt);
    EXPECT_TRUE(Secrets::set("guestToken", "newer"));
    EXPECT_EQ(fs::read_symlink(folder.path() / "secrets.json.damaged-2"), "elsewhere/secrets.json");
    EXPECT_THAT(linesWith(log.lines, "damaged"),
                ElementsAre(HasSubstr("(guestToken is no text); a copy was set aside as"),
                            HasSubstr("(it is a link to nothing); it was set aside as")));
}

TEST_F(Storage, EachFilesFailedSaveIsSaidOnceUntilOneSucceeds) {
    LogCapture log;
    fs::remove(folder.path());
    // Five failed rounds give one line for each of the two files.
    for (int count = 0; count < 5; ++count) {
        Preferences::setInt("count", count);
        Secrets::set("token", std::to_string(count));
    }
    fs::create_directory(folder.path());
    // This success lets the next failure of the preferences be said again, which makes the third
    // line. The secrets are not set again and add none.
    EXPECT_TRUE(Preferences::save());
    fs::remove_all(folder.path());
    Preferences::setInt("count", 6);

    const auto preferences = (folder.path() / "preferences.json").string();
    const auto secrets = (folder.path() / "secrets.json").string();
    EXPECT_THAT(linesWith(log.lines, "Cannot save"),
                ElementsAre("Cannot save " + preferences + ": No such file or directory",
                            "Cannot save " + secrets + ": No such file or directory",
                            "Cannot save " + preferences + ": No such file or directory"));
    fs::create_directory(folder.path());
}

TEST_F(Storage, TheWholeFileIsReadAndWhatFollowsItsTextIsDamage) {
    for (const char* name : {"preferences.json", "secrets.json"}) {
        for (const JsonTail& row : jsonTails()) {
            SCOPED_TRACE(std::string(name) + ", " + row.name);
            // In a format string {{ and }} stand for single braces. The tail is added after
            // formatting, so braces in it are not taken for fields.
            const std::string text = fmt::format(R"({{"guestToken": "{}"}})", GuestToken) + row.tail;
            // The last run's secrets would write their file again as they go.
            resetInstances();
            folder.write(name, text);
            LogCapture log;
            restart();

            const bool kept = name == std::string_view("preferences.json") ? Preferences::hasKey("guestToken")
                                                                           : Secrets::get("guestToken").has_value();
            EXPECT_EQ(kept, row.taken);
            EXPECT_EQ(folder.read(std::string(name) + ".damaged"), row.taken ? "" : text);
            EXPECT_EQ(linesWith(log.lines, "damaged").size(), row.taken ? 0 : 1) << testing::PrintToString(log.lines);
            fs::remove(folder.path() / (std::string(name) + ".damaged"));
        }
    }
}

TEST_F(Storage, AGuestTokenOfAnotherFormIsKeptAsideAndNeverSent) {
    struct Row {
        std::string name;
        /// As the file holds it, inside its string.
        std::string token;
    };
    const std::string token(GuestToken);
    const std::vector<Row> table{
        {"a space before it", " " + token},
        {"a space after it", token + " "},
        {"a line break before it", "\\n" + token},
        {"a line break after it", token + "\\n"},
        {"a NUL before it", "\\u0000" + token},
        {"a NUL after it", token + "\\u0000"},
        {"capitals", "5F2B9C07E1D34A86B0C9E2F4A7D1836C5B0E9F21"},
        {"a digit short", token.substr(1)},
        {"a word", "older"},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        // accessToken holds the same odd text, yet the expected line names guestToken alone: the
        // form is asked of that key. The spaces around x show that other values are kept as they
        // are.
        const std::string text =
            fmt::format(R"({{"guestToken": "{}", "accessToken": "{}", "other": " x "}})", row.token, row.token);
        resetInstances();
        fs::permissions(folder.write("secrets.json", text), fs::perms::owner_read | fs::perms::owner_write);
        LogCapture log;
        restart();

        EXPECT_EQ(Secrets::get("guestToken"), std::nullopt);
        EXPECT_EQ(Secrets::get("other"), " x ");
        EXPECT_EQ(folder.read("secrets.json.damaged"), text);
        EXPECT_THAT(linesWith(log.lines, "secrets.json"),
                    ElementsAre(HasSubstr("secrets.json is damaged (guestToken is not 40 digits of 0-9 and a-f, as the "
                                          "game makes it); a copy was set aside as")));
        fs::remove(folder.path() / "secrets.json.damaged");
    }
    // The counterpart to the table: a token of the right form under the same key is accepted.
    resetInstances();
    folder.write("secrets.json", fmt::format(R"({{"guestToken": "{}"}})", GuestToken));
    restart();
    EXPECT_EQ(Secrets::get("guestToken"), GuestToken);
}

TEST_F(Storage, ATokenFileLaidOutByHandIsTheSameTokensWithoutALine) {
    const std::string token(GuestToken);
    const std::vector<std::pair<std::string, std::string>> table{
        {"on one line", fmt::format(R"({{"guestToken":"{}","accessToken":"a1"}})", token)},
        {"with CRLF line ends",
         fmt::format("{{\r\n \"accessToken\": \"a1\",\r\n \"guestToken\": \"{}\"\r\n}}\r\n", token)},
        {"after a byte-order mark",
         fmt::format("\xEF\xBB\xBF{{\"guestToken\": \"{}\", \"accessToken\": \"a1\"}}", token)},
    };
    for (const auto& [name, text] : table) {
        SCOPED_TRACE(name);
        resetInstances();
        fs::permissions(folder.write("secrets.json", text), fs::perms::owner_read | fs::perms::owner_write);
        LogCapture log;
        restart();

        EXPECT_EQ(Secrets::get("guestToken"), GuestToken);
        EXPECT_EQ(Secrets::get("accessToken"), "a1");
        // Compares parsed values, since the layout of the file may differ while the tokens may
        // not.
        EXPECT_EQ(files::parseJson<nlohmann::json>(folder.read("secrets.json")),
                  nlohmann::json({{"guestToken", token}, {"accessToken", "a1"}}));
        EXPECT_THAT(linesWith(log.lines, "secrets.json"), ElementsAre());
    }
    // A change while the game runs is still said, and the tokens are written again.
    LogCapture log;
    // The file is emptied behind the running game, whose instances still hold the last row's
    // tokens. The next get answers from memory, logs the change and writes the file again.
    folder.write("secrets.json", "");
    EXPECT_EQ(Secrets::get("guestToken"), GuestToken);
    EXPECT_THAT(linesWith(log.lines, "secrets.json"), ElementsAre(HasSubstr("was changed while the game ran")));
    EXPECT_THAT(folder.read("secrets.json"), HasSubstr(token));
}

} // namespace
} // namespace tindral
