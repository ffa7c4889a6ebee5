/*
 * Turns a glyph's name into a sprite and its size into a width and height, on those axes that QML
 * leaves open. componentComplete() decides the axes once, and follow() writes the size to them.
 */
#include "engine/qt/GlyphItem.h"

#include "engine/qt/PropertyChange.h"

#include <QQmlEngine>
#include <QtQuick/private/qquickanchors_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace tindral {

void GlyphItem::registerType() {
    qmlRegisterType<GlyphItem>("Tindral", 1, 0, "GlyphItem");
}

void GlyphItem::setName(const QString& name) {
    // "star" becomes "glyph_star", while an empty name clears the sprite instead of asking for the
    // bare prefix.
    if (changeProperty(*this, m_name, name, &GlyphItem::nameChanged))
        setSprite(name.isEmpty() ? QString() : QStringLiteral("glyph_") + name);
}

void GlyphItem::setSize(qreal size) {
    if (changeProperty(*this, m_size, size, &GlyphItem::sizeChanged))
        follow();
}

void GlyphItem::componentComplete() {
    // Everything QML gives is there by now: a width, a height, or anchors that stretch the glyph.
    QQuickItemPrivate* item = QQuickItemPrivate::get(this);
    const QQuickAnchors::Anchors used = item->_anchors ? item->_anchors->usedAnchors() : QQuickAnchors::Anchors();
    const bool filled = item->_anchors && item->_anchors->fill();
    // Both flags must be settled before follow() runs, as its setWidth() and setHeight() make
    // widthValid() and heightValid() true.
    m_ownsWidth = !item->widthValid() && !filled &&
                  !(used.testFlag(QQuickAnchors::LeftAnchor) && used.testFlag(QQuickAnchors::RightAnchor));
    m_ownsHeight = !item->heightValid() && !filled &&
                   !(used.testFlag(QQuickAnchors::TopAnchor) && used.testFlag(QQuickAnchors::BottomAnchor));
    follow();
    ImageItem::componentComplete();
}

void GlyphItem::follow() {
    if (m_ownsWidth)
        setWidth(m_size);
    if (m_ownsHeight)
        setHeight(m_size);
}

} // namespace tindral
