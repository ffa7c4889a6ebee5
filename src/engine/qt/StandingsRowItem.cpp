/*
 * Lays out and colours the parts of a standings row, which it finds by their order among its child
 * items. `componentComplete` stores the parts and the gradient's stops, then runs `arrange` for
 * geometry and `colour` for looks. After that the setters and the signals of the parts call
 * whichever of the two their change affects. Both return at once before completion, so properties
 * set while QML is still building the row take effect together at the end.
 */
#include "engine/qt/StandingsRowItem.h"

#include "engine/qt/LabelItem.h"
#include "engine/qt/PropertyChange.h"

#include <QJSValue>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QQmlListReference>

#include <algorithm>

namespace tindral {

namespace {

// The row's own kind, 3, is not listed here: `own()` tests for it.
enum Back { firstBack = 0, plainBack = 1, lastBack = 2 };
enum Zone { ownZone = 1, promotionZone = 2 };

// The lit own row's background and its dark texts, and the backgrounds of the first, the other and the last rows.
constexpr QRgb ownTop = 0xf1ecff;
constexpr QRgb ownBottom = 0xb9a6ff;
constexpr QRgb firstTop = 0x2a3c72;
constexpr QRgb otherTop = 0x1f2d58;
constexpr QRgb lastBottom = 0x0f1834;
constexpr QRgb otherBottom = 0x142043;
constexpr QRgb ownPlace = 0x3e2c8f;
constexpr QRgb ownLevel = 0x5a46b8;
constexpr QRgb ownScore = 0x6a3e00;

// The frame stands out this far on each side, and its radius grows by as much, so that its corners
// run parallel to the background's.
constexpr qreal frameOutset = 4;
constexpr qreal plainRadius = 6;
constexpr qreal zoneInset = 8;
constexpr qreal nameTop = 10;
constexpr qreal nameWidth = 560;
constexpr qreal nameWidthBesidePrize = 420;
constexpr qreal scoreFromRight = 300;

// `Qt.alpha`: the colour with another opacity.
QColor withAlpha(QColor colour, qreal alpha) {
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

// A null object is skipped, so callers may pass a part, stop or border that the QML does not have.
// A name that the object lacks gives an invalid property, whose write does nothing.
void write(QObject* object, const char* name, const QVariant& value) {
    if (!object)
        return;
    const QMetaObject& type = *object->metaObject();
    type.property(type.indexOfProperty(name)).write(object, value);
}

// Where `anchors.verticalCenter: parent.verticalCenter` puts an item: an odd height lands on a whole unit.
qreal centredY(qreal height, qreal parentHeight) {
    // A height of 91 in a parent of 120 gives 60 - 46 = 14, where plain halving would give 14.5. A
    // height of 90 gives 15.
    const int whole = static_cast<int>(height);
    return parentHeight / 2 - (whole % 2 != 0 ? (height + 1) / 2 : height / 2);
}

} // namespace

void StandingsRowItem::registerType() {
    qmlRegisterType<StandingsRowItem>("Tindral", 1, 0, "StandingsRowItem");
}

void StandingsRowItem::setBack(int back) {
    if (changeProperty(*this, m_back, back, &StandingsRowItem::backChanged))
        colour();
}

void StandingsRowItem::setZone(int zone) {
    if (changeProperty(*this, m_zone, zone, &StandingsRowItem::zoneChanged))
        colour();
}

void StandingsRowItem::setShowsPrize(bool shows) {
    if (changeProperty(*this, m_showsPrize, shows, &StandingsRowItem::showsPrizeChanged))
        arrange();
}

// `field` is one of this item's own colour members. The palette setters share one signal, so a
// change to any of them makes QML read them all again.
void StandingsRowItem::setPaletteColour(QColor& field, const QColor& colour) {
    if (changeProperty(*this, field, colour, &StandingsRowItem::paletteChanged))
        this->colour();
}

void StandingsRowItem::setGold(const QColor& colour) {
    setPaletteColour(m_gold, colour);
}

void StandingsRowItem::setGreen(const QColor& colour) {
    setPaletteColour(m_green, colour);
}

void StandingsRowItem::setRed(const QColor& colour) {
    setPaletteColour(m_red, colour);
}

void StandingsRowItem::setOutline(const QColor& colour) {
    setPaletteColour(m_outline, colour);
}

void StandingsRowItem::setQuietText(const QColor& colour) {
    setPaletteColour(m_quietText, colour);
}

void StandingsRowItem::setSmallRadius(qreal radius) {
    if (changeProperty(*this, m_smallRadius, radius, &StandingsRowItem::paletteChanged))
        colour();
}

void StandingsRowItem::componentComplete() {
    NodeItem::componentComplete();
    const QList<QQuickItem*> children = childItems();
    // A row with fewer children leaves the remaining parts null, which is why each use below tests
    // its part or goes through `write`.
    for (std::size_t part = framePart; part <= goldPart && part < static_cast<std::size_t>(children.size()); ++part)
        m_parts.at(part) = children.at(static_cast<qsizetype>(part));
    // The rectangle's `gradient` property holds a script value, so the gradient has to be
    // unwrapped before its stops can be listed. Stops after the second keep the colours that QML
    // gave them.
    if (QQuickItem* back = m_parts.at(backPart))
        if (QObject* gradient = back->property("gradient").value<QJSValue>().toQObject()) {
            QQmlListReference stops(gradient, "stops");
            for (qsizetype stop = 0; stop < std::min<qsizetype>(stops.count(), 2); ++stop)
                m_backStops.at(static_cast<std::size_t>(stop)) = stops.at(stop);
        }
    // Without a level the name takes the middle of the row, and the star goes.
    if (auto* level = qobject_cast<LabelItem*>(m_parts.at(levelPart)))
        connect(level, &LabelItem::shownTextChanged, this, [this] {
            arrange();
            colour();
        });
    if (QQuickItem* avatar = m_parts.at(avatarPart))
        connect(avatar, &QQuickItem::heightChanged, this, &StandingsRowItem::arrange);
    // Must come before the two calls, which do nothing until it is set.
    m_complete = true;
    arrange();
    colour();
}

void StandingsRowItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    NodeItem::geometryChange(newGeometry, oldGeometry);
    // A mere move changes nothing inside the row, since the parts are placed relative to it.
    if (newGeometry.size() != oldGeometry.size())
        arrange();
}

// False also when the level part is missing or is no `LabelItem`; the name is then centred and the
// star is told not to show.
bool StandingsRowItem::levelShown() const {
    const auto* level = qobject_cast<const LabelItem*>(m_parts.at(levelPart).data());
    return level && !level->shownText().isEmpty();
}

void StandingsRowItem::arrange() {
    if (!m_complete)
        return;
    const qreal w = width();
    const qreal h = height();
    // A row of 1000 by 100 gets a frame of 1008 by 108 at (-4, -4).
    if (QQuickItem* part = m_parts.at(framePart)) {
        part->setPosition({-frameOutset, -frameOutset});
        part->setSize({w + 2 * frameOutset, h + 2 * frameOutset});
    }
    if (QQuickItem* part = m_parts.at(backPart))
        part->setSize({w, h});
    if (QQuickItem* part = m_parts.at(zonePart))
        part->setHeight(h - 2 * zoneInset);
    if (QQuickItem* part = m_parts.at(placePart))
        part->setHeight(h);
    if (QQuickItem* part = m_parts.at(avatarPart))
        part->setY(centredY(part->height(), h));
    if (QQuickItem* part = m_parts.at(namePart)) {
        // The width is set before the height is read for centring, as a text's height may depend
        // on its width.
        part->setWidth(m_showsPrize ? nameWidthBesidePrize : nameWidth);
        part->setY(levelShown() ? nameTop : (h - part->height()) / 2);
    }
    if (QQuickItem* part = m_parts.at(goldPart)) {
        // Counted from the right edge, so the score moves along when the row's width changes.
        part->setX(w - scoreFromRight);
        part->setHeight(h);
    }
}

void StandingsRowItem::colour() {
    if (!m_complete)
        return;
    const bool own = this->own();
    if (QQuickItem* part = m_parts.at(framePart)) {
        part->setVisible(own);
        write(part, "radius", m_smallRadius + frameOutset);
        // `border` is a grouped property: the pen object is read from the part and its colour is
        // written there.
        write(part->property("border").value<QObject*>(), "color", withAlpha(m_gold, 0.75));
    }
    if (QQuickItem* part = m_parts.at(backPart)) {
        // The own row, being no plain one, takes the small radius too.
        write(part, "radius", m_back == plainBack ? plainRadius : m_smallRadius);
        write(part->property("border").value<QObject*>(), "color", withAlpha(m_outline, 0.8));
    }
    // Only one end differs from the common colours: a `back` of 0 pairs `firstTop` with
    // `otherBottom`, and 2 pairs `otherTop` with `lastBottom`. The own row replaces both ends.
    // QColor takes these numbers as opaque, although their alpha byte is zero.
    write(m_backStops.at(0), "color", QColor(own ? ownTop : m_back == firstBack ? firstTop : otherTop));
    write(m_backStops.at(1), "color", QColor(own ? ownBottom : m_back == lastBack ? lastBottom : otherBottom));
    if (QQuickItem* part = m_parts.at(zonePart)) {
        part->setVisible(m_zone > 0);
        // Any zone above 0 other than 1 and 2 turns red, 3 among them; 0 and below hide the mark.
        write(part, "color", m_zone == ownZone ? m_gold : m_zone == promotionZone ? m_green : m_red);
    }
    write(m_parts.at(placePart), "color", own ? QColor(ownPlace) : m_gold);
    if (QQuickItem* part = m_parts.at(starPart)) {
        write(part, "shows", levelShown());
        write(part, "tint", own ? QColor(ownLevel) : m_quietText);
    }
    write(m_parts.at(levelPart), "color", own ? QColor(ownLevel) : m_quietText);
    write(m_parts.at(goldPart), "color", own ? QColor(ownScore) : m_gold);
}

} // namespace tindral
