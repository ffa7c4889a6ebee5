#include "engine/assets/SpriteImageProvider.h"

#include "engine/assets/Sprite.h"

#include <QQmlEngine>
#include <QQuickImageProvider>

namespace tindral {
namespace {

class SpriteImageProvider final : public QQuickImageProvider {
public:
    // Qt asks a provider of pixmaps on the main thread only, which is where the catalogue lives.
    SpriteImageProvider() : QQuickImageProvider(Pixmap) {}

    QPixmap requestPixmap(const QString& name, QSize* size, const QSize&) override {
        const Sprite sprite = Sprite::find(name.toStdString());
        if (sprite.pixels().empty())
            return {};
        const QImage bottomUp(reinterpret_cast<const uchar*>(sprite.pixels().data()), static_cast<int>(sprite.width()),
                              static_cast<int>(sprite.height()), QImage::Format_RGBA8888);
        if (size != nullptr)
            *size = bottomUp.size();
        return QPixmap::fromImage(bottomUp.mirrored());
    }
};

} // namespace

void installSpriteImageProvider(QQmlEngine& engine) {
    engine.addImageProvider(QStringLiteral("sprite"), new SpriteImageProvider);
}

} // namespace tindral
