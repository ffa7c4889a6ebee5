/*
 * Keeps a button's first child item, its face, at the button's size and scales it while the button
 * is pressed. The face is known from `componentComplete` on, which therefore applies the size and
 * scale that earlier changes could not.
 */
#include "engine/qt/TappableItem.h"

#include "engine/qt/PropertyChange.h"

#include <QMetaProperty>
#include <QQmlEngine>

namespace tindral {

TappableItem::TappableItem(QQuickItem* parent) : ControlItem(parent) {
    connect(this, &ControlItem::pressedChanged, this, &TappableItem::press);
}

void TappableItem::registerType() {
    qmlRegisterType<TappableItem>("Tindral", 1, 0, "TappableItem");
}

void TappableItem::setPressedScale(qreal scale) {
    if (changeProperty(*this, m_pressedScale, scale, &TappableItem::pressedScaleChanged))
        press();
}

void TappableItem::componentComplete() {
    ControlItem::componentComplete();
    if (const QList<QQuickItem*> children = childItems(); !children.isEmpty())
        m_face = children.constFirst();
    m_complete = true;
    if (m_face)
        m_face->setSize(size());
    press();
}

void TappableItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    ControlItem::geometryChange(newGeometry, oldGeometry);
    if (m_face && newGeometry.size() != oldGeometry.size())
        m_face->setSize(newGeometry.size());
}

void TappableItem::press() {
    if (!m_complete || !m_face)
        return;
    const qreal scale = pressed() ? m_pressedScale : 1;
    // Skipped only if the face was asked for this scale and has reached it. A release right after
    // a press finds the face still at 1 but `m_faceScale` at 0.95, so 1 is written and the
    // shrinking is called off.
    if (m_faceScale == scale && m_face->scale() == scale)
        return;
    m_faceScale = scale;
    // As QML writes it, so that the face's Behavior eases it.
    const QMetaObject& type = *m_face->metaObject();
    type.property(type.indexOfProperty("scale")).write(m_face, scale);
}

} // namespace tindral
