#pragma once

#include "base/Log.h"

#include <fmt/core.h>

#include <string_view>
#include <type_traits>

namespace quorvel {

/// The diagnostic log of models and views: each line names the place that wrote it. `m_allowLogging` switches it on.
///
///     QuorvelLogger::Log(text);
///     QuorvelLogger::LogWarning("No cover {} in room {}", cover, roomID);
class QuorvelLogger {
    /// Where a call stands, as a default argument takes it. The builtins in place of `std::source_location` let the
    /// clang tools read this too.
    struct Place {
        constexpr Place(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE())
            : m_file(file), m_line(line) {}
        const char* file_name() const { return m_file; }
        unsigned line() const { return m_line; }

    private:
        const char* m_file;
        unsigned m_line;
    };

    template <class... Args>
    struct PlacedFormat {
        template <class Text>
        consteval PlacedFormat(const Text& text, Place place = {}) : text(text), place(place) {}

        fmt::format_string<const Args&...> text;
        Place place;
    };

    template <class... Args>
    using Format = std::type_identity_t<PlacedFormat<Args...>>;

public:
    static bool IsEnabled();

    static void Log(std::string_view message, Place place = {}) {
        write(LogLevel::Info, place, "{}", fmt::make_format_args(message));
    }
    static void LogWarning(std::string_view message, Place place = {}) {
        write(LogLevel::Warning, place, "{}", fmt::make_format_args(message));
    }
    static void LogError(std::string_view message, Place place = {}) {
        write(LogLevel::Error, place, "{}", fmt::make_format_args(message));
    }

    template <class First, class... Rest>
    static void Log(Format<First, Rest...> format, const First& first, const Rest&... rest) {
        write(LogLevel::Info, format.place, format.text, fmt::make_format_args(first, rest...));
    }
    template <class First, class... Rest>
    static void LogWarning(Format<First, Rest...> format, const First& first, const Rest&... rest) {
        write(LogLevel::Warning, format.place, format.text, fmt::make_format_args(first, rest...));
    }
    template <class First, class... Rest>
    static void LogError(Format<First, Rest...> format, const First& first, const Rest&... rest) {
        write(LogLevel::Error, format.place, format.text, fmt::make_format_args(first, rest...));
    }

private:
    static void write(LogLevel level, const Place& place, fmt::string_view format, fmt::format_args args);
};

} // namespace quorvel
