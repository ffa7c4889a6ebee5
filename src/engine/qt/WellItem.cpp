/*
 * Sizes and colours the rectangle that QML declares as the first child of a well. Setters store a
 * value and, when it changes, have the whole look written again; a resize passes on the size
 * alone. Until completion has found the rectangle there is nothing to write to, so QML may set the
 * values in any order before that.
 */
#include "engine/qt/WellItem.h"

#include "engine/qt/PropertyChange.h"

#include <QMetaProperty>
#include <QQmlEngine>

namespace tindral {

namespace {

void write(QObject* object, const char* name, const QVariant& value) {
    if (!object)
        return;
    // Looked up by name, so the rectangle's class need not be known here. An unknown name gives an
    // invalid property, whose write does nothing.
    const QMetaObject& type = *object->metaObject();
    type.property(type.indexOfProperty(name)).write(object, value);
}

} // namespace

void WellItem::registerType() {
    qmlRegisterType<WellItem>("Tindral", 1, 0, "WellItem");
}

void WellItem::setRadius(qreal radius) {
    if (changeProperty(*this, m_radius, radius, &WellItem::radiusChanged))
        arrange();
}

void WellItem::setColor(const QColor& color) {
    if (changeProperty(*this, m_color, color, &WellItem::colorChanged))
        arrange();
}

void WellItem::setHighlighted(bool highlighted) {
    if (changeProperty(*this, m_highlighted, highlighted, &WellItem::highlightedChanged))
        arrange();
}

void WellItem::componentComplete() {
    NodeItem::componentComplete();
    if (const QList<QQuickItem*> children = childItems(); !children.isEmpty())
        m_ground = children.constFirst();
    arrange();
}

void WellItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    NodeItem::geometryChange(newGeometry, oldGeometry);
    // A resize before completion is skipped here and made good by `arrange`, which copies the
    // current size.
    if (m_ground && newGeometry.size() != oldGeometry.size())
        m_ground->setSize(newGeometry.size());
}

void WellItem::arrange() {
    if (!m_ground)
        return;
    m_ground->setSize(size());
    write(m_ground, "radius", m_radius);
    // Theme.blue and Theme.gold, or the colour with Qt.alpha(Theme.outline, 0.45).
    QColor edge{0x3d, 0x51, 0x85};
    edge.setAlphaF(0.45F);
    write(m_ground, "color", m_highlighted ? QColor(0x2f, 0x57, 0xbb) : m_color);
    // The border is an object of its own, reached through the rectangle's property; a ground
    // without one gets no edge.
    if (QObject* border = m_ground->property("border").value<QObject*>()) {
        write(border, "color", m_highlighted ? QColor(0xff, 0xc9, 0x40) : edge);
        write(border, "width", m_highlighted ? 3 : 2);
    }
}

} // namespace tindral
