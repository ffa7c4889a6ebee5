/*
 * Keeps a shadow image placed around its parent item and gives it a default sprite. Each change of
 * parent moves the size connections to the new parent through `follow`, and each change of the
 * parent's size or of `drop` leads to `arrange`.
 */
#include "engine/qt/ShadowItem.h"

#include "engine/qt/PropertyChange.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QUrl>

namespace tindral {

ShadowItem::ShadowItem(QQuickItem* parent) : QQuickBorderImage(parent) {
    follow();
}

void ShadowItem::registerType() {
    qmlRegisterType<ShadowItem>("Tindral", 1, 0, "ShadowItem");
}

void ShadowItem::setDrop(qreal drop) {
    if (changeProperty(*this, m_drop, drop, &ShadowItem::dropChanged))
        arrange();
}

void ShadowItem::componentComplete() {
    // Before the image reads its source. A binding to the theme would give every shadow a script context.
    if (source().isEmpty()) {
        // Shared by all shadows. While it is still empty, the next shadow to complete evaluates
        // the expression again.
        static QUrl sprite;
        if (sprite.isEmpty())
            if (QQmlContext* context = qmlContext(this))
                sprite = QQmlExpression(context, nullptr, QStringLiteral("Theme.shadowSprite")).evaluate().toUrl();
        setSource(sprite);
    }
    QQuickBorderImage::componentComplete();
}

void ShadowItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickBorderImage::itemChange(change, value);
    if (change == ItemParentHasChanged)
        follow();
}

void ShadowItem::follow() {
    // Without this a former parent's size changes would still call `arrange`.
    disconnect(m_width);
    disconnect(m_height);
    if (QQuickItem* parent = parentItem()) {
        m_width = connect(parent, &QQuickItem::widthChanged, this, &ShadowItem::arrange);
        m_height = connect(parent, &QQuickItem::heightChanged, this, &ShadowItem::arrange);
    }
    arrange();
}

void ShadowItem::arrange() {
    const QQuickItem* parent = parentItem();
    // With a drop of 8, a parent of 100 by 50 gets a shadow of 168 by 118 at (-34, -26).
    setPosition({-reach(), m_drop - reach()});
    setSize(parent ? QSizeF(parent->width() + 2 * reach(), parent->height() + 2 * reach()) : QSizeF());
}

} // namespace tindral
