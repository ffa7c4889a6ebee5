#pragma once

#include "engine/qt/NodeItem.h"

#include <QPointer>

namespace tindral {

/// The base of the kit's `Portrait`: a face in a frame. Its QML declares the face and the frame, in this order and
/// without bindings; this item takes `size` as its implicit width and height, and lays them out: the frame over its
/// whole rectangle, the face a tenth of its width in from every side. Anchors did it before, which cost every portrait
/// six live script objects.
class PortraitItem : public NodeItem {
    Q_OBJECT
    /// The side, the frame's ornament included.
    Q_PROPERTY(qreal size READ side WRITE setSide NOTIFY sizeChanged)

public:
    explicit PortraitItem(QQuickItem* parent = nullptr);

    /// Makes the type known to QML as `PortraitItem` of the module `Tindral`.
    static void registerType();

    qreal side() const { return m_side; }
    void setSide(qreal side);

signals:
    void sizeChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void arrange();

    qreal m_side = 140;
    bool m_complete = false;
    QPointer<QQuickItem> m_face;
    QPointer<QQuickItem> m_frame;
};

} // namespace tindral
