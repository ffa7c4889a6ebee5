#include "engine/qt/ImageItem.h"

#include <QQmlEngine>

namespace tindral {

namespace {

template <typename T, typename Signal>
void change(ImageItem& item, T& field, const T& value, Signal changed) {
    if (field == value)
        return;
    field = value;
    (item.*changed)();
}

} // namespace

void ImageItem::registerType() {
    qmlRegisterType<ImageItem>("Tindral", 1, 0, "ImageItem");
}

void ImageItem::setSprite(const QString& sprite) {
    change(*this, m_sprite, sprite, &ImageItem::spriteChanged);
}

void ImageItem::setTint(const QColor& tint) {
    change(*this, m_tint, tint, &ImageItem::tintChanged);
    updateShaded();
}

void ImageItem::setFill(qreal fill) {
    change(*this, m_fill, fill, &ImageItem::fillChanged);
    updateShaded();
}

void ImageItem::setGreyscale(bool greyscale) {
    change(*this, m_greyscale, greyscale, &ImageItem::greyscaleChanged);
    updateShaded();
}

void ImageItem::setUvOffset(QPointF offset) {
    change(*this, m_uvOffset, offset, &ImageItem::uvOffsetChanged);
    updateShaded();
}

void ImageItem::setUvSize(QPointF size) {
    change(*this, m_uvSize, size, &ImageItem::uvSizeChanged);
    updateShaded();
}

void ImageItem::setLateChanges(bool late) {
    change(*this, m_lateChanges, late, &ImageItem::lateChangesChanged);
}

void ImageItem::setSpriteUrl(const QUrl& url) {
    change(*this, m_spriteUrl, url, &ImageItem::spriteUrlChanged);
}

void ImageItem::setNativeSize(QPointF size) {
    change(*this, m_nativeSize, size, &ImageItem::nativeSizeChanged);
}

void ImageItem::setImageShown(bool shown) {
    change(*this, m_imageShown, shown, &ImageItem::imageShownChanged);
}

void ImageItem::itemChange(ItemChange change, const ItemChangeData& value) {
    NodeItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue && !hasSpriteUrl())
        emit shownWithoutUrl();
}

void ImageItem::updateShaded() {
    // Exact comparisons, as QPointF's own are fuzzy.
    const bool shaded = m_greyscale || m_fill < 1 || m_tint.redF() < 1 || m_tint.greenF() < 1 || m_tint.blueF() < 1 ||
                        m_uvOffset.x() != 0 || m_uvOffset.y() != 0 || m_uvSize.x() != 1 || m_uvSize.y() != 1;
    change(*this, m_shaded, shaded, &ImageItem::shadedChanged);
}

} // namespace tindral
