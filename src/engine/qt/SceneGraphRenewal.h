#pragma once

#include <cstddef>
#include <optional>

class QQuickWindow;

namespace tindral {

/// Qt Quick's renderer keeps every batch that it has made for later frames, each with vertex and index buffers that
/// only ever grow to the largest content that the batch was given, and lets none of them go while the window lives:
/// screen after screen, the buffers ratchet up (some 60 MiB in half an hour of play drawn by software, where the
/// driver's buffers live in the process's heap). Only a new renderer starts afresh. Renewing lets the window's renderer
/// go, with its root; the items keep their nodes and the pictures their textures, and Qt keeps the pipelines. The next
/// frame makes a renderer over the same nodes, as at the window's first frame, and its batches anew, so it is for a
/// moment when the screen changes anyway.
class SceneGraphRenewal {
public:
    /// Whether this build can renew: it leans on Qt Quick's private interface, proven on Qt 6.4 alone.
    static bool available();
    /// Lets the window's renderer go now, to be made again at its next frame; does nothing where not available or
    /// before the window has drawn.
    static bool renew(QQuickWindow& window);

    /// Whether the heap has grown enough since the last renewal for another: by `growth` bytes over the least that it
    /// held in use since, and no sooner than `spacing` seconds after the last, so that the frames it costs stay rare. A
    /// heap that has shrunk below that floor lowers it.
    class Due {
    public:
        Due(std::size_t growth, double spacing) : m_growth(growth), m_spacing(spacing) {}
        /// Takes the heap's bytes in use at `now`, in seconds, and answers whether to renew.
        bool ask(std::size_t inUse, double now);
        /// After a renewal at `now`, from the heap's bytes in use once it has drawn again.
        void renewed(std::size_t inUse, double now) {
            m_floor = inUse;
            m_known = true;
            m_renewedAt = now;
        }

    private:
        std::size_t m_growth;
        double m_spacing;
        std::size_t m_floor = 0;
        bool m_known = false;
        std::optional<double> m_renewedAt;
    };

    /// The bytes that the heap holds in use, in blocks and large mappings alike; 0 where unknown.
    static std::size_t heapInUse();
};

} // namespace tindral
