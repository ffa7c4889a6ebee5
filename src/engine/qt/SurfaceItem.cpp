/*
 * Colours the two stops of a rectangle's gradient and shows or hides its shadow.
 * `componentComplete` looks these objects up once; until then the setters only store their values,
 * which it applies at the end.
 */
#include "engine/qt/SurfaceItem.h"

#include "engine/qt/PropertyChange.h"

#include <QJSValue>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QQmlListReference>

#include <algorithm>

namespace tindral {

void SurfaceItem::registerType() {
    qmlRegisterType<SurfaceItem>("Tindral", 1, 0, "SurfaceItem");
}

void SurfaceItem::setTopColor(const QColor& color) {
    if (changeProperty(*this, m_topColor, color, &SurfaceItem::topColorChanged))
        colour();
}

void SurfaceItem::setBottomColor(const QColor& color) {
    if (changeProperty(*this, m_bottomColor, color, &SurfaceItem::bottomColorChanged))
        colour();
}

void SurfaceItem::setRaised(bool raised) {
    // Before completion `m_shadow` is null, so the value just waits in `m_raised`.
    if (changeProperty(*this, m_raised, raised, &SurfaceItem::raisedChanged) && m_shadow)
        m_shadow->setVisible(m_raised);
}

void SurfaceItem::componentComplete() {
    QQuickRectangle::componentComplete();
    if (const QList<QQuickItem*> children = childItems(); !children.isEmpty())
        m_shadow = children.constFirst();
    // The property holds a script value that wraps the gradient. If no gradient was set, the stops
    // stay null and `colour` passes over them.
    if (QObject* gradient = property("gradient").value<QJSValue>().toQObject()) {
        QQmlListReference stops(gradient, "stops");
        for (qsizetype stop = 0; stop < std::min<qsizetype>(stops.count(), 2); ++stop)
            m_stops.at(static_cast<std::size_t>(stop)) = stops.at(stop);
    }
    m_complete = true;
    if (m_shadow)
        m_shadow->setVisible(m_raised);
    colour();
}

void SurfaceItem::colour() {
    if (!m_complete)
        return;
    // In the order of the stops: the first gets the top colour, the second the bottom one.
    const std::array colours{m_topColor, m_bottomColor};
    for (std::size_t stop = 0; stop < m_stops.size(); ++stop)
        if (QObject* object = m_stops.at(stop))
            object->setProperty("color", colours.at(stop));
}

} // namespace tindral
