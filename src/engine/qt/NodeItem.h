#pragma once

#include <QPointF>
#include <QQuickItem>

#include <optional>

namespace tindral {

/// The base of `Node`: the item of a scene object. Its pivot and anchors are shares of its own and of its parent's
/// rectangle, with y up, read once when the object is made. They live here rather than as properties declared in QML,
/// where the script engine would keep a value of its own for each of them in every object.
class NodeItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QPointF pivot READ pivot WRITE setPivot)
    Q_PROPERTY(QPointF anchorMin READ anchorMin WRITE setAnchorMin)
    /// The same as `anchorMin` unless it is given.
    Q_PROPERTY(QPointF anchorMax READ anchorMax WRITE setAnchorMax)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    /// Whether the pointer stops at this rectangle.
    Q_PROPERTY(bool hit READ hit WRITE setHit NOTIFY hitChanged)
    /// Switched by a CanvasLayer.
    Q_PROPERTY(bool drawn READ drawn WRITE setDrawn NOTIFY drawnChanged)
    /// The item is visible while it is active and drawn, unless this is given, which then decides alone. Kept here
    /// rather than as a binding of `visible` in QML, which cost every scene object two live script objects; a Node is
    /// given `shows`, never `visible`, which this would overrule.
    Q_PROPERTY(bool shows READ shows WRITE setShows NOTIFY showsChanged)

public:
    using QQuickItem::QQuickItem;

    /// Makes the type known to QML as `NodeItem` of the module `Tindral`.
    static void registerType();

    QPointF pivot() const { return m_pivot; }
    void setPivot(QPointF pivot) { m_pivot = pivot; }
    QPointF anchorMin() const { return m_anchorMin; }
    void setAnchorMin(QPointF anchor) { m_anchorMin = anchor; }
    QPointF anchorMax() const { return m_anchorMax.value_or(m_anchorMin); }
    void setAnchorMax(QPointF anchor) { m_anchorMax = anchor; }
    bool active() const { return m_active; }
    void setActive(bool active);
    bool hit() const { return m_hit; }
    void setHit(bool hit);
    bool drawn() const { return m_drawn; }
    void setDrawn(bool drawn);
    bool shows() const { return m_shows.value_or(m_active && m_drawn); }
    void setShows(bool shows);
    /// For a destroyed tree: hidden for good, whatever `active`, `drawn` and `shows` say from then on.
    void bury();

signals:
    void activeChanged();
    void hitChanged();
    void drawnChanged();
    void showsChanged();

protected:
    void componentComplete() override;

private:
    void show();

    QPointF m_pivot{0.5, 0.5};
    QPointF m_anchorMin{0.5, 0.5};
    std::optional<QPointF> m_anchorMax;
    bool m_active = true;
    bool m_hit = false;
    bool m_drawn = true;
    std::optional<bool> m_shows;
    bool m_buried = false;
};

} // namespace tindral
