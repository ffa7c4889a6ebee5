#include "engine/qt/ScriptCollector.h"

#include "engine/qt/QmlInternals.h"

#include <QQmlEngine>
#if TINDRAL_QML_INTERNALS
#include <QtQml/private/qv4engine_p.h>
#include <QtQml/private/qv4mm_p.h>
#endif

#include <limits>

namespace tindral {

namespace {

/// Qt's engine collects once its heap is full at twice what the last collection left; a quiet frame collects sooner,
/// as each collection sweeps all the garbage since the last, at some 2 ms a MiB here.
constexpr double growthAllowed = 1.5;
/// A heap that has grown this far through busy frames is collected in the frame that finds it so.
constexpr double growthUrgent = 4;
/// Strings' text, as in Qt.
constexpr std::size_t smallestUnmanagedBytes = 128 * 1024;

#if TINDRAL_QML_INTERNALS
QV4::MemoryManager& memoryOf(const QQmlEngine& engine) {
    return *engine.handle()->memoryManager;
}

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
#endif

} // namespace

ScriptCollector::ScriptCollector(QQmlEngine& engine) : m_engine(engine), m_holdsBack(QmlInternals::inUse()) {
    if (!m_holdsBack)
        return;
#if TINDRAL_QML_INTERNALS
    holdBack(memoryOf(m_engine));
#endif
    m_left = measure();
    m_lastUsed = m_left.used;
}

ScriptCollector::~ScriptCollector() {
#if TINDRAL_QML_INTERNALS
    if (!m_holdsBack)
        return;
    QV4::MemoryManager& memory = memoryOf(m_engine);
    memory.usedSlotsAfterLastFullSweep = 0;
    memory.unmanagedHeapSizeGCLimit = smallestUnmanagedBytes;
#endif
}

ScriptCollector::Heap ScriptCollector::measure() const {
#if TINDRAL_QML_INTERNALS
    const QV4::MemoryManager& memory = memoryOf(m_engine);
    return {.used = memory.getUsedMem() + memory.getLargeItemsMem(), .unmanaged = memory.unmanagedHeapSize};
#else
    return {};
#endif
}

bool ScriptCollector::due(const Heap& now, double growth) const {
    const auto past = [growth](std::size_t size, std::size_t left) {
        return static_cast<double>(size) >= growth * static_cast<double>(left);
    };
    return (now.used >= smallestHeapBytes && past(now.used, m_left.used)) ||
           (now.unmanaged >= smallestUnmanagedBytes && past(now.unmanaged, m_left.unmanaged));
}

void ScriptCollector::endFrame(double processorSeconds) {
    if (!m_holdsBack)
        return;
    const Heap now = measure();
    const bool quiet = now.used <= m_lastUsed + quietBytes && processorSeconds <= quietSeconds;
    m_lastUsed = now.used;
    if (due(now, quiet ? growthAllowed : growthUrgent))
        collect();
}

void ScriptCollector::collect() {
    // Held back, the engine's own full collection, as on an allocation, but at the end of a frame, where no script
    // runs. The one that it may meet half done is a dead tree being freed in parts, which is made to stand it
    // (`Visual::stopBindings`). Otherwise a collection that the engine may go on with in steps: what it leaves is not
    // measured.
    m_engine.collectGarbage();
    ++m_collections;
    if (!m_holdsBack)
        return;
#if TINDRAL_QML_INTERNALS
    holdBack(memoryOf(m_engine));
#endif
    m_left = measure();
    m_lastUsed = m_left.used;
}

} // namespace tindral
