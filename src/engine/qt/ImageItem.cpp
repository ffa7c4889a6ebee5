#include "engine/qt/ImageItem.h"

#include "engine/qt/PictureDrawing.h"
#include "engine/qt/PropertyChange.h"
#include "engine/qt/ScriptObject.h"

#include <QQmlEngine>

namespace tindral {

ImageItem::ImageItem(QQuickItem* parent) : NodeItem(parent) {}

ImageItem::~ImageItem() = default;

void ImageItem::registerType() {
    qmlRegisterType<ImageItem>("Tindral", 1, 0, "ImageItem");
}

void ImageItem::setSprite(const QString& sprite) {
    if (changeProperty(*this, m_sprite, sprite, &ImageItem::spriteChanged))
        tellComponent("spriteChanged");
}

void ImageItem::setTint(const QColor& tint) {
    const bool changed = changeProperty(*this, m_tint, tint, &ImageItem::tintChanged);
    updateShaded();
    if (changed && m_drawing)
        m_drawing->tintChanged();
}

void ImageItem::setFill(qreal fill) {
    shadingChanged(changeProperty(*this, m_fill, fill, &ImageItem::fillChanged));
}

void ImageItem::setGreyscale(bool greyscale) {
    shadingChanged(changeProperty(*this, m_greyscale, greyscale, &ImageItem::greyscaleChanged));
}

void ImageItem::setUvOffset(QPointF offset) {
    shadingChanged(changeProperty(*this, m_uvOffset, offset, &ImageItem::uvOffsetChanged));
}

void ImageItem::setUvSize(QPointF size) {
    shadingChanged(changeProperty(*this, m_uvSize, size, &ImageItem::uvSizeChanged));
}

void ImageItem::setLateChanges(bool late) {
    changeProperty(*this, m_lateChanges, late, &ImageItem::lateChangesChanged);
}

void ImageItem::setSpriteUrl(const QUrl& url) {
    if (changeProperty(*this, m_spriteUrl, url, &ImageItem::spriteUrlChanged) && m_drawing)
        m_drawing->spriteUrlChanged();
}

void ImageItem::setNativeSize(QPointF size) {
    if (!changeProperty(*this, m_nativeSize, size, &ImageItem::nativeSizeChanged))
        return;
    followNativeSize();
    if (m_drawing)
        m_drawing->nativeSizeChanged();
}

void ImageItem::setImageShown(bool shown) {
    if (!changeProperty(*this, m_imageShown, shown, &ImageItem::imageShownChanged))
        return;
    if (shown && !hasSpriteUrl())
        tellComponent("shown");
    if (m_drawing)
        m_drawing->imageShownChanged();
}

void ImageItem::setDrawsSprite(bool draws) {
    // Made as the item is declared, so that the image comes before what is declared inside the picture.
    if (draws && !m_drawing)
        m_drawing = std::make_unique<PictureDrawing>(*this);
}

void ImageItem::setFit(int fit) {
    if (changeProperty(*this, m_fit, fit, &ImageItem::fitChanged) && m_drawing)
        m_drawing->layOut();
}

void ImageItem::setFillMode(int mode) {
    shadingChanged(changeProperty(*this, m_fillMode, mode, &ImageItem::fillModeChanged));
}

void ImageItem::componentComplete() {
    NodeItem::componentComplete();
    // A size given in QML is known by now, and the native size is not: what is not zero was given.
    m_implicitSizeGiven = implicitWidth() != 0 || implicitHeight() != 0;
    m_complete = true;
    followNativeSize();
}

void ImageItem::itemChange(ItemChange change, const ItemChangeData& value) {
    NodeItem::itemChange(change, value);
    // Told from C++, so that hiding or showing a tree runs no script in each of its pictures.
    if (change == ItemVisibleHasChanged && value.boolValue && !hasSpriteUrl())
        tellComponent("shown");
}

void ImageItem::followNativeSize() {
    if (m_complete && !m_implicitSizeGiven)
        setImplicitSize(m_nativeSize.x(), m_nativeSize.y());
}

void ImageItem::tellComponent(const char* handler) {
    // The object's own component, once it is there; it reads the sprite anew when it is bound in any case.
    if (!m_component)
        m_component = ScriptObject::of(*this, QLatin1String("Image"));
    if (m_component)
        m_component->call(QString::fromLatin1(handler));
}

void ImageItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    NodeItem::geometryChange(newGeometry, oldGeometry);
    // Exact comparisons, as QSizeF's own are fuzzy.
    if (m_drawing && (newGeometry.width() != oldGeometry.width() || newGeometry.height() != oldGeometry.height()))
        m_drawing->layOut();
}

void ImageItem::shadingChanged(bool changed) {
    updateShaded();
    if (changed && m_drawing)
        m_drawing->shadingChanged();
}

void ImageItem::updateShaded() {
    // Exact comparisons, as QPointF's own are fuzzy.
    const bool shaded = m_greyscale || m_fill < 1 || m_tint.redF() < 1 || m_tint.greenF() < 1 || m_tint.blueF() < 1 ||
                        m_uvOffset.x() != 0 || m_uvOffset.y() != 0 || m_uvSize.x() != 1 || m_uvSize.y() != 1;
    changeProperty(*this, m_shaded, shaded, &ImageItem::shadedChanged);
}

} // namespace tindral
