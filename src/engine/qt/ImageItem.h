#pragma once

#include "engine/qt/NodeItem.h"

#include <QColor>
#include <QUrl>

#include <memory>

namespace tindral {

class PictureDrawing;
class ScriptObject;

/// The base of `ImageNode`: the item of an object with an `Image` component. Its values live here rather than as
/// properties declared in QML, where the script engine would keep a value of its own for each colour, point and address
/// of every picture, and make garbage each time a binding read one.
class ImageItem : public NodeItem {
    Q_OBJECT
    Q_PROPERTY(QString sprite READ sprite WRITE setSprite NOTIFY spriteChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)
    /// The tint's alpha.
    Q_PROPERTY(qreal tintAlpha READ tintAlpha NOTIFY tintChanged)
    Q_PROPERTY(qreal fill READ fill WRITE setFill NOTIFY fillChanged)
    Q_PROPERTY(bool greyscale READ greyscale WRITE setGreyscale NOTIFY greyscaleChanged)
    Q_PROPERTY(QPointF uvOffset READ uvOffset WRITE setUvOffset NOTIFY uvOffsetChanged)
    Q_PROPERTY(QPointF uvSize READ uvSize WRITE setUvSize NOTIFY uvSizeChanged)
    /// Whether anything but the plain sprite is drawn: a tint, a grey, a part of the sprite, or a fill below 1.
    Q_PROPERTY(bool shaded READ shaded NOTIFY shadedChanged)
    Q_PROPERTY(bool lateChanges READ lateChanges WRITE setLateChanges NOTIFY lateChangesChanged)
    Q_PROPERTY(QUrl spriteUrl READ spriteUrl WRITE setSpriteUrl NOTIFY spriteUrlChanged)
    Q_PROPERTY(bool hasSpriteUrl READ hasSpriteUrl NOTIFY spriteUrlChanged)
    Q_PROPERTY(QPointF nativeSize READ nativeSize WRITE setNativeSize NOTIFY nativeSizeChanged)
    Q_PROPERTY(qreal nativeWidth READ nativeWidth NOTIFY nativeSizeChanged)
    Q_PROPERTY(qreal nativeHeight READ nativeHeight NOTIFY nativeSizeChanged)
    Q_PROPERTY(bool imageShown READ imageShown WRITE setImageShown NOTIFY imageShownChanged)
    /// The offset's y, read as a plain number where a binding follows a moving part of the sprite.
    Q_PROPERTY(qreal uvOffsetY READ uvOffsetY NOTIFY uvOffsetChanged)
    /// Whether the item draws its sprite itself, as a `Picture` does, with an `Image` child of its own and a shader in
    /// its place while it is shaded; set once, where the item is declared. A bare `ImageNode` draws nothing.
    Q_PROPERTY(bool drawsSprite READ drawsSprite WRITE setDrawsSprite FINAL)
    /// How a drawn sprite meets the item's rectangle: a `Fit`.
    Q_PROPERTY(int fit READ fit WRITE setFit NOTIFY fitChanged)
    /// The direction of a fill below 1, as the shader takes it: `Picture.FillMode`.
    Q_PROPERTY(int fillMode READ fillMode WRITE setFillMode NOTIFY fillModeChanged)

public:
    /// The numbers of `Picture.Fit`.
    enum class Fit { Inside, Stretch, Cover };

    explicit ImageItem(QQuickItem* parent = nullptr);
    ~ImageItem() override;

    /// Makes the type known to QML as `ImageItem` of the module `Tindral`.
    static void registerType();

    QString sprite() const { return m_sprite; }
    void setSprite(const QString& sprite);
    QColor tint() const { return m_tint; }
    void setTint(const QColor& tint);
    qreal tintAlpha() const { return m_tint.alphaF(); }
    qreal fill() const { return m_fill; }
    void setFill(qreal fill);
    bool greyscale() const { return m_greyscale; }
    void setGreyscale(bool greyscale);
    QPointF uvOffset() const { return m_uvOffset; }
    qreal uvOffsetY() const { return m_uvOffset.y(); }
    void setUvOffset(QPointF offset);
    QPointF uvSize() const { return m_uvSize; }
    void setUvSize(QPointF size);
    bool shaded() const { return m_shaded; }
    bool lateChanges() const { return m_lateChanges; }
    void setLateChanges(bool late);
    QUrl spriteUrl() const { return m_spriteUrl; }
    void setSpriteUrl(const QUrl& url);
    bool hasSpriteUrl() const { return !m_spriteUrl.isEmpty(); }
    QPointF nativeSize() const { return m_nativeSize; }
    void setNativeSize(QPointF size);
    qreal nativeWidth() const { return m_nativeSize.x(); }
    qreal nativeHeight() const { return m_nativeSize.y(); }
    bool imageShown() const { return m_imageShown; }
    void setImageShown(bool shown);
    bool drawsSprite() const { return m_drawing != nullptr; }
    void setDrawsSprite(bool draws);
    int fit() const { return m_fit; }
    void setFit(int fit);
    int fillMode() const { return m_fillMode; }
    void setFillMode(int mode);

signals:
    void spriteChanged();
    void tintChanged();
    void fillChanged();
    void greyscaleChanged();
    void uvOffsetChanged();
    void uvSizeChanged();
    void shadedChanged();
    void lateChangesChanged();
    void spriteUrlChanged();
    void nativeSizeChanged();
    void imageShownChanged();
    void fitChanged();
    void fillModeChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    /// The implicit size is the native one, unless QML gives one.
    void followNativeSize();
    /// Calls a handler of the object's `Image` component: "spriteChanged", or "shown" when the picture first shows
    /// without an address.
    void tellComponent(const char* handler);
    void shadingChanged(bool changed);
    void updateShaded();

    QString m_sprite;
    QColor m_tint{Qt::white};
    qreal m_fill = 1;
    bool m_greyscale = false;
    QPointF m_uvOffset{0, 0};
    QPointF m_uvSize{1, 1};
    bool m_shaded = false;
    bool m_lateChanges = false;
    QUrl m_spriteUrl;
    QPointF m_nativeSize;
    bool m_imageShown = true;
    int m_fit = 0;
    int m_fillMode = 0;
    std::unique_ptr<PictureDrawing> m_drawing;
    ScriptObject* m_component = nullptr;
    bool m_complete = false;
    bool m_implicitSizeGiven = false;
};

} // namespace tindral
