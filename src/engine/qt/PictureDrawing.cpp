#include "engine/qt/PictureDrawing.h"

#include "engine/assets/Resources.h"
#include "engine/qt/ImageItem.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>
#include <stdexcept>

namespace tindral {

namespace {

// Qt's `Image.Status` and `Image.FillMode`, whose header is not public.
constexpr int statusReady = 1;
constexpr int statusLoading = 2;
constexpr int fillStretch = 0;
constexpr int fillPreserveAspectCrop = 2;

/// The templates of a picture's image and of its effect, compiled once for each engine, and the image's properties.
struct Templates {
    QPointer<QQmlEngine> engine;
    QPointer<QQmlComponent> image;
    QPointer<QQmlComponent> effect;
    QMetaProperty status;
    QMetaProperty paintedWidth;
    QMetaProperty paintedHeight;
    QMetaProperty source;
    QMetaProperty fillMode;
    QMetaProperty mipmap;
    QMetaMethod onStatus;
    QMetaMethod onPaintedGeometry;
    QMetaMethod onIncomingStatus;
};

void requireReady(const QQmlComponent& component) {
    if (!component.isReady())
        throw std::runtime_error("A picture's template does not compile. " + component.errorString().toStdString());
}

Templates& templates() {
    static Templates templates;
    return templates;
}

Templates& templatesFor(QQmlEngine& engine) {
    Templates& made = templates();
    if (made.engine == &engine && made.image && made.effect)
        return made;
    made = {};
    made.engine = &engine;
    const QUrl folder = QUrl::fromLocalFile(QString::fromStdString(Resources::root() / "qml/Tindral/"));
    // Children of the engine, so that they go with it.
    made.image = new QQmlComponent(&engine, &engine);
    made.image->setData("import QtQuick\nImage {}\n", folder.resolved(QUrl("PictureImage.qml")));
    requireReady(*made.image);
    made.effect = new QQmlComponent(&engine, folder.resolved(QUrl("PictureEffect.qml")), &engine);
    requireReady(*made.effect);
    return made;
}

void findProperties(Templates& templates, const QObject& image, const QObject& drawing) {
    if (templates.status.isValid())
        return;
    const QMetaObject& type = *image.metaObject();
    const auto property = [&](const char* name) { return type.property(type.indexOfProperty(name)); };
    templates.status = property("status");
    templates.paintedWidth = property("paintedWidth");
    templates.paintedHeight = property("paintedHeight");
    templates.source = property("source");
    templates.fillMode = property("fillMode");
    templates.mipmap = property("mipmap");
    const QMetaObject& own = *drawing.metaObject();
    templates.onStatus = own.method(own.indexOfSlot("statusChanged()"));
    templates.onPaintedGeometry = own.method(own.indexOfSlot("paintedGeometryChanged()"));
    templates.onIncomingStatus = own.method(own.indexOfSlot("incomingStatusChanged()"));
}

// Pictures under this address are read on Qt's reader thread (`installSpriteImageProvider`).
bool readOffTheMainThread(const QUrl& url) {
    return url.scheme() == QLatin1String("image") && url.host() == QLatin1String("picture-later");
}

int statusOf(const QQuickItem& image) {
    return templates().status.read(&image).toInt();
}

QObject* anchorsOf(QQuickItem& item) {
    return item.property("anchors").value<QObject*>();
}

// As `GraphicsInfo.api` tells it: by the window's renderer once there is one.
bool drawnBySoftware(const QQuickItem& item) {
    if (const QQuickWindow* window = item.window())
        if (const QSGRendererInterface* renderer = window->rendererInterface())
            return renderer->graphicsApi() == QSGRendererInterface::Software;
    return QQuickWindow::sceneGraphBackend() == QLatin1String("software");
}

} // namespace

PictureDrawing::PictureDrawing(ImageItem& item) : m_item(item) {
    QQmlEngine* engine = qmlEngine(&item);
    if (!engine)
        throw std::runtime_error("A picture is drawn by an item that QML did not make");
    m_image = makeImage();
    const Templates& made = templates();
    connect(m_image, made.status.notifySignal(), this, made.onStatus);
    connect(m_image, made.paintedHeight.notifySignal(), this, made.onPaintedGeometry);
    m_image->setOpacity(item.tintAlpha());
    nativeSizeChanged();
    setImageVisible();
    if (item.hasSpriteUrl())
        spriteUrlChanged();
}

QQuickItem* PictureDrawing::makeImage() {
    Templates& made = templatesFor(*qmlEngine(&m_item));
    auto* image = qobject_cast<QQuickItem*>(made.image->create());
    findProperties(made, *image, *this);
    image->setParent(&m_item);
    image->setParentItem(&m_item);
    // Qt's anchors place it, as they round the item's centre to a whole pixel and not the image's.
    QObject* anchors = anchorsOf(*image);
    anchors->setProperty("centerIn", QVariant::fromValue(static_cast<QQuickItem*>(&m_item)));
    anchors->setProperty("alignWhenCentered", false);
    return image;
}

void PictureDrawing::layOut() {
    layOut(*m_image);
    if (m_incoming)
        layOut(*m_incoming);
    if (m_effect)
        writeCrop();
}

void PictureDrawing::layOut(QQuickItem& image) {
    const qreal width = m_item.width();
    const qreal height = m_item.height();
    const qreal nativeWidth = m_item.nativeWidth();
    const qreal nativeHeight = m_item.nativeHeight();
    QSizeF size(width, height);
    if (m_item.fit() == static_cast<int>(ImageItem::Fit::Inside)) {
        const qreal fitted = std::min(width / std::max(nativeWidth, 1.0), height / std::max(nativeHeight, 1.0));
        size = {nativeWidth * fitted, nativeHeight * fitted};
    }
    image.setSize(size);
    templates().fillMode.write(&image, m_item.fit() == static_cast<int>(ImageItem::Fit::Cover) ? fillPreserveAspectCrop
                                                                                               : fillStretch);
}

void PictureDrawing::nativeSizeChanged() {
    // Art of two thirds of the screen's height or more is drawn at about its own size, and needs no smaller copies,
    // which would take a third more memory and time to make. The choice goes by the sprite alone, so that all
    // pictures of one texture agree.
    const bool mipmapped = std::max(m_item.nativeWidth(), m_item.nativeHeight()) < 700;
    templates().mipmap.write(m_image, mipmapped);
    if (m_incoming)
        templates().mipmap.write(m_incoming, mipmapped);
    layOut();
    updateEffect();
}

void PictureDrawing::tintChanged() {
    m_image->setOpacity(m_item.tintAlpha());
    shadingChanged();
}

void PictureDrawing::spriteUrlChanged() {
    const QUrl url = m_item.spriteUrl();
    if (url == templates().source.read(m_image).toUrl()) {
        dropIncoming();
    } else if (readOffTheMainThread(url) && showsPicture()) {
        receive(url);
    } else {
        dropIncoming();
        templates().source.write(m_image, url);
    }
}

bool PictureDrawing::showsPicture() const {
    return statusOf(*m_image) == statusReady;
}

void PictureDrawing::receive(const QUrl& url) {
    const Templates& made = templates();
    if (!m_incoming) {
        m_incoming = makeImage();
        // Drawn nothing until it takes the first one's place, but visible, so that whoever waits for the pictures on
        // their way to the screen waits for it too.
        m_incoming->setOpacity(0);
        made.mipmap.write(m_incoming, made.mipmap.read(m_image));
        layOut(*m_incoming);
        connect(m_incoming, made.status.notifySignal(), this, made.onIncomingStatus);
    }
    // A file that Qt holds already is there at once, and takes the first one's place in this call.
    made.source.write(m_incoming, url);
    if (m_incoming && statusOf(*m_incoming) != statusLoading)
        takeIncoming();
}

void PictureDrawing::incomingStatusChanged() {
    if (m_incoming && statusOf(*m_incoming) != statusLoading)
        takeIncoming();
}

void PictureDrawing::takeIncoming() {
    QQuickItem* shown = std::exchange(m_image, std::exchange(m_incoming, nullptr));
    const Templates& made = templates();
    disconnect(m_image, made.status.notifySignal(), this, made.onIncomingStatus);
    connect(m_image, made.status.notifySignal(), this, made.onStatus);
    connect(m_image, made.paintedHeight.notifySignal(), this, made.onPaintedGeometry);
    // In the first one's place, below what stands inside the picture and its effect.
    m_image->stackBefore(shown);
    m_image->setOpacity(m_item.tintAlpha());
    if (m_effect) {
        m_effect->setProperty("source", QVariant::fromValue(m_image));
        anchorsOf(*m_effect)->setProperty("fill", QVariant::fromValue(m_image));
        writeCrop();
    }
    disconnect(shown, nullptr, this, nullptr);
    shown->setParentItem(nullptr);
    shown->deleteLater();
    setImageVisible();
    updateEffect();
}

void PictureDrawing::dropIncoming() {
    if (!m_incoming)
        return;
    m_incoming->setParentItem(nullptr);
    std::exchange(m_incoming, nullptr)->deleteLater();
}

void PictureDrawing::imageShownChanged() {
    setImageVisible();
    if (m_effect)
        m_effect->setVisible(m_item.imageShown());
}

void PictureDrawing::shadingChanged() {
    if (m_effect)
        writeShading();
    updateEffect();
}

void PictureDrawing::statusChanged() {
    updateEffect();
}

void PictureDrawing::paintedGeometryChanged() {
    if (m_effect)
        writeCrop();
}

void PictureDrawing::setImageVisible() {
    m_image->setVisible(m_item.imageShown() && !m_effect);
}

// The effect is made once its picture has been read: one made while a picture read off the main thread is on its
// way takes no texture from the hidden image, and draws nothing.
void PictureDrawing::updateEffect() {
    const bool wanted = m_item.shaded() && m_item.nativeWidth() > 0 &&
                        templates().status.read(m_image).toInt() == statusReady && !drawnBySoftware(m_item);
    if (wanted == !m_effect.isNull())
        return;
    if (wanted) {
        makeEffect();
    } else {
        m_effect->setParentItem(nullptr);
        m_effect->setVisible(false);
        m_effect->deleteLater();
        m_effect = nullptr;
    }
    setImageVisible();
}

void PictureDrawing::makeEffect() {
    QQmlComponent& effect = *templates().effect;
    m_effect = qobject_cast<QQuickItem*>(effect.beginCreate(templates().engine->rootContext()));
    m_effect->setProperty("source", QVariant::fromValue(m_image));
    writeShading();
    writeCrop();
    m_effect->setParent(&m_item);
    m_effect->setParentItem(&m_item);
    // Drawn where the image would be, below what stands inside the picture.
    m_effect->stackAfter(m_image);
    anchorsOf(*m_effect)->setProperty("fill", QVariant::fromValue(m_image));
    m_effect->setVisible(m_item.imageShown());
    effect.completeCreate();
}

void PictureDrawing::writeShading() {
    m_effect->setProperty("tint", m_item.tint());
    m_effect->setProperty("uvOffset", m_item.uvOffset());
    m_effect->setProperty("uvSize", m_item.uvSize());
    m_effect->setProperty("grey", m_item.greyscale() ? 1.0 : 0.0);
    m_effect->setProperty("fill", m_item.fill());
    m_effect->setProperty("fillMode", static_cast<qreal>(m_item.fillMode()));
}

void PictureDrawing::writeCrop() {
    // A covering picture shows only the middle of its sprite.
    const Templates& made = templates();
    m_effect->setProperty("crop", QPointF(m_image->width() / made.paintedWidth.read(m_image).toReal(),
                                          m_image->height() / made.paintedHeight.read(m_image).toReal()));
}

} // namespace tindral
