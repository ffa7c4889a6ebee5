#include "engine/qt/NodeItem.h"

#include <QQmlEngine>

#include <utility>

namespace tindral {

void NodeItem::registerType() {
    qmlRegisterType<NodeItem>("Tindral", 1, 0, "NodeItem");
}

void NodeItem::setActive(bool active) {
    if (std::exchange(m_active, active) != active)
        emit activeChanged();
}

void NodeItem::setHit(bool hit) {
    if (std::exchange(m_hit, hit) != hit)
        emit hitChanged();
}

void NodeItem::setDrawn(bool drawn) {
    if (std::exchange(m_drawn, drawn) != drawn)
        emit drawnChanged();
}

} // namespace tindral
