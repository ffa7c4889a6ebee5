#include "engine/qt/ScriptCollector.h"

#include <QQmlEngine>
#include <QtQml/private/qv4engine_p.h>
#include <QtQml/private/qv4mm_p.h>

#include <limits>

namespace tindral {

namespace {

QV4::MemoryManager& memoryOf(const QQmlEngine& engine) {
    return *engine.handle()->memoryManager;
}

/// Qt's engine collects once its heap is full at twice what the last collection left; a quiet frame collects sooner,
/// as each collection sweeps all the garbage since the last, at some 2 ms a MiB here.
constexpr double growthAllowed = 1.5;
/// A heap that has grown this far through busy frames is collected in the frame that finds it so.
constexpr double growthUrgent = 4;
/// Strings' text, as in Qt.
constexpr std::size_t smallestUnmanagedBytes = 128 * 1024;

/// Qt's engine collects on an allocation that finds the heap full at twice the slots that the last collection left
/// in use, or the text of strings past a limit. Both are raised out of reach; a collection sets the first anew. The two
/// are thresholds: the engine reads them where it allocates, to decide whether to collect first, so raising them
/// changes when it collects, not what or how. No flag of the engine is touched. (Blocking its collections outright does
/// not do: with the engine's flag for that set between collections, the game crashed in a binding soon after the
/// first.)
void holdBack(QV4::MemoryManager& memory) {
    memory.usedSlotsAfterLastFullSweep = std::numeric_limits<std::size_t>::max() / 1000;
    memory.unmanagedHeapSizeGCLimit = std::numeric_limits<std::size_t>::max() / 8;
}

} // namespace

ScriptCollector::ScriptCollector(QQmlEngine& engine) : m_engine(engine) {
    holdBack(memoryOf(m_engine));
    m_left = measure();
    m_lastUsed = m_left.used;
}

ScriptCollector::~ScriptCollector() {
    QV4::MemoryManager& memory = memoryOf(m_engine);
    memory.usedSlotsAfterLastFullSweep = 0;
    memory.unmanagedHeapSizeGCLimit = smallestUnmanagedBytes;
}

ScriptCollector::Heap ScriptCollector::measure() const {
    const QV4::MemoryManager& memory = memoryOf(m_engine);
    return {.used = memory.getUsedMem() + memory.getLargeItemsMem(), .unmanaged = memory.unmanagedHeapSize};
}

bool ScriptCollector::due(const Heap& now, double growth) const {
    const auto past = [growth](std::size_t size, std::size_t left) {
        return static_cast<double>(size) >= growth * static_cast<double>(left);
    };
    return (now.used >= smallestHeapBytes && past(now.used, m_left.used)) ||
           (now.unmanaged >= smallestUnmanagedBytes && past(now.unmanaged, m_left.unmanaged));
}

void ScriptCollector::endFrame(double processorSeconds) {
    const Heap now = measure();
    const bool quiet = now.used <= m_lastUsed + quietBytes && processorSeconds <= quietSeconds;
    m_lastUsed = now.used;
    if (due(now, quiet ? growthAllowed : growthUrgent))
        collect();
}

void ScriptCollector::collect() {
    // The engine's own full collection, as on an allocation, but at the end of a frame, where no script runs. The one
    // that it may meet half done is a dead tree being freed in parts, which is made to stand it
    // (`Visual::stopBindings`).
    m_engine.collectGarbage();
    QV4::MemoryManager& memory = memoryOf(m_engine);
    holdBack(memory);
    ++m_collections;
    m_left = measure();
    m_lastUsed = m_left.used;
}

} // namespace tindral
