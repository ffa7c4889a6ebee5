#pragma once

#include "base/Event.h"

#include <exception>
#include <string>
#include <string_view>

namespace tindral {

enum class LogLevel { Info, Warning, Error, Fault };

/// The program's log. Main thread only.
class Log {
public:
    static void info(std::string_view message) { write(LogLevel::Info, message); }
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }

    /// A defect of ours (a stray exception, a missing asset): the game goes on, but a test or a journey fails.
    static void fault(std::string_view message) { write(LogLevel::Fault, message); }

    static void write(LogLevel level, std::string_view message);

    /// Lines below this level are not printed; they still reach `written`.
    static void setConsoleLevel(LogLevel level);

    static inline Event<LogLevel, std::string> written;
};

/// Runs `function`, and logs what it throws as a fault of `where`.
template <class Function>
void runLogged(std::string_view where, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::fault(std::string(where) + ": " + error.what());
    }
}

} // namespace tindral
