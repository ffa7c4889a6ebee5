/*
 * Checks against real files how a path is read whole, opened for reading in pieces, and written by
 * overwriting, replacing or appending. One table of cases says what to put at a path and what must
 * be found there, and two tests walk it: one through readFile, the other through FileReader. The
 * tests of KeptFile compare its return value, its failure text, the bytes left on disk and, in
 * several, the captured log lines. Every test works in its own temporary folder, and the full-disk
 * test also moves into a child process with a mount of its own.
 */
#include "files/KeptFile.h"

#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tindral::files {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Binding creates the socket's node in the file system, and the node stays after the descriptor is
// closed. ASSERT_EQ needs a function that returns void, and a failure there leaves this helper
// alone, not the test.
void makeSocket(const fs::path& path) {
    const int descriptor = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and the last byte of sun_path is left out of the copy, so the path
    // stays null-terminated; a longer path would be cut.
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(descriptor);
}

// One row of the table. Rows are filled by position, so the order of the fields matters; `text`
// comes last with a default so that refused rows can leave it out. The bound is in bytes.
struct ReadCase {
    std::string name;
    std::function<fs::path(const TemporaryFolder&)> make;
    std::size_t bound;
    Found found;
    std::string reason;
    std::string text = "";
};

// Nothing is created when the table is built: `make` runs later, with the folder of the test that
// walks it. Nearly all rows use the name "f", so two rows can't share a folder.
std::vector<ReadCase> readCases() {
    return {
        {"a file", [](auto& folder) { return folder.write("f", "{}\n"); }, 16, Found::Text, "", "{}\n"},
        {"an empty file", [](auto& folder) { return folder.write("f", ""); }, 16, Found::Text, ""},
        {"a file at the bound", [](auto& folder) { return folder.write("f", "1234"); }, 4, Found::Text, "", "1234"},
        {"a file past the bound", [](auto& folder) { return folder.write("f", "12345"); }, 4, Found::TooLarge,
         "it is larger than 4 bytes"},
        {"a sparse gibibyte",
         [](auto& folder) {
             // Growing the file by resizing sets its size to 1,073,741,824 bytes without writing
             // data. The bound of 16 << 20 bytes is worded in the reason as 16 MiB.
             const fs::path file = folder.write("f", "");
             fs::resize_file(file, 1ull << 30);
             return file;
         },
         16 << 20, Found::TooLarge, "it is larger than 16 MiB"},
        {"nothing", [](auto& folder) { return folder.path() / "f"; }, 16, Found::Absent, ""},
        {"a folder",
         [](auto& folder) {
             fs::create_directory(folder.path() / "f");
             return folder.path() / "f";
         },
         16, Found::NotRegular, "it is a folder, not a regular file"},
        {"a FIFO",
         [](auto& folder) {
             // Nobody writes to this FIFO, so a plain blocking open for reading would hang the
             // test instead of failing it.
             mkfifo((folder.path() / "f").c_str(), 0600);
             return folder.path() / "f";
         },
         16, Found::NotRegular, "it is a FIFO, not a regular file"},
        {"a device", [](auto&) { return fs::path("/dev/zero"); }, 16, Found::NotRegular,
         "it is a device, not a regular file"},
        {"a socket",
         [](auto& folder) {
             // Opening a socket's node by path fails with an error of its own, so the expected
             // reason can't be that error's text.
             makeSocket(folder.path() / "f");
             return folder.path() / "f";
         },
         16, Found::NotRegular, "it is a socket, not a regular file"},
        {"a link to a file",
         [](auto& folder) {
             fs::create_symlink(folder.write("target", "x"), folder.path() / "f");
             return folder.path() / "f";
         },
         16, Found::Text, "", "x"},
        {"a link to nothing",
         [](auto& folder) {
             // Following this link gives the same "no such file" error as a missing path, yet the
             // row expects Damaged where "nothing" expects Absent. The link itself has to be
             // noticed.
             fs::create_symlink(folder.path() / "gone", folder.path() / "f");
             return folder.path() / "f";
         },
         16, Found::Damaged, "it is a link to nothing"},
        {"a loop of links",
         [](auto& folder) {
             // The link points at itself, so resolving it ends in ELOOP. The reason here and in
             // the next row is the system's own error text, so rewording it in the reader breaks
             // both rows.
             fs::create_symlink(folder.path() / "f", folder.path() / "f");
             return folder.path() / "f";
         },
         16, Found::Unreadable, "Too many levels of symbolic links"},
        {"a file beneath a file", [](auto& folder) { return fs::path(folder.write("a", "")) / "f"; }, 16,
         Found::Unreadable, "Not a directory"},
        // Its size says 0 and its reading gives more, as a file that grows while it is read.
        {"a file that grows while it is read", [](auto&) { return fs::path("/proc/self/status"); }, 1 << 20,
         Found::Unreadable, "it changed while it was read"},
    };
}

TEST(KeptFile, ReadsEachKindOfFileAtOnceAndTellsWhatItFound) {
    for (const ReadCase& row : readCases()) {
        SCOPED_TRACE(row.name);
        // Made anew for each row, because a node left at "f" by the row before would make the next
        // creation fail or change its outcome.
        const TemporaryFolder folder;
        const fs::path file = row.make(folder);
        const FileText read = readFile(file, row.bound);
        EXPECT_EQ(read.found, row.found);
        EXPECT_EQ(read.reason, row.reason);
        // Compared for refused rows too: their expected text is empty, so a partial read must not
        // be handed out along with a refusal.
        EXPECT_EQ(read.text, row.text);
    }
}

TEST(KeptFile, OpensToReadInPiecesWhatItWouldReadWholeAndRefusesTheRest) {
    for (const ReadCase& row : readCases()) {
        SCOPED_TRACE(row.name);
        const TemporaryFolder folder;
        const FileReader reader = FileReader::open(row.make(folder), row.bound);
        // What grows as it is read is found only by reading it whole.
        const bool grows = row.found == Found::Unreadable && row.reason == "it changed while it was read";
        // The growing file reports a size of 0, which fits the bound, so opening it succeeds with
        // an empty reason although readFile refuses it.
        EXPECT_EQ(reader.found(), grows ? Found::Text : row.found);
        EXPECT_EQ(reader.reason(), grows ? "" : row.reason);
        EXPECT_EQ(reader.isOpen(), reader.found() == Found::Text);
        if (grows || !reader.isOpen())
            continue;
        // One byte longer than the expected text, so that reading too much shows in the count: for
        // "{}\n" the buffer holds 4 bytes and the read must return 3.
        std::string text(row.text.size() + 1, '?');
        EXPECT_EQ(reader.readAt(0, text), row.text.size());
        EXPECT_EQ(text.substr(0, row.text.size()), row.text);
    }
}

TEST(KeptFile, ReadsAPieceFromAnywhereAndNothingPastTheBoundEvenOfAFileThatGrew) {
    const TemporaryFolder folder;
    const fs::path path = folder.write("music.wav", "0123456789");
    // The bound lies 2 bytes past the present end of the file, which leaves room to see growth up
    // to the bound and the cut at it.
    const FileReader reader = FileReader::open(path, 12);
    ASSERT_TRUE(reader.isOpen());
    EXPECT_EQ(reader.size(), 10);
    std::string piece(4, '?');
    EXPECT_EQ(reader.readAt(3, piece), 4);
    EXPECT_EQ(piece, "3456");
    // Bytes 8 and 9 are all that remain, so a short count is returned, and just that many bytes of
    // the buffer are compared below.
    EXPECT_EQ(reader.readAt(8, piece), 2) << "the end of the file";
    EXPECT_EQ(piece.substr(0, 2), "89");
    EXPECT_EQ(reader.readAt(10, piece), 0);
    // An offset beyond the end is answered with 0, the same as one exactly at the end.
    EXPECT_EQ(reader.readAt(1000, piece), 0);

    // A second object with a wider bound grows the file to 16 bytes while the reader stays open.
    // From offset 8 the reader now gives 4 bytes, up to its own bound of 12, and from 12 it gives
    // none.
    KeptFile(path, {.bound = 64}).append("abcdef");
    EXPECT_EQ(reader.readAt(8, piece), 4) << "as far as the bound";
    EXPECT_EQ(piece, "89ab");
    EXPECT_EQ(reader.readAt(12, piece), 0);

    // Moved, it is still the file that was opened; and one that was refused reads nothing.
    FileReader moved = FileReader::open(path, 64);
    // Assigning over a reader that is already open exercises move assignment, and the next line
    // move construction; the descriptor has to survive both.
    moved = FileReader::open(path, 64);
    const FileReader taken(std::move(moved));
    EXPECT_EQ(taken.readAt(10, piece), 4);
    EXPECT_EQ(piece, "abcd");
    EXPECT_EQ(FileReader::open("/dev/zero", 64).readAt(0, piece), 0);
}

TEST(KeptFile, WritesOverAPartOfARegularFileOnlyAndWithinTheBound) {
    const TemporaryFolder folder;
    const LogCapture log;
    // The text is 15 bytes long, one below the bound, so both writes that follow stay inside the
    // file and leave its length alone.
    const KeptFile file(folder.write("heard.wav", "HEAD....samples"), {.bound = 16});
    EXPECT_TRUE(file.writeAt(0, "head"));
    EXPECT_TRUE(file.writeAt(4, "1234"));
    EXPECT_EQ(folder.read("heard.wav"), "head1234samples");
    // Offset 14 plus 3 bytes makes 17, over the bound of 16. The write is refused whole: the 2
    // bytes that would fit are not written either.
    EXPECT_FALSE(file.writeAt(14, "xyz"));
    EXPECT_EQ(file.failure(), "it would be larger than 16 bytes");
    EXPECT_EQ(folder.read("heard.wav"), "head1234samples");

    // Unlike replace and append, which create a missing file, writeAt needs one that is already
    // there.
    const KeptFile absent(folder.path() / "absent.wav", {.bound = 16});
    EXPECT_FALSE(absent.writeAt(0, "head"));
    EXPECT_EQ(absent.failure(), "No such file or directory");
    EXPECT_FALSE(fs::exists(absent.path())) << "it is never made";

    ASSERT_EQ(mkfifo((folder.path() / "fifo.wav").c_str(), 0600), 0);
    const KeptFile fifo(folder.path() / "fifo.wav", {.bound = 16});
    EXPECT_FALSE(fifo.writeAt(0, "head"));
    EXPECT_EQ(fifo.failure(), "it is a FIFO, not a regular file");
    EXPECT_FALSE(KeptFile("/dev/null", {.bound = 16}).writeAt(0, "x"));
    // One line each for heard.wav, absent.wav, fifo.wav and /dev/null; the two successful writes
    // add none.
    EXPECT_EQ(log.lines.size(), 4) << "each failing file said once";
}

TEST(KeptFile, ReplacesThroughADraftThatNeverStays) {
    const TemporaryFolder folder;
    const fs::path path = folder.write("prefs.json", "old");
    const KeptFile secret(path, {.bound = 64, .synced = true, .ownerOnly = true});
    EXPECT_TRUE(secret.replace("new"));
    EXPECT_EQ(folder.read("prefs.json"), "new");
    // The mask drops the special bits, and the comparison is exact: read and write for the owner,
    // nothing for the group or others.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(secret.draft()));
    // The suffix is added after the whole file name, extension included, and the draft stands in
    // the same folder as the file.
    EXPECT_EQ(secret.draft(), folder.path() / "prefs.json.new");

    const KeptFile open(folder.path() / "open.json", {.bound = 64});
    // An empty text is a valid save, not a refusal. Without ownerOnly the new file can be read by
    // others.
    EXPECT_TRUE(open.replace(""));
    EXPECT_EQ(fs::status(open.path()).permissions() & fs::perms::others_read, fs::perms::others_read);
}

TEST(KeptFile, ADraftThatAKillLeftGoesAtTheFirstUseAndAnythingElseThereIsSaidOnce) {
    const TemporaryFolder folder;
    const fs::path killed = folder.write("killed.json", "kept");
    // Stands for a save that was cut off midway: "half" must not be taken for the content, and the
    // first read is enough to clear it away.
    folder.write("killed.json.new", "half");
    const fs::path blocked = folder.write("blocked.json", "kept");
    // A folder, unlike a leftover file, must not be deleted to make room for the draft, so it
    // blocks saving but not reading.
    fs::create_directory(folder.path() / "blocked.json.new");

    const LogCapture log;
    const KeptFile first(killed, {.bound = 64});
    EXPECT_EQ(first.read().text, "kept");
    EXPECT_FALSE(fs::exists(first.draft()));
    EXPECT_THAT(log.lines, ElementsAre());

    const KeptFile second(blocked, {.bound = 64});
    EXPECT_EQ(second.read().text, "kept");
    const std::string said = fmt::format("Cannot save {}: a folder stands at the name of its draft, {}.new",
                                         blocked.string(), blocked.string());
    EXPECT_THAT(log.lines, ElementsAre(said));
    // Each save fails, and none says so again, whichever object makes it.
    EXPECT_FALSE(second.replace("new"));
    // A new object for the same path stays silent too, so what was already said can't be
    // remembered in the object alone.
    EXPECT_FALSE(KeptFile(blocked, {.bound = 64}).replace("new"));
    EXPECT_THAT(log.lines, ElementsAre(said));
    EXPECT_EQ(folder.read("blocked.json"), "kept");
    EXPECT_TRUE(fs::is_directory(second.draft()));
    EXPECT_THAT(second.failure(), HasSubstr("stands at the name of its draft"));

    // Once the folder goes, the next save succeeds and says so.
    fs::remove(second.draft());
    EXPECT_TRUE(second.replace("new"));
    EXPECT_EQ(log.lines.back(), blocked.string() + " is saved again");
    // A success clears the failure text, so an empty string means that the last save went through.
    EXPECT_EQ(second.failure(), "");
}

TEST(KeptFile, RefusesToSaveOrAppendPastTheBoundAndKeepsTheOldFile) {
    const TemporaryFolder folder;
    const LogCapture log;
    const KeptFile file(folder.write("f.json", "old"), {.bound = 4});
    EXPECT_FALSE(file.replace("12345"));
    // Fails for the same reason as the line above, and the log below must still hold a single
    // line.
    EXPECT_FALSE(file.replace("123456"));
    EXPECT_EQ(folder.read("f.json"), "old");
    EXPECT_THAT(log.lines,
                ElementsAre(fmt::format("Cannot save {}: it would be larger than 4 bytes", file.path().string())));
    // "old" and one more byte make exactly 4, which the bound allows; the next append would make 6
    // and must leave the file as it is.
    EXPECT_TRUE(file.append("1"));
    EXPECT_FALSE(file.append("23"));
    EXPECT_EQ(folder.read("f.json"), "old1");
    EXPECT_FALSE(fs::exists(file.draft()));
}

TEST(KeptFile, AppendsWithoutBlockingAndOnlyToARegularFile) {
    const TemporaryFolder folder;
    const KeptFile log(folder.path() / "log.txt", {.bound = 1 << 10});
    EXPECT_TRUE(log.append("one\n"));
    EXPECT_TRUE(log.append("two\n"));
    EXPECT_EQ(folder.read("log.txt"), "one\ntwo\n");

    // A FIFO put in its place, with no reader and then with one: neither waits, and nothing reaches the reader.
    fs::remove(log.path());
    ASSERT_EQ(mkfifo(log.path().c_str(), 0600), 0);
    // Opening a FIFO for writing waits for a reader unless it is opened non-blocking, so a
    // blocking append would hang here.
    EXPECT_FALSE(log.append("three\n"));
    EXPECT_EQ(log.failure(), "it is a FIFO, not a regular file");
    // O_NONBLOCK lets the reading end open at once although there is no writer.
    const int reader = open(log.path().c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_FALSE(log.append("four\n"));
    char byte = 0;
    // A result of 0 means end of file: the pipe is empty and no writer holds it open. A byte from
    // the append would give 1.
    EXPECT_EQ(read(reader, &byte, 1), 0);
    close(reader);
    // The device would accept the byte, so the failure has to come from checking the kind of file.
    EXPECT_FALSE(KeptFile("/dev/null", {.bound = 1 << 10}).append("x"));
}

/// Runs `body` in a child with a small tmpfs of its own on `folder`, filled to the last block; its exit code is the
/// number of checks that failed there, or 99 where no such disk can be had.
int onFullDisk(const fs::path& folder, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        // The child gets its own mount namespace, and marking the mounts private keeps the tmpfs
        // from spreading to the parent. This takes privileges that many environments withhold,
        // hence the separate exit code.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
            _exit(99);
        // Leaves without running the destructors and exit handlers copied from the parent, which
        // still needs its folder and its test state.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives 100, so a crash is mistaken neither for success nor for the
    // skip.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST(KeptFile, AFullDiskFailsTheSaveAndTheAppendAndLeavesTheOldFile) {
    const TemporaryFolder folder;
    // The body counts failures instead of using EXPECT macros, because a failure recorded in the
    // child's memory would not reach the parent.
    const int failed = onFullDisk(folder.path(), [&] {
        const KeptFile file(folder.path() / "f.json", {.bound = 1 << 20, .synced = true});
        // Saved before the disk is filled, so that there is an old file to lose.
        int failures = !file.replace("old");
        {
            const int filler = open((folder.path() / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
            const std::string block(4096, 'x');
            while (write(filler, block.data(), block.size()) > 0) {
            }
            // Single bytes use up what whole blocks could not, so that no space is left over in
            // the filler's last block.
            while (write(filler, block.data(), 1) > 0) {
            }
            close(filler);
        }
        failures += file.replace(std::string(8192, 'n'));
        failures += file.failure() != "No space left on device";
        // The block that holds "old" may still have free room, so the start of this append can fit
        // before the rest fails. The check of the text below requires that such a part be taken
        // back.
        failures += file.append(std::string(8192, 'a'));
        failures += fs::exists(file.draft());
        // Covers both failed attempts at once: neither the save nor the append may have changed
        // the content.
        failures += file.read().text != "old";
        return failures;
    });
    if (failed == 99)
        GTEST_SKIP() << "no tmpfs of its own can be mounted here";
    EXPECT_EQ(failed, 0);
}

} // namespace
} // namespace tindral::files
