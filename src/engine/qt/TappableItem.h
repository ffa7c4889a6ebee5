#pragma once

#include "engine/qt/ControlItem.h"

#include <QPointer>

namespace tindral {

/// The base of the kit's `Tappable`: a button with a look of its own. Its QML declares, without bindings, the face
/// that its children stand on; this item keeps the face as large as itself and shrinks it to `pressedScale` while it
/// is pressed. The face's `scale` is written as QML would write it, so that a `Behavior` on it eases the change.
/// Bindings did it before, which cost every button a script context.
class TappableItem : public ControlItem {
    Q_OBJECT
    Q_PROPERTY(qreal pressedScale READ pressedScale WRITE setPressedScale NOTIFY pressedScaleChanged)

public:
    explicit TappableItem(QQuickItem* parent = nullptr);

    /// Makes the type known to QML as `TappableItem` of the module `Tindral`.
    static void registerType();

    qreal pressedScale() const { return m_pressedScale; }
    void setPressedScale(qreal scale);

signals:
    void pressedScaleChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void press();

    qreal m_pressedScale = 0.95;
    // What the face was last asked to become: while its Behavior eases, its own scale is still the old one.
    qreal m_faceScale = 1;
    bool m_complete = false;
    QPointer<QQuickItem> m_face;
};

} // namespace tindral
