#pragma once

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace tindral {

class ImageItem;

/// What draws a `Picture`: the item's `Image` child, laid out and set from the item's values, and the shader effect
/// that takes its place while the picture is shaded. Written in C++ rather than as bindings, which would give each of
/// the hundreds of pictures on a screen a dozen script objects for the script engine to mark in every collection.
/// A picture that shows one file and changes to another that is read off the main thread keeps showing the first until
/// the second has been read, in a second image that then takes the first one's place: no gap, and no frame that waits
/// for a file.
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
    void incomingStatusChanged();

private:
    QQuickItem* makeImage();
    void layOut(QQuickItem& image);
    /// Whether the image shows a picture that a change should keep until the next has been read.
    bool showsPicture() const;
    /// Reads the address into the second image, which takes the first one's place once it has been read.
    void receive(const QUrl& url);
    void takeIncoming();
    void dropIncoming();
    void setImageVisible();
    void updateEffect();
    void makeEffect();
    void writeShading();
    void writeCrop();

    ImageItem& m_item;
    QQuickItem* m_image = nullptr;
    /// The image that reads the picture's next file while the first still shows the last.
    QQuickItem* m_incoming = nullptr;
    QPointer<QQuickItem> m_effect;
};

} // namespace tindral
