/*
 * Draws a set of specks as scene graph nodes that are reused from frame to frame. New specks are
 * stored and a repaint is requested; the paint step then matches the node count to the specks and
 * rewrites each node's place, opacity and picture. Tinted textures are cached in the root node, so
 * they live as long as it does.
 */
#include "engine/qt/ParticleCanvas.h"

#include "engine/qt/Conversions.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace tindral {

namespace {

/// The root of the specks' nodes, with one texture for each colour.
class SpeckLayer : public QSGNode {
public:
    explicit SpeckLayer(const Sprite& sprite) : m_picture(QString::fromStdString(sprite.file())) {}

    QSGTexture* texture(QQuickWindow& window, Color color) {
        const auto tint = toQt(color).value<QColor>();
        auto& texture = m_textures[tint.rgba()];
        if (!texture)
            texture.reset(window.createTextureFromImage(tinted(tint)));
        return texture.get();
    }

private:
    QImage tinted(const QColor& tint) const {
        QImage image = m_picture.convertToFormat(QImage::Format_ARGB32);
        // Four bytes a pixel leave no padding between rows, so one span covers the image. Writing
        // through bits() detaches it from the untinted picture. A channel of 200 under a tint of
        // 128 becomes 100.
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb)))
            pixel = qRgba(qRed(pixel) * tint.red() / 255, qGreen(pixel) * tint.green() / 255,
                          qBlue(pixel) * tint.blue() / 255, qAlpha(pixel) * tint.alpha() / 255);
        return image;
    }

    QImage m_picture;
    std::map<QRgb, std::unique_ptr<QSGTexture>> m_textures;
};

} // namespace

ParticleCanvas::ParticleCanvas(QQuickItem& parent, Sprite sprite) : QQuickItem(&parent), m_sprite(std::move(sprite)) {
    setFlag(ItemHasContents);
}

void ParticleCanvas::show(std::vector<Speck> specks) {
    // Going from some specks to none must still pass, so that the old ones are cleared.
    if (!m_sprite || (specks.empty() && m_specks.empty()))
        return;
    m_specks = std::move(specks);
    update();
}

QSGNode* ParticleCanvas::updatePaintNode(QSGNode* old, UpdatePaintNodeData* /*data*/) {
    if (!old && m_specks.empty())
        return nullptr;
    auto* layer = old ? static_cast<SpeckLayer*>(old) : new SpeckLayer(m_sprite);
    // Surplus nodes go first, so the loop below ends with one node for each speck. Deleting a node
    // deletes its children too.
    while (layer->childCount() > std::ssize(m_specks)) {
        QSGNode* last = layer->lastChild();
        layer->removeChildNode(last);
        delete last;
    }

    const float aspect = m_sprite.height() / m_sprite.width();
    QSGNode* next = layer->firstChild();
    for (const Speck& speck : m_specks) {
        const bool isNew = !next;
        auto* place = isNew ? new QSGTransformNode : static_cast<QSGTransformNode*>(next);
        // The casts rely on the fixed nesting built below: transform, opacity, image.
        auto* fade = isNew ? new QSGOpacityNode : static_cast<QSGOpacityNode*>(place->firstChild());
        auto* picture = isNew ? window()->createImageNode() : static_cast<QSGImageNode*>(fade->firstChild());

        if (QSGTexture* texture = layer->texture(*window(), speck.color); picture->texture() != texture) {
            picture->setTexture(texture);
            picture->setSourceRect({{}, texture->textureSize()});
            picture->setFiltering(QSGTexture::Linear);
        }
        // Centred on the origin, so that the speck turns about its middle. With an aspect of 0.5,
        // a width of 20 gives a height of 10, starting at (-10, -5).
        picture->setRect({-speck.width / 2, -speck.width * aspect / 2, speck.width, speck.width * aspect});
        fade->setOpacity(speck.opacity);
        place->setMatrix(QTransform::fromTranslate(speck.center.x(), speck.center.y()).rotate(speck.rotation));
        if (isNew) {
            fade->appendChildNode(picture);
            place->appendChildNode(fade);
            layer->appendChildNode(place);
        }
        next = place->nextSibling();
    }
    return layer;
}

} // namespace tindral
