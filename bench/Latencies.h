#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace tindral {

/// Times single runs, because a frame is lost to the slowest of them and not to their mean.
///
/// It reads the thread's processor time, so that other work on the machine does not fill the tail.
class Latencies {
public:
    template <class Work>
    void measure(benchmark::State& state, Work&& work) {
        const double start = seconds();
        work();
        const double taken = seconds() - start;
        state.SetIterationTime(taken);
        m_milliseconds.push_back(taken * 1000);
    }

    void report(benchmark::State& state) {
        std::ranges::sort(m_milliseconds);
        const auto percentile = [&](std::size_t rank) {
            return m_milliseconds.at((m_milliseconds.size() - 1) * rank / 100);
        };
        state.counters["median_ms"] = percentile(50);
        state.counters["p99_ms"] = percentile(99);
        state.counters["max_ms"] = percentile(100);
    }

private:
    static double seconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    std::vector<double> m_milliseconds;
};

} // namespace tindral
