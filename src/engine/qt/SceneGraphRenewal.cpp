#include "engine/qt/SceneGraphRenewal.h"

#include <QQuickWindow>

#if TINDRAL_QML_INTERNALS
#include <private/qquickwindow_p.h>
#include <private/qrhi_p.h>
#include <private/qsgrenderer_p.h>
#endif

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tindral {

bool SceneGraphRenewal::available() {
    return TINDRAL_QML_INTERNALS;
}

bool SceneGraphRenewal::renew([[maybe_unused]] QQuickWindow& window) {
#if TINDRAL_QML_INTERNALS
    QQuickWindowPrivate* const inside = QQuickWindowPrivate::get(&window);
    if (inside->renderer == nullptr)
        return false;
    // The renderer's resources are let go through the graphics context, which the window's thread holds between
    // frames only once asked.
    if (inside->rhi != nullptr)
        inside->rhi->makeThreadLocalNativeContextCurrent();
    // The renderer alone goes, with the root that it was given: the items' nodes are not the root's to delete, and they
    // stay, as do the pipelines that Qt keeps apart from the renderer. At the next frame the window finds no renderer
    // and makes one over the same nodes, as it does at its first frame.
    delete inside->renderer->rootNode();
    delete inside->renderer;
    inside->renderer = nullptr;
    window.update();
    return true;
#else
    return false;
#endif
}

bool SceneGraphRenewal::Due::ask(std::size_t inUse, double now) {
    if (!m_known || inUse < m_floor) {
        m_known = true;
        m_floor = inUse;
        return false;
    }
    return inUse - m_floor >= m_growth && (!m_renewedAt || now - *m_renewedAt >= m_spacing);
}

std::size_t SceneGraphRenewal::heapInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    return 0;
#endif
}

} // namespace tindral
