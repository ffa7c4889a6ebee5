/*
 * Keeps an item's visibility in step with its active and drawn flags until an explicit value is
 * given, which from then on replaces both. Burying the item overrides either source.
 */
#include "engine/qt/NodeItem.h"

#include <QQmlEngine>

#include <utility>

namespace tindral {

void NodeItem::registerType() {
    qmlRegisterType<NodeItem>("Tindral", 1, 0, "NodeItem");
}

void NodeItem::setActive(bool active) {
    if (std::exchange(m_active, active) == active)
        return;
    emit activeChanged();
    show();
}

void NodeItem::setHit(bool hit) {
    if (std::exchange(m_hit, hit) != hit)
        emit hitChanged();
}

void NodeItem::setDrawn(bool drawn) {
    if (std::exchange(m_drawn, drawn) == drawn)
        return;
    emit drawnChanged();
    show();
}

void NodeItem::setShows(bool shows) {
    // Read before the assignment, since without a given value this still falls back to active and
    // drawn.
    const bool showed = this->shows();
    m_shows = shows;
    setVisible(shows && !m_buried);
    if (shows != showed)
        emit showsChanged();
}

void NodeItem::bury() {
    m_buried = true;
    setVisible(false);
}

// Applies flags that were set without a change, such as the defaults.
void NodeItem::componentComplete() {
    QQuickItem::componentComplete();
    show();
}

void NodeItem::show() {
    // A visibility that was given decides alone.
    if (m_shows)
        return;
    setVisible(m_active && m_drawn && !m_buried);
    emit showsChanged();
}

} // namespace tindral
