// The one way that either program reads, replaces or appends to a file, so that no FIFO, device, folder, link to
// nothing or huge file in its place can hang it, take all its memory or be written over, and so that a save cut short
// by a kill or a full disk leaves the old file whole.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace tindral::files {

/// What reading a file found. The caller decides what each costs.
enum class Found {
    Text,
    Absent,
    /// There, but it could not be opened or read, or it changed while it was read.
    Unreadable,
    /// A folder, a FIFO, a device or a socket, which is never opened in a way that could block.
    NotRegular,
    /// Larger than the bound that the caller named; nothing of it is kept.
    TooLarge,
    /// A link to nothing, which is not taken for no file: a save after it would replace the link.
    Damaged,
};

struct FileText {
    Found found = Found::Absent;
    /// The whole file, when it was read.
    std::string text;
    /// For all but Text and Absent, in words: "Permission denied", "it is a FIFO, not a regular file", "it is larger
    /// than 16 MiB", "it is a link to nothing", "it changed while it was read".
    std::string reason;
};

/// Reads a regular file at once, and no more than `bound` bytes of it.
FileText readFile(const std::filesystem::path& file, std::size_t bound);

/// A regular file held open to be read a piece at a time, for one that is streamed rather than read whole, such as a
/// piece of music. It is opened and refused as `readFile` opens and refuses a file, and nothing past the bound is read.
class FileReader {
public:
    /// Opens `file`, which must be no larger than `bound` bytes.
    static FileReader open(const std::filesystem::path& file, std::size_t bound);

    FileReader(FileReader&& other) noexcept;
    FileReader& operator=(FileReader&& other) noexcept;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;
    ~FileReader();

    bool isOpen() const { return m_descriptor >= 0; }
    /// Text when it is open, else what `readFile` would have found, with its reason.
    Found found() const { return m_found; }
    const std::string& reason() const { return m_reason; }
    /// The size that it had when it was opened.
    std::size_t size() const { return m_size; }

    /// Fills `bytes` from `offset` on and gives how many it filled: fewer where the file or the bound ends or a read
    /// fails, and none when it is not open.
    std::size_t readAt(std::size_t offset, std::span<char> bytes) const;

private:
    FileReader(int descriptor, Found found, std::string reason, std::size_t size, std::size_t bound);

    int m_descriptor = -1;
    Found m_found = Found::Absent;
    std::string m_reason;
    std::size_t m_size = 0;
    std::size_t m_bound = 0;
};

/// Why `path` is no file to read or write, such as "it is a FIFO, not a regular file"; empty when it is a regular file
/// or is not there.
std::string irregularity(const std::filesystem::path& path);

/// Why no file can be made in `folder`, such as "Permission denied", found by making one there exclusively and removing
/// it; empty when one can. For a program that would rather refuse such a folder at its start than at every save.
std::string unwritable(const std::filesystem::path& folder);

/// "Cannot read FILE: REASON", as both programs say it.
std::string cannotRead(const std::filesystem::path& file, std::string_view reason);

/// How a file is kept.
struct Keeping {
    /// The largest file that is read or written; a save that would pass it fails.
    std::size_t bound;
    /// Whether a replace waits until the file, its rename and its folder are on the disk, for a file whose loss would
    /// cost more than its last change.
    bool synced = false;
    /// Whether a new file is readable by its owner alone, as one that holds a secret must be.
    bool ownerOnly = false;
};

/// One file that the program reads and saves. Replacing goes through one draft beside it, named FILE.new, made
/// exclusively, written whole and renamed over the file. Whether a save fails is kept for each file in the process,
/// however many of these name it: a failure is said once, as "Cannot save FILE: REASON", until a save of the file
/// succeeds again, which is said as "FILE is saved again".
class KeptFile {
public:
    KeptFile(std::filesystem::path file, Keeping keeping);

    const std::filesystem::path& path() const { return m_file; }
    std::filesystem::path draft() const;

    /// Reads the file as `readFile` does. The first use of a file in the process, a read or a save, also removes a
    /// draft that a killed save left, and says once what else (a folder, a FIFO, a link) stands at the draft's name.
    FileText read() const;

    /// Replaces the file with `text` in one step; false, with the file as it was and no draft left, when it cannot.
    bool replace(std::string_view text) const;

    /// Adds `text` to the end of the file, which is made when it is not there. It is opened for each call without
    /// blocking and refused unless it is a regular file; false, and the file as it was, when the text would take it
    /// past the bound.
    bool append(std::string_view text) const;

    /// Writes `text` over the file from `offset` on, for a part that is known only once the rest is written, such as a
    /// header that counts what follows it. Opened and refused as for `append`, but never made; false, and the file as
    /// it was, when it is not there or the text would take it past the bound.
    bool writeAt(std::size_t offset, std::string_view text) const;

    /// Why the last save of the file failed; empty when it has not failed since it last succeeded.
    std::string failure() const;

    /// Whether a refusal is still to be said, or the caller has said why in a line of its own.
    enum class Said { No, Already };

    /// Said once, until a save succeeds again, as a failure to save: for a save that the caller refuses itself, such
    /// as one of a file it could not read and leaves as it is.
    void refuseSave(std::string_view reason, Said said = Said::No) const;

private:
    void firstUse() const;
    bool settle(std::string_view failure, Said said = Said::No) const;
    /// Opens the file to write, without blocking, and gives its size; none, with the failure settled, unless it is a
    /// regular file.
    int openToWrite(int flags, std::size_t& size) const;

    std::filesystem::path m_file;
    Keeping m_keeping;
};

} // namespace tindral::files
