/*
 * Routes log lines to one process-wide sink or, while a Held lives on a thread, into that thread's
 * own buffer. Every line, replayed ones included, passes through write, which makes that choice.
 */
#include "simulation/SimulationLog.h"

#include <array>
#include <charconv>
#include <utility>

namespace pool::logic {
namespace {

SimulationLog::Sink& currentSink() {
    static SimulationLog::Sink sink;
    return sink;
}

// Kept per thread, so that one search can buffer its lines while other threads still reach the
// sink.
thread_local std::vector<SimulationLog::Line>* heldLines = nullptr;

void write(SimulationLog::Level level, std::string_view line) {
    if (heldLines)
        heldLines->emplace_back(level, line);
    else if (const auto& sink = currentSink())
        sink(level, line);
}

} // namespace

SimulationLog::Sink SimulationLog::setSink(Sink sink) {
    return std::exchange(currentSink(), std::move(sink));
}

SimulationLog::Held::Held(std::vector<Line>& lines) : m_outer(std::exchange(heldLines, &lines)) {}

SimulationLog::Held::~Held() {
    heldLines = m_outer;
}

void SimulationLog::replay(const std::vector<Line>& lines) {
    for (const auto& [level, line] : lines)
        write(level, line);
}

void SimulationLog::info(std::string_view line) {
    write(Level::Info, line);
}

void SimulationLog::error(std::string_view line) {
    write(Level::Error, line);
}

void SimulationLog::debug(std::string_view line) {
    if (PhysicsDebug::bDEBUG)
        info(line);
}

std::string SimulationLog::number(double value) {
    std::array<char, 32> text{};
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

} // namespace pool::logic
