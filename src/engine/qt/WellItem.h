#pragma once

#include "engine/qt/NodeItem.h"

#include <QColor>
#include <QPointer>

namespace tindral {

/// The base of the kit's `Well`: a sunken area inside a panel, or a row of a list. Its QML declares, without bindings,
/// the rectangle under its children; this item sizes and colours it from its values. Bindings did it before, which
/// cost every row some eight live script objects.
class WellItem : public NodeItem {
    Q_OBJECT
    /// Theme.smallRadius unless given.
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    /// Theme.row unless given.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /// Marks the player's own row or the chosen one.
    Q_PROPERTY(bool highlighted READ highlighted WRITE setHighlighted NOTIFY highlightedChanged)

public:
    using NodeItem::NodeItem;

    /// Makes the type known to QML as `WellItem` of the module `Tindral`.
    static void registerType();

    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    bool highlighted() const { return m_highlighted; }
    void setHighlighted(bool highlighted);

signals:
    void radiusChanged();
    void colorChanged();
    void highlightedChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void arrange();

    qreal m_radius = 18;
    QColor m_color{0x10, 0x1a, 0x36};
    bool m_highlighted = false;
    // The rectangle, the first child that QML declares.
    QPointer<QQuickItem> m_ground;
};

} // namespace tindral
