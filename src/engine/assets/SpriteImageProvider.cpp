#include "engine/assets/SpriteImageProvider.h"

#include "engine/assets/MipmapWorker.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"

#include "base/Log.h"
#include "base/Scheduler.h"
#include "files/KeptFile.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QImageReader>
#include <QMutex>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickImageProvider>
#include <QQuickTextureFactory>
#include <QQuickWindow>
#include <QSGTexture>
#include <QThread>

#include <QDir>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

#include <future>
#include <limits>
#include <map>
#include <set>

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

// How large a picture is to be read, besides the size that Qt requests: `cover` is a size in the window's pixels that
// the picture is drawn to cover, and `least` the share of its own size below which it is never read (the window's scale
// of a picture drawn at its design size). None of either reads it whole.
struct Shown {
    QSize cover;
    double least = 0;

    bool any() const { return !cover.isEmpty() || least > 0; }

    /// The size to read a picture of `size` at: never above its own, nor below what the window shows of it.
    QSize fitted(const QSize& size) const {
        if (!any() || size.isEmpty())
            return size;
        const double scale = std::min(
            1.0, std::max({least, cover.width() / double(size.width()), cover.height() / double(size.height())}));
        return {std::min(size.width(), int(std::ceil(size.width() * scale))),
                std::min(size.height(), int(std::ceil(size.height() * scale)))};
    }

    /// From an address's `cover=WxH` and `least=S`.
    static Shown fromQuery(const QUrl& url) {
        const QUrlQuery query(url);
        Shown shown;
        const QStringList cover = query.queryItemValue(QStringLiteral("cover")).split(u'x');
        if (cover.size() == 2)
            shown.cover = QSize(cover[0].toInt(), cover[1].toInt()).expandedTo({0, 0});
        shown.least = std::clamp(query.queryItemValue(QStringLiteral("least")).toDouble(), 0.0, 1.0);
        return shown;
    }
};

// A picture file opened through the files library, which Qt's reader reads as far as it needs: only the header for the
// size alone. Qt's own opening by name would wait for ever on a FIFO put in the file's place.
class PictureFile final : public QIODevice {
public:
    explicit PictureFile(const QString& file) : m_file(files::FileReader::open(file.toStdString(), PictureFileBound)) {
        // Unbuffered, so that the position is where the file is read next.
        if (m_file.isOpen())
            open(ReadOnly | Unbuffered);
        else if (m_file.found() != files::Found::Absent)
            sayOnce(files::cannotRead(file.toStdString(), m_file.reason()));
    }

    bool isSequential() const override { return false; }
    qint64 size() const override { return static_cast<qint64>(m_file.size()); }

protected:
    qint64 readData(char* data, qint64 most) override {
        return static_cast<qint64>(m_file.readAt(static_cast<std::size_t>(pos()),
                                                 {data, static_cast<std::size_t>(std::max<qint64>(most, 0))}));
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Pictures are read on several threads, and shown again and again; the log is the main thread's.
    static void sayOnce(std::string line) {
        static QMutex saidLock;
        static std::set<std::string> said;
        const QMutexLocker lock(&saidLock);
        if (said.insert(line).second)
            Scheduler::post([line = std::move(line)] { Log::error(line); });
    }

    files::FileReader m_file;
};

// Reads a picture file the way Qt's own loading does: no larger than a `requested` width or height (0 for any), and
// keeping its proportions; and no larger than what is `shown` of it.
QImage readPicture(const QString& file, const QSize& requested, const Shown& shown = {}) {
    PictureFile device(file);
    QImageReader reader(&device);
    const QSize size = reader.size();
    if (size.isValid() && (requested.width() > 0 || requested.height() > 0)) {
        const int most = std::numeric_limits<int>::max();
        const QSize bound(requested.width() > 0 ? requested.width() : most,
                          requested.height() > 0 ? requested.height() : most);
        const QSize fitted = size.scaled(bound, Qt::KeepAspectRatio);
        if (fitted.width() < size.width())
            reader.setScaledSize(fitted);
    } else if (size.isValid() && shown.fitted(size) != size) {
        reader.setScaledSize(shown.fitted(size));
    }
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_RGBA8888_Premultiplied
                                                         : QImage::Format_RGB32);
}

QString cleanFile(const QString& file) {
    return QDir::cleanPath(file);
}

// Pictures that the start is known to show at once, each decoded on a thread of its own from the start of the process
// on, while the main thread makes the window and the scenes. Qt asks for them on the main thread, which then takes the
// decoded picture, waiting for it if it is not done yet, and reads it as before if it was not made ready at the size
// asked. A picture is taken once: a later showing reads its file again. One that is never shown is held until the end.
class Prefetched {
public:
    void add(const QString& file, const Shown& shown) {
        const QMutexLocker lock(&m_mutex);
        if (!m_pictures.contains(file))
            m_pictures.emplace(file, Picture{shown, std::async(std::launch::async, [file, shown] {
                                                 return readPicture(file, {}, shown);
                                             })});
    }

    std::optional<QImage> take(const QString& file, const Shown& shown) {
        std::future<QImage> picture;
        {
            const QMutexLocker lock(&m_mutex);
            const auto found = m_pictures.find(file);
            if (found == m_pictures.end() || found->second.shown.cover != shown.cover ||
                found->second.shown.least != shown.least)
                return std::nullopt;
            picture = std::move(found->second.image);
            m_pictures.erase(found);
        }
        return picture.get();
    }

private:
    struct Picture {
        Shown shown;
        std::future<QImage> image;
    };

    QMutex m_mutex;
    std::map<QString, Picture> m_pictures;
};

Prefetched& prefetched() {
    static Prefetched pictures;
    return pictures;
}

// A picture from a file whose decoded pixels live only until its texture has them. Qt's own factory keeps them for as
// long as the picture is shown, beside the texture; this one reads the file again if a texture is asked for once more
// (a new window, a lost graphics context). Its `image()` is empty once the texture has the pixels: Qt asks for it on
// every new use of a cached picture, for its colour space alone, and reading the file each time would cost more than
// keeping the pixels. Text documents, which draw the image itself, take their pictures from the file's own address.
class PictureTextureFactory final : public QQuickTextureFactory {
public:
    // A picture read smaller than its file for the size it is `shown` at keeps its file's `size` towards Qt, which lays
    // it out and maps it onto its rectangle as before: only its texture holds fewer pixels.
    PictureTextureFactory(QString file, QSize requested, Shown shown, QSize size, QImage image, bool mipmaps)
        : m_file(std::move(file)),
          m_requested(requested),
          m_shown(shown),
          m_size(size),
          m_mipmaps(mipmaps),
          m_bytes(static_cast<int>(image.sizeInBytes())),
          m_image(std::move(image)) {
        if (mipmapped())
            m_upload = uploadWithMipmaps(m_image);
    }

    PictureTextureFactory(const PictureTextureFactory&) = delete;
    PictureTextureFactory& operator=(const PictureTextureFactory&) = delete;

    QSGTexture* createTexture(QQuickWindow* window) const override {
        const bool openGL = window->rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
        std::shared_ptr<MipmappedUpload> upload;
        {
            const QMutexLocker lock(&m_mutex);
            upload = std::exchange(m_upload, {});
        }
        const bool uploaded = upload && openGL;
        if (uploaded) {
            if (QSGTexture* texture = mipmappedTexture(upload, *window)) {
                const QMutexLocker lock(&m_mutex);
                m_image = {};
                return texture;
            }
        }
        // An upload that no texture took goes here, with its pixels.
        upload.reset();
        QImage image = takeImage();
        if (!uploaded && mipmapped() && openGL && mipmapWorkerTakes(image)) {
            if (QSGTexture* texture = mipmappedTexture(uploadWithMipmaps(image), *window))
                return texture;
        }
        return window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
    }

    /// Waits for the smaller copies that the worker makes, if any: on a reader thread, so that the texture is made of
    /// them at once when Qt has the picture, rather than the main thread waiting there.
    void waitForMipmaps() const {
        std::shared_ptr<MipmappedUpload> upload;
        {
            const QMutexLocker lock(&m_mutex);
            upload = m_upload;
        }
        tindral::waitForMipmaps(upload);
    }

    QSize textureSize() const override { return m_size; }
    int textureByteCount() const override { return m_bytes; }

    QImage image() const override {
        const QMutexLocker lock(&m_mutex);
        return m_image;
    }

private:
    QImage takeImage() const {
        const QMutexLocker lock(&m_mutex);
        return m_image.isNull() ? readPicture(m_file, m_requested, m_shown) : std::exchange(m_image, {});
    }

    const QString m_file;
    const QSize m_requested;
    const Shown m_shown;
    const QSize m_size;
    // The pictures that `Picture` draws with mipmaps (below 700 pixels either way), and those whose address asks for
    // them (`?mipmaps`), have their smaller copies made by the mipmap worker, if it runs, where Qt would have the
    // driver make them on the main thread. Each is handed to the worker as soon as it is read, on the thread that reads
    // it: Qt's reader thread for `image://picture-later/`. The factory and the worker share nothing but the worker's
    // queue, under the worker's lock, and the upload, whose copies come through a promise: a texture asked for before
    // the worker is done waits for them, and a factory destroyed first, on any thread, lets its upload go with them.
    // The texture is made on the main thread, and deleted there after the frame that drew it last.
    bool mipmapped() const {
        return mipmapWorkerRuns() && (m_mipmaps || std::max(m_size.width(), m_size.height()) < 700);
    }

    const bool m_mipmaps;
    const int m_bytes;
    mutable QMutex m_mutex;
    mutable QImage m_image;
    mutable std::shared_ptr<MipmappedUpload> m_upload;
};

// Pictures from files, at `image://picture/` followed by the file's address, read where Qt asks for them: on the main
// thread, at once. Under `image://picture-later/` they are read on Qt's reader thread, and shown a frame or two later;
// Qt reads a provider's texture there only when the provider insists on it.
class PictureProvider final : public QQuickImageProvider {
public:
    explicit PictureProvider(Flags flags = {}) : QQuickImageProvider(Texture, flags) {}

    QQuickTextureFactory* requestTexture(const QString& address, QSize* size, const QSize& requested) override {
        const QUrl url(address);
        QString file = QQmlFile::urlToLocalFileOrQrc(url);
        const bool requestsSize = requested.width() > 0 || requested.height() > 0;
        const Shown shown = requestsSize ? Shown{} : Shown::fromQuery(url);
        std::optional<QImage> ready;
        if (!requestsSize)
            ready = prefetched().take(cleanFile(file), shown);
        QImage image = ready ? std::move(*ready) : readPicture(file, requested, shown);
        if (image.isNull())
            return nullptr;
        QSize whole = image.size();
        if (shown.any()) {
            PictureFile device(file);
            whole = QImageReader(&device).size();
        }
        const QSize laidOut = whole.isValid() ? whole : image.size();
        if (size != nullptr)
            *size = laidOut;
        auto* factory = new PictureTextureFactory(std::move(file), requested, shown, laidOut, std::move(image),
                                                  QUrlQuery(url).hasQueryItem(QStringLiteral("mipmaps")));
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            factory->waitForMipmaps();
        return factory;
    }
};

} // namespace

void prefetchPictures(std::initializer_list<PrefetchedPicture> pictures) {
    const std::filesystem::path folder = Resources::root() / "sprites";
    for (const PrefetchedPicture& picture : pictures) {
        prefetched().add(cleanFile(QString::fromStdString(folder / (std::string(picture.name) + ".png"))),
                         Shown{picture.coverWidth > 0 && picture.coverHeight > 0
                                   ? QSize(picture.coverWidth, picture.coverHeight)
                                   : QSize(),
                               picture.least});
    }
}

void installSpriteImageProvider(QQmlEngine& engine) {
    engine.addImageProvider(QStringLiteral("sprite"), new SpriteImageProvider);
    engine.addImageProvider(QStringLiteral("picture"), new PictureProvider);
    engine.addImageProvider(QStringLiteral("picture-later"),
                            new PictureProvider(QQmlImageProviderBase::ForceAsynchronousImageLoading));
}

} // namespace tindral
