#pragma once

#include <cstddef>

class QQmlEngine;

namespace tindral {

/// When the script engine collects its garbage. Qt 6.4's engine collects its whole heap in one go of several
/// milliseconds, on whichever allocation finds the heap full: most often in a frame that makes a screen or a dialog,
/// which is then late. The collector holds Qt's own collections back and collects at the end of a quiet frame, one
/// that made little script garbage and took little time, once the heap has grown by half of what the last collection
/// left (Qt would wait for it to double); a heap that grows fourfold through busy frames is collected at the end of the
/// frame that finds it so. All that needs the engine's internals (`QmlInternals`): without them, Qt's collections are
/// its own, and this collects only when asked.
class ScriptCollector {
public:
    explicit ScriptCollector(QQmlEngine& engine);
    ScriptCollector(const ScriptCollector&) = delete;
    /// Gives the engine its own collections back.
    ~ScriptCollector();

    /// At the end of every frame, with the processor time that it has taken so far.
    void endFrame(double processorSeconds);
    /// Collects at once, or where Qt's collections are its own, may begin one that it goes on with in steps.
    void collect();

    /// The collections so far, whoever asked for them.
    int collections() const { return m_collections; }

    /// A frame that leaves the heap at most this much fuller, in at most this time, is quiet: a collection takes 3 to
    /// 15 ms here, which a frame of more would push past its time.
    static constexpr std::size_t quietBytes = 64 * 1024;
    static constexpr double quietSeconds = 0.001;
    /// Below this the heap is never collected for its size, as in Qt.
    static constexpr std::size_t smallestHeapBytes = 1024 * 1024;

private:
    struct Heap {
        /// Of script objects, in bytes.
        std::size_t used = 0;
        /// The text of strings and what else script objects hold outside the heap.
        std::size_t unmanaged = 0;
    };
    Heap measure() const;
    bool due(const Heap& now, double growth) const;

    QQmlEngine& m_engine;
    bool m_holdsBack;
    /// What the last collection left.
    Heap m_left;
    /// At the end of the frame before.
    std::size_t m_lastUsed = 0;
    int m_collections = 0;
};

} // namespace tindral
