#include "standin/model/SavedFile.h"

#include "base/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace standin {

namespace {

/// Far deeper than any file of the data folder is written, and shallow enough that nothing that reads or writes what
/// was read can run out of stack.
constexpr int deepestNesting = 64;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Closes the file when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    int get() const { return m_descriptor; }
    bool isOpen() const { return m_descriptor >= 0; }
    /// Closes it now, for the error that a close can bring.
    std::error_code close() {
        const int descriptor = std::exchange(m_descriptor, -1);
        return ::close(descriptor) == 0 ? std::error_code() : lastError();
    }

private:
    int m_descriptor;
};

std::filesystem::path draftOf(const std::filesystem::path& file) {
    return file.string() + ".new";
}

/// On the disk when it returns no error, so that the rename after it cannot leave an empty file after a power cut.
std::error_code writeDraft(const std::filesystem::path& draft, std::string_view text) {
    // Whatever a kill left there, or was put there in its place, goes: the draft is always a new regular file.
    if (::unlink(draft.c_str()) != 0 && errno != ENOENT)
        return lastError();
    Descriptor descriptor(::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!descriptor.isOpen())
        return lastError();
    for (std::string_view rest = text; !rest.empty();) {
        const ssize_t written = ::write(descriptor.get(), rest.data(), rest.size());
        if (written >= 0)
            rest.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    if (::fsync(descriptor.get()) != 0)
        return lastError();
    return descriptor.close();
}

std::runtime_error cannotRead(const std::filesystem::path& file, std::string_view why) {
    return std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), why));
}

std::string_view kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "something else";
}

std::string readText(const std::filesystem::path& file, int descriptor) {
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count > 0)
            text.append(buffer, static_cast<std::size_t>(count));
        else if (count == 0)
            return text;
        else if (errno != EINTR)
            throw cannotRead(file, std::strerror(errno));
    }
}

/// As a JSON pointer writes a name.
std::string escaped(std::string_view name) {
    std::string escaped;
    for (const char letter : name)
        escaped += letter == '~' ? "~0" : letter == '/' ? "~1" : std::string(1, letter);
    return escaped;
}

/// Where the parser is, kept as it goes so that a refusal can name the entry.
class Path {
public:
    void enter(bool isArray) {
        next();
        m_steps.push_back({isArray, 0, {}});
    }
    void leave() { m_steps.pop_back(); }
    void next() {
        if (!m_steps.empty() && m_steps.back().isArray)
            m_steps.back().name = std::to_string(m_steps.back().count++);
    }
    void name(std::string key) { m_steps.back().name = std::move(key); }

    /// A JSON pointer to the value at the first `steps` levels, with "/..." for any after them.
    std::string pointer(std::size_t steps) const {
        std::string pointer;
        for (std::size_t step = 0; step < m_steps.size() && step < steps; ++step)
            pointer += "/" + escaped(m_steps[step].name);
        return m_steps.size() > steps ? pointer + "/..." : pointer;
    }

private:
    struct Step {
        bool isArray;
        std::size_t count;
        std::string name;
    };
    std::vector<Step> m_steps;
};

nlohmann::json parse(const std::filesystem::path& file, const std::string& text) {
    using Event = nlohmann::json::parse_event_t;
    Path path;
    const auto follow = [&](int depth, Event event, const nlohmann::json& parsed) {
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            if (depth >= deepestNesting)
                throw cannotRead(file, fmt::format("{} nests more than {} deep", path.pointer(3), deepestNesting));
            path.enter(event == Event::array_start);
            break;
        case Event::key:
            path.name(parsed.get<std::string>());
            break;
        case Event::value:
            path.next();
            break;
        case Event::object_end:
        case Event::array_end:
            path.leave();
            break;
        }
        return true;
    };
    try {
        return nlohmann::json::parse(text, follow);
    } catch (const nlohmann::json::exception& error) {
        throw cannotRead(file, reasonOf(error));
    }
}

} // namespace

void prepareDataFolder(const std::filesystem::path& folder) {
    const auto refuse = [&](const std::error_code& error) {
        return std::runtime_error(fmt::format("Cannot keep files in {}: {}", folder.string(), error.message()));
    };
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw refuse(error);
    const std::filesystem::path probe = draftOf(folder / "probe");
    error = writeDraft(probe, "The stand-in can keep files here.");
    if (::unlink(probe.c_str()) != 0 && !error)
        error = lastError();
    if (error)
        throw refuse(error);
}

std::optional<nlohmann::json> readSavedFile(const std::filesystem::path& file) {
    // Without blocking, so that a pipe is refused rather than waited on.
    Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!descriptor.isOpen()) {
        const int error = errno;
        struct stat link {};
        if (error == ENOENT && ::lstat(file.c_str(), &link) != 0)
            return std::nullopt;
        throw cannotRead(file, error == ENOENT ? "it is a link to nothing" : std::strerror(error));
    }
    struct stat status {};
    if (::fstat(descriptor.get(), &status) != 0)
        throw cannotRead(file, std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        throw cannotRead(file, fmt::format("it is {}, not a regular file", kindOf(status.st_mode)));
    return parse(file, readText(file, descriptor.get()));
}

std::error_code replaceFile(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path draft = draftOf(file);
    std::error_code error = writeDraft(draft, text);
    if (!error && ::rename(draft.c_str(), file.c_str()) != 0)
        error = lastError();
    if (error) {
        ::unlink(draft.c_str());
        return error;
    }
    // And the rename itself on the disk.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.isOpen() || ::fsync(directory.get()) != 0)
        return lastError();
    return {};
}

std::string_view reasonOf(const nlohmann::json::exception& error) {
    std::string_view what = error.what();
    if (const auto end = what.find("] "); what.starts_with("[json.exception.") && end != std::string_view::npos)
        what.remove_prefix(end + 2);
    return what;
}

bool SavedFile::replace(std::string_view text) {
    const std::error_code error = replaceFile(m_file, text);
    if (!error) {
        if (std::exchange(m_failing, false))
            tindral::Log::info(fmt::format("{} is saved again", m_file.string()));
        return true;
    }
    if (!std::exchange(m_failing, true))
        tindral::Log::error(fmt::format("Cannot write {}: {}", m_file.string(), error.message()));
    return false;
}

} // namespace standin
