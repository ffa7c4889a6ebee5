#pragma once

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace tindral {

class ImageItem;

/// What draws a `Picture`: the item's `Image` child, laid out and set from the item's values, and the shader effect
/// that takes its place while the picture is shaded. Written in C++ rather than as bindings, which would give each of
/// the hundreds of pictures on a screen a dozen script objects for the script engine to mark in every collection.
class PictureDrawing final : public QObject {
    Q_OBJECT

public:
    /// Makes the image as the item's next child.
    explicit PictureDrawing(ImageItem& item);

    /// The item's size, native size or fit changed.
    void layOut();
    /// The item's native size changed.
    void nativeSizeChanged();
    void tintChanged();
    void spriteUrlChanged();
    void imageShownChanged();
    /// Its shading changed: the tint's colour, the grey, the part of the sprite or the fill.
    void shadingChanged();

private slots:
    void statusChanged();
    void paintedGeometryChanged();

private:
    void setImageVisible();
    void updateEffect();
    void makeEffect();
    void writeShading();
    void writeCrop();

    ImageItem& m_item;
    QQuickItem* m_image = nullptr;
    QPointer<QQuickItem> m_effect;
};

} // namespace tindral
