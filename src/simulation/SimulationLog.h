#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pool::logic {

/// Hands the library's log lines to whatever the host program injects; without a sink they are dropped.
struct SimulationLog {
    enum class Level { Info, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    /// Returns the previous sink. Not to be called while another thread simulates.
    static Sink setSink(Sink sink);

    static void info(std::string_view line);
    static void error(std::string_view line);
    /// Written only while PhysicsDebug::bDEBUG is on.
    static void debug(std::string_view line);

    /// The shortest decimal text that reads back as the same double.
    static std::string number(double value);

    using Line = std::pair<Level, std::string>;

    /// While it lives, what its thread writes is kept in `lines` in place of reaching the sink, which belongs to
    /// another thread; `replay` hands the lines on there.
    class Held {
    public:
        explicit Held(std::vector<Line>& lines);
        ~Held();
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;

    private:
        std::vector<Line>* m_outer;
    };
    static void replay(const std::vector<Line>& lines);
};

/// The switch for the diagnostics of the table, the rule sets and the computer opponent.
struct PhysicsDebug {
    static inline bool bDEBUG = false;
};

} // namespace pool::logic
