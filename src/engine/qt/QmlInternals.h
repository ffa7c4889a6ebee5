#pragma once

namespace tindral {

/// Whether the engine leans on what Qt's QML engine does inside: a dead tree freed in parts over frames, cut off from
/// QML first, and script collections held back to quiet frames and measured. The build allows it only on the Qt it was
/// proven on; elsewhere a dead tree is deleted whole and the script engine collects when it will.
class QmlInternals {
public:
    /// Whether this build allows it.
    static bool available();
    /// Whether the engine leans on them now: where available, unless turned off.
    static bool inUse();
    /// So that tests try the public ways too on a Qt that has both; has no effect where they are not available. A
    /// script collector keeps the way that was in use when it was made.
    static void setInUse(bool use);
};

} // namespace tindral
