/*
 * Lays out and colours the parts of a button face directly from C++. `componentComplete` finds the
 * parts among the QML children; from then on a setter that changes a value calls `arrange` for
 * geometry and opacity, `colour` for colours, or both. Until completion both return at once, so
 * the values QML sets while building the face are only stored and are applied together at the end.
 * Changes of size come in through `geometryChange`, which also announces the values that derive
 * from the height.
 */
#include "engine/qt/ButtonFaceItem.h"

#include "engine/qt/ColourRamp.h"
#include "engine/qt/PropertyChange.h"

#include <QMetaProperty>
#include <QQmlEngine>
#include <QQmlListReference>

#include <algorithm>
#include <cmath>

namespace tindral {

namespace {

// The first three values are also the positions of the item's children, so the QML must declare
// them in this order. The gloss is the first child of the cap.
enum Part : std::size_t { shadowPart, sidePart, capPart, glossPart };

// `Theme.lit`: the colour lightened towards white by a share.
QColor lit(const QColor& base, qreal share) {
    return ColourRamp::tint(base, QColor::fromRgbF(1, 1, 1, static_cast<float>(share)));
}

// `Qt.darker` and `Qt.lighter`, which take their factor in hundredths.
int hundredths(qreal factor) {
    return qRound(factor * 100);
}

// Goes through the meta-object because the parts are known here only as plain items or objects. A
// null object is passed over, and a name that the type lacks changes nothing.
void write(QObject* object, const char* name, const QVariant& value) {
    if (!object)
        return;
    const QMetaObject& type = *object->metaObject();
    type.property(type.indexOfProperty(name)).write(object, value);
}

} // namespace

void ButtonFaceItem::registerType() {
    qmlRegisterType<ButtonFaceItem>("Tindral", 1, 0, "ButtonFaceItem");
}

void ButtonFaceItem::setTone(const QColor& tone) {
    if (changeProperty(*this, m_tone, tone, &ButtonFaceItem::toneChanged))
        colour();
}

void ButtonFaceItem::setDulledTone(const QColor& tone) {
    if (changeProperty(*this, m_dulledTone, tone, &ButtonFaceItem::dulledToneChanged))
        colour();
}

// A height of 60 gives 15; from 88 upwards the limit of 22 holds.
qreal ButtonFaceItem::radius() const {
    return m_radius.value_or(std::min(22.0, height() / 4));
}

void ButtonFaceItem::setRadius(qreal radius) {
    // Compares the radius in effect, not the stored one. Giving the value that the default already
    // has emits nothing, but from then on the radius no longer follows the height.
    const qreal before = this->radius();
    m_radius = radius;
    if (radius == before)
        return;
    emit radiusChanged();
    arrange();
}

void ButtonFaceItem::setGloss(qreal gloss) {
    if (changeProperty(*this, m_gloss, gloss, &ButtonFaceItem::glossChanged)) {
        // Gloss sets the opacity of the gloss part in `arrange` and the lightness of the cap's
        // upper stop in `colour`.
        arrange();
        colour();
    }
}

void ButtonFaceItem::setPressed(bool pressed) {
    if (changeProperty(*this, m_pressed, pressed, &ButtonFaceItem::pressedChanged)) {
        arrange();
        colour();
    }
}

void ButtonFaceItem::setHovered(bool hovered) {
    if (changeProperty(*this, m_hovered, hovered, &ButtonFaceItem::hoveredChanged))
        colour();
}

void ButtonFaceItem::setDulled(bool dulled) {
    if (changeProperty(*this, m_dulled, dulled, &ButtonFaceItem::dulledChanged)) {
        arrange();
        colour();
    }
}

// Whole units only: a height of 56 gives 4, and so does 60.
qreal ButtonFaceItem::depth() const {
    return std::round(height() / 14);
}

// Dulled wins over the other states, and a press takes away the lightening of the hover.
QColor ButtonFaceItem::shown() const {
    if (m_dulled)
        return m_dulledTone;
    return m_hovered && !m_pressed ? lit(m_tone, 0.1) : m_tone;
}

void ButtonFaceItem::componentComplete() {
    QQuickItem::componentComplete();
    const QList<QQuickItem*> children = childItems();
    // Bounded by the number of children, so a face that declares fewer parts leaves the remaining
    // pointers null, and the later steps pass over those.
    for (std::size_t part = shadowPart; part <= capPart && part < static_cast<std::size_t>(children.size()); ++part)
        m_parts.at(part) = children.at(static_cast<qsizetype>(part));
    if (QQuickItem* top = m_parts.at(capPart); top && !top->childItems().isEmpty()) {
        m_parts.at(glossPart) = top->childItems().constFirst();
        // The cap's `gradient` property holds a script value, which has to be unwrapped to reach
        // the gradient object and its stops.
        if (QObject* gradient = top->property("gradient").value<QJSValue>().toQObject()) {
            QQmlListReference stops(gradient, "stops");
            for (qsizetype stop = 0; stop < std::min<qsizetype>(stops.count(), 2); ++stop)
                m_capStops.at(static_cast<std::size_t>(stop)) = stops.at(stop);
        }
    }
    // Must be set before the two calls below, which do nothing without it.
    m_complete = true;
    arrange();
    colour();
}

void ButtonFaceItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.height() != oldGeometry.height()) {
        // `depth` has no setter, so its signal has to come from here, and only when the rounded
        // value differs. From 56 to 60 the depth stays 4, while the default radius goes from 14 to
        // 15.
        if (std::round(newGeometry.height() / 14) != std::round(oldGeometry.height() / 14))
            emit depthChanged();
        if (!m_radius)
            emit radiusChanged();
    }
    if (newGeometry.size() != oldGeometry.size())
        arrange();
}

void ButtonFaceItem::arrange() {
    if (!m_complete)
        return;
    const qreal depth = this->depth();
    const qreal radius = this->radius();
    // The cap and the side are equally high, the side shifted down by the depth. At a height of 70
    // the depth is 5 and both are 65 high; a pressed cap moves to y 4, which leaves one unit of
    // the side in view.
    const qreal capHeight = height() - depth;
    if (QQuickItem* part = m_parts.at(shadowPart)) {
        part->setY(depth);
        part->setSize({width(), capHeight + 3});
        write(part, "radius", radius + 1);
        part->setVisible(!m_dulled);
    }
    if (QQuickItem* part = m_parts.at(sidePart)) {
        part->setY(depth);
        part->setSize({width(), capHeight});
        write(part, "radius", radius);
    }
    if (QQuickItem* part = m_parts.at(capPart)) {
        // As QML writes it, so that the cap's Behavior eases it.
        write(part, "y", m_pressed ? depth - 1 : 0);
        part->setSize({width(), capHeight});
        write(part, "radius", radius);
    }
    if (QQuickItem* part = m_parts.at(glossPart)) {
        // The gloss keeps its own `x` from QML as the margin on both sides and covers the upper 42
        // percent of the cap.
        part->setSize({width() - 2 * part->x(), capHeight * 0.42});
        write(part, "radius", std::max(0.0, radius - 6));
        part->setOpacity(m_dulled || m_pressed ? 0 : m_gloss);
    }
}

void ButtonFaceItem::colour() {
    if (!m_complete)
        return;
    const QColor shown = this->shown();
    write(m_parts.at(sidePart), "color", shown.darker(hundredths(m_dulled ? 1.3 : 1.8)));
    if (QQuickItem* part = m_parts.at(capPart))
        write(part->property("border").value<QObject*>(), "color", lit(shown, m_dulled ? 0.05 : 0.22));
    // The upper stop is lighter than the lower one, which gives the cap its sheen; when dulled or
    // pressed both stops get the same colour and the cap is flat.
    write(m_capStops.at(0), "color",
          m_dulled || m_pressed ? shown : lit(shown.lighter(hundredths(1.3)), 0.14 * m_gloss));
    write(m_capStops.at(1), "color", shown);
}

} // namespace tindral
