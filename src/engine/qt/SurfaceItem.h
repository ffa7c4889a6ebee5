#pragma once

#include <QColor>
#include <QPointer>
#include <QtQuick/private/qquickrectangle_p.h>

#include <array>

namespace tindral {

/// The base of the kit's `Surface`: the look of a raised panel, a rectangle with a gradient from `topColor` to
/// `bottomColor` and a shadow while `raised`. Its QML declares the gradient's two stops and the shadow without
/// bindings; this item colours the one and shows the other. Bindings did it before, which cost every panel some ten
/// live script objects.
class SurfaceItem : public QQuickRectangle {
    Q_OBJECT
    /// Theme.panelTop unless given.
    Q_PROPERTY(QColor topColor READ topColor WRITE setTopColor NOTIFY topColorChanged)
    /// Theme.panelBottom unless given.
    Q_PROPERTY(QColor bottomColor READ bottomColor WRITE setBottomColor NOTIFY bottomColorChanged)
    Q_PROPERTY(bool raised READ raised WRITE setRaised NOTIFY raisedChanged)

public:
    using QQuickRectangle::QQuickRectangle;

    /// Makes the type known to QML as `SurfaceItem` of the module `Tindral`.
    static void registerType();

    QColor topColor() const { return m_topColor; }
    void setTopColor(const QColor& color);
    QColor bottomColor() const { return m_bottomColor; }
    void setBottomColor(const QColor& color);
    bool raised() const { return m_raised; }
    void setRaised(bool raised);

signals:
    void topColorChanged();
    void bottomColorChanged();
    void raisedChanged();

protected:
    void componentComplete() override;

private:
    void colour();

    QColor m_topColor{0x26, 0x37, 0x5f};
    QColor m_bottomColor{0x14, 0x1f, 0x3c};
    bool m_raised = true;
    bool m_complete = false;
    // The shadow, the first child that QML declares, and the gradient's stops.
    QPointer<QQuickItem> m_shadow;
    std::array<QPointer<QObject>, 2> m_stops;
};

} // namespace tindral
