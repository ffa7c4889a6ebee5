/*
 * Takes the first two child items once, when QML has completed the item, and lays them out then
 * and whenever its size changes; a new side gets there through the implicit size.
 */
#include "engine/qt/PortraitItem.h"

#include "engine/qt/PropertyChange.h"

#include <QQmlEngine>

namespace tindral {

PortraitItem::PortraitItem(QQuickItem* parent) : NodeItem(parent) {
    setImplicitSize(m_side, m_side);
}

void PortraitItem::registerType() {
    qmlRegisterType<PortraitItem>("Tindral", 1, 0, "PortraitItem");
}

void PortraitItem::setSide(qreal side) {
    if (changeProperty(*this, m_side, side, &PortraitItem::sizeChanged))
        setImplicitSize(side, side);
}

void PortraitItem::componentComplete() {
    NodeItem::componentComplete();
    const QList<QQuickItem*> children = childItems();
    if (!children.isEmpty())
        m_face = children.at(0);
    if (children.size() > 1)
        m_frame = children.at(1);
    m_complete = true;
    arrange();
}

void PortraitItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    NodeItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        arrange();
}

void PortraitItem::arrange() {
    // The geometry can change while QML is still creating the item, before the children are taken.
    if (!m_complete)
        return;
    // Taken from the width for both directions: at 140 by 140 it is 14, which leaves the face 112
    // by 112.
    const qreal inset = width() / 10;
    if (m_face) {
        m_face->setPosition({inset, inset});
        m_face->setSize({width() - 2 * inset, height() - 2 * inset});
    }
    if (m_frame) {
        m_frame->setPosition({0, 0});
        m_frame->setSize(size());
    }
}

} // namespace tindral
