/*
 * Reads a file into memory up to a limit and turns each outcome, including system errors, into a
 * `Kind` instead of an exception. The path is examined first, then opened, and the open descriptor
 * is checked again before its bytes are read. JSON text has its nesting measured before it reaches
 * the parser.
 */
#include "platform/StoredFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tindral {
namespace {

// The modes passed in come from `stat` and `fstat`, which follow links, so a link needs no case
// here.
std::string_view kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "something else";
}

std::string notRegular(mode_t mode) {
    return fmt::format("it is {}, not a regular file", kindOf(mode));
}

StoredFile refused(std::string problem) {
    return {StoredFile::Kind::Refused, {}, std::move(problem)};
}

/// Counts the brackets outside strings; the parser itself does not recurse, but a later dump of what it built does.
bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char letter = text[index];
        if (inString) {
            // Skips the escaped character, so that in "a\"[" the inner quote does not end the
            // string and the bracket is not counted.
            if (letter == '\\')
                ++index;
            else if (letter == '"')
                inString = false;
        } else if (letter == '"') {
            inString = true;
        } else if (letter == '[' || letter == '{') {
            // With a limit of 2, the third bracket of [[[ ends the scan.
            if (++depth > limit)
                return true;
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

StoredFile StoredFile::read(const std::filesystem::path& path) {
    // `lstat` looks at the link itself, which lets a missing entry be told from a link whose
    // target is missing.
    struct stat entry {};
    if (lstat(path.c_str(), &entry) != 0)
        return errno == ENOENT ? StoredFile{} : refused(std::strerror(errno));
    struct stat target {};
    // Other failures, such as a loop of links, fall through to `open`, which reports them.
    if (S_ISLNK(entry.st_mode) && stat(path.c_str(), &target) != 0 && errno == ENOENT)
        return {Kind::DanglingLink};

    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // The file may have vanished since the check above, which still counts as absent.
    if (descriptor < 0)
        return errno == ENOENT ? StoredFile{} : refused(std::strerror(errno));
    StoredFile file{Kind::Read};
    // Asks the descriptor, not the path, because the path may name something else by now.
    if (fstat(descriptor, &target) != 0) {
        file = refused(std::strerror(errno));
    } else if (!S_ISREG(target.st_mode)) {
        file = refused(notRegular(target.st_mode));
    } else {
        char buffer[16384];
        for (;;) {
            const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
            if (count > 0) {
                file.text.append(buffer, static_cast<std::size_t>(count));
                // Checked after each chunk, so the text exceeds the limit by at most one buffer of
                // 16384 bytes; a file of exactly the limit is accepted.
                if (file.text.size() > MaxStoredFileBytes) {
                    file = {Kind::Oversized};
                    break;
                }
            } else if (count == 0) {
                break;
            } else if (errno != EINTR) {
                // Replaces the whole result, so a partly read text is not returned. An interrupted
                // read is simply tried again.
                file = refused(std::strerror(errno));
                break;
            }
        }
    }
    close(descriptor);
    return file;
}

std::string irregularity(const std::filesystem::path& path) {
    struct stat target {};
    // Follows links, so a link to a regular file passes and a dangling one counts as not there.
    if (stat(path.c_str(), &target) != 0)
        return errno == ENOENT ? "" : std::strerror(errno);
    return S_ISREG(target.st_mode) ? "" : notRegular(target.st_mode);
}

nlohmann::json parseStoredJson(std::string_view text) {
    if (nestsDeeperThan(text, MaxStoredJsonDepth))
        return nlohmann::json(nlohmann::json::value_t::discarded);
    // With exceptions turned off, malformed text yields a discarded value, the same result as
    // nesting too deep.
    return nlohmann::json::parse(text, nullptr, false);
}

} // namespace tindral
