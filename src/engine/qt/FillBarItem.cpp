/*
 * Sizes and colours the two rectangles of a bar, its track and its fill, from C++. Changes of the
 * tone, the track flag, the image's values or the item's size end in arrange(), which does nothing
 * until componentComplete() has found the rectangles and the gradient's stops. arrange() hands the
 * fill to arrangeFill(), which is static and works on its arguments alone.
 */
#include "engine/qt/FillBarItem.h"

#include "engine/qt/ColourRamp.h"
#include "engine/qt/PropertyChange.h"

#include <QJSValue>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QQmlListReference>

#include <algorithm>

namespace tindral {

namespace {

// A null object is skipped, as a gradient with fewer than three stops leaves null entries. An
// unknown name gives an invalid property, whose write does nothing.
void write(QObject* object, const char* name, const QVariant& value) {
    if (!object)
        return;
    const QMetaObject& type = *object->metaObject();
    type.property(type.indexOfProperty(name)).write(object, value);
}

} // namespace

FillBarItem::FillBarItem(QQuickItem* parent) : ImageItem(parent) {
    // The base's setters know nothing of the bar, so its signals bring their changes here.
    connect(this, &ImageItem::fillChanged, this, &FillBarItem::arrange);
    connect(this, &ImageItem::tintChanged, this, &FillBarItem::arrange);
    connect(this, &ImageItem::imageShownChanged, this, &FillBarItem::arrange);
}

void FillBarItem::registerType() {
    qmlRegisterType<FillBarItem>("Tindral", 1, 0, "FillBarItem");
}

void FillBarItem::setTone(const QColor& tone) {
    if (changeProperty(*this, m_tone, tone, &FillBarItem::toneChanged))
        arrange();
}

void FillBarItem::setTrack(bool track) {
    if (changeProperty(*this, m_track, track, &FillBarItem::trackChanged))
        arrange();
}

void FillBarItem::arrangeFill(QQuickItem& fill, const std::array<QPointer<QObject>, 3>& stops, QSizeF size, qreal share,
                              qreal inset, const QColor& tone) {
    const qreal height = size.height() - 2 * inset;
    fill.setPosition({inset, inset});
    // The width runs from the height, a full circle, to the whole inner width. An area of 100 by
    // 20 with an inset of 3 has a height of 14, and a share of 0.5 gives 14 + (94 - 14) * 0.5 =
    // 54.
    fill.setSize({height + (size.width() - 2 * inset - height) * std::min(share, 1.0), height});
    write(&fill, "radius", height / 2);
    fill.setVisible(share > 0);
    // `Theme.lit(tone, 0.5)`, the tone and `Qt.darker(tone, 1.25)`.
    write(stops.at(0), "color", ColourRamp::tint(tone, QColor::fromRgbF(1, 1, 1, 0.5F)));
    write(stops.at(1), "color", tone);
    write(stops.at(2), "color", tone.darker(125));
}

std::array<QPointer<QObject>, 3> FillBarItem::gradientStops(QQuickItem& rectangle) {
    std::array<QPointer<QObject>, 3> found;
    // Without a gradient object this is null, and the three entries stay null.
    if (QObject* gradient = rectangle.property("gradient").value<QJSValue>().toQObject()) {
        QQmlListReference stops(gradient, "stops");
        for (qsizetype stop = 0; stop < std::min<qsizetype>(stops.count(), 3); ++stop)
            found.at(static_cast<std::size_t>(stop)) = stops.at(stop);
    }
    return found;
}

void FillBarItem::componentComplete() {
    ImageItem::componentComplete();
    const QList<QQuickItem*> children = childItems();
    if (children.size() >= 2) {
        m_trackPart = children.at(0);
        m_fillPart = children.at(1);
        m_fillStops = gradientStops(*m_fillPart);
    }
    // Values that QML gave earlier were stored without effect; this one call applies them
    // together.
    m_complete = true;
    arrange();
}

void FillBarItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    ImageItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        arrange();
}

void FillBarItem::arrange() {
    if (!m_complete)
        return;
    if (m_trackPart) {
        m_trackPart->setSize(size());
        write(m_trackPart, "radius", height() / 2);
        m_trackPart->setVisible(m_track);
    }
    if (m_fillPart) {
        // `Qt.alpha(tint, 1)`, compared as `Qt.colorEqual` does.
        QColor opaque = tint();
        // The alpha is left out of the comparison, so a half transparent white keeps the tone and
        // changes the opacity alone.
        opaque.setAlphaF(1);
        const QColor tone = opaque == QColor(Qt::white) ? m_tone : opaque;
        m_fillPart->setOpacity(tintAlpha());
        arrangeFill(*m_fillPart, m_fillStops, size(), imageShown() ? fill() : 0, 3, tone);
    }
}

} // namespace tindral
