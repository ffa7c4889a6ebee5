#pragma once

#include "engine/qt/ImageItem.h"

#include <QColor>
#include <QPointer>

#include <array>

namespace tindral {

/// The base of the kit's `FillBar`: a bar that code drives as an `Image`, through its fill. Its QML declares, without
/// bindings, the track and the coloured fill (with a gradient of three stops); this item sizes and colours them from
/// its values and those of its image. Bindings in a `BarFill` of its own did it before, which cost every bar some
/// twenty live script objects.
///
/// The fill shows the image's `fill` once the image is shown, and nothing before. A tint from code other than white
/// replaces the `tone`, and its alpha is the fill's opacity.
class FillBarItem : public ImageItem {
    Q_OBJECT
    Q_PROPERTY(QColor tone READ tone WRITE setTone NOTIFY toneChanged)
    /// Whether the bar draws its track: bars without one stack on one that has it.
    Q_PROPERTY(bool track READ track WRITE setTrack NOTIFY trackChanged)

public:
    explicit FillBarItem(QQuickItem* parent = nullptr);

    /// Makes the type known to QML as `FillBarItem` of the module `Tindral`.
    static void registerType();

    QColor tone() const { return m_tone; }
    void setTone(const QColor& tone);
    bool track() const { return m_track; }
    void setTrack(bool track);

    /// Sizes and colours a `BarFill`'s rectangle and its gradient's three stops, as it fills an area of `size` up to
    /// `share`, `inset` from its edges: never narrower than its round ends, and hidden at no share.
    static void arrangeFill(QQuickItem& fill, const std::array<QPointer<QObject>, 3>& stops, QSizeF size, qreal share,
                            qreal inset, const QColor& tone);
    /// The first three stops of a rectangle's gradient.
    static std::array<QPointer<QObject>, 3> gradientStops(QQuickItem& rectangle);

signals:
    void toneChanged();
    void trackChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void arrange();

    QColor m_tone{0xff, 0xc9, 0x40};
    bool m_track = true;
    bool m_complete = false;
    // The track and the fill, in the order that QML declares them.
    QPointer<QQuickItem> m_trackPart;
    QPointer<QQuickItem> m_fillPart;
    std::array<QPointer<QObject>, 3> m_fillStops;
};

} // namespace tindral
