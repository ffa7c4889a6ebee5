#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickItem>

#include <array>
#include <optional>

namespace tindral {

/// The base of the kit's `ButtonFace`: the glossy key that buttons are drawn with. Its QML declares, without bindings,
/// a drop shadow, the key's side, the cap (with a gradient of two stops) and the gloss on the cap; this item sizes and
/// colours them from its values. Bindings did it before, which cost every face some thirty live script objects.
///
/// The cap sinks when `pressed`, through its `y`, which is written as QML would write it, so that a `Behavior` on it
/// eases the change.
class ButtonFaceItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor tone READ tone WRITE setTone NOTIFY toneChanged)
    /// The colour of a dulled face.
    Q_PROPERTY(QColor dulledTone READ dulledTone WRITE setDulledTone NOTIFY dulledToneChanged)
    /// The corners' radius: a quarter of the height, at most 22, unless it is given.
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(qreal gloss READ gloss WRITE setGloss NOTIFY glossChanged)
    Q_PROPERTY(bool pressed READ pressed WRITE setPressed NOTIFY pressedChanged)
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY hoveredChanged)
    Q_PROPERTY(bool dulled READ dulled WRITE setDulled NOTIFY dulledChanged)
    /// How far below the cap the key's side reaches.
    Q_PROPERTY(qreal depth READ depth NOTIFY depthChanged)

public:
    using QQuickItem::QQuickItem;

    /// Makes the type known to QML as `ButtonFaceItem` of the module `Tindral`.
    static void registerType();

    QColor tone() const { return m_tone; }
    void setTone(const QColor& tone);
    QColor dulledTone() const { return m_dulledTone; }
    void setDulledTone(const QColor& tone);
    qreal radius() const;
    void setRadius(qreal radius);
    qreal gloss() const { return m_gloss; }
    void setGloss(qreal gloss);
    bool pressed() const { return m_pressed; }
    void setPressed(bool pressed);
    bool hovered() const { return m_hovered; }
    void setHovered(bool hovered);
    bool dulled() const { return m_dulled; }
    void setDulled(bool dulled);
    qreal depth() const;

signals:
    void toneChanged();
    void dulledToneChanged();
    void radiusChanged();
    void glossChanged();
    void pressedChanged();
    void hoveredChanged();
    void dulledChanged();
    void depthChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    /// The face's colour as it shows now.
    QColor shown() const;
    void arrange();
    void colour();

    QColor m_tone{0x1f, 0xa3, 0x47};
    QColor m_dulledTone{0x2a, 0x35, 0x57};
    std::optional<qreal> m_radius;
    qreal m_gloss = 1;
    bool m_pressed = false;
    bool m_hovered = false;
    bool m_dulled = false;
    bool m_complete = false;
    // The shadow, the side, the cap and the gloss, in the order that QML declares them.
    std::array<QPointer<QQuickItem>, 4> m_parts;
    std::array<QPointer<QObject>, 2> m_capStops;
};

} // namespace tindral
