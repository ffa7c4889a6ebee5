#include "engine/assets/MipmapWorker.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QQuickWindow>
#include <QSGTexture>
#include <QtQuick/qsgtexture_platform.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace tindral {

class MipmappedUpload {
public:
    QSize size;
    bool alpha = true;
    std::shared_future<GLuint> texture;
};

namespace {

class Worker {
public:
    Worker() = default;

    /// Starts the thread with a context that shares the textures of `shared`, on the main thread. Jobs posted before
    /// wait for it.
    void begin(QOpenGLContext& shared) {
        if (m_thread.joinable())
            return;
        m_format = shared.format();
        m_surface.setFormat(m_format);
        m_surface.create();
        m_thread = std::thread([this, &shared] { run(shared); });
    }

    ~Worker() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_one();
        if (m_thread.joinable())
            m_thread.join();
    }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void post(std::function<void(QOpenGLExtraFunctions*)> job) {
        {
            const std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
    }

private:
    void run(QOpenGLContext& shared) {
        QOpenGLContext context;
        context.setFormat(m_format);
        context.setShareContext(&shared);
        const bool current = context.create() && context.makeCurrent(&m_surface);
        QOpenGLExtraFunctions* gl = current ? context.extraFunctions() : nullptr;
        for (;;) {
            std::function<void(QOpenGLExtraFunctions*)> job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                if (m_jobs.empty())
                    break;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job(gl);
        }
        if (current)
            context.doneCurrent();
    }

    QSurfaceFormat m_format;
    QOffscreenSurface m_surface;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void(QOpenGLExtraFunctions*)>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

std::unique_ptr<Worker> worker;
std::atomic<bool> running = false;

// Textures whose Qt texture has gone, to delete once the frame that may still draw them is on screen.
std::vector<GLuint> released;

int levelsFor(QSize size) {
    int levels = 1;
    for (int most = std::max(size.width(), size.height()); most > 1; most /= 2)
        ++levels;
    return levels;
}

// As Qt makes a mipmapped texture of 8-bit RGBA for a picture: each level allocated, the picture into the first, the
// others made by the driver, so that the pixels are the same as when Qt makes them.
GLuint upload(QOpenGLExtraFunctions& gl, const QImage& image) {
    GLuint texture = 0;
    gl.glGenTextures(1, &texture);
    gl.glBindTexture(GL_TEXTURE_2D, texture);
    const int levels = levelsFor(image.size());
    for (int level = 0; level < levels; ++level)
        gl.glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, std::max(1, image.width() >> level),
                        std::max(1, image.height() >> level), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                       image.constBits());
    gl.glGenerateMipmap(GL_TEXTURE_2D);
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    // The main thread's context draws it next: it must be complete by then.
    gl.glFinish();
    return texture;
}

// A texture whose mipmaps are made: Qt's texture from an OpenGL object would make them again, on the main thread, the
// first time it is drawn. This one hands out that texture's own and leaves it as it is.
class MadeTexture final : public QSGTexture {
public:
    MadeTexture(std::unique_ptr<QSGTexture> made, QSize size, bool alpha)
        : m_made(std::move(made)), m_size(size), m_alpha(alpha) {}

    qint64 comparisonKey() const override { return m_made->comparisonKey(); }
    QRhiTexture* rhiTexture() const override { return m_made->rhiTexture(); }
    QSize textureSize() const override { return m_size; }
    bool hasAlphaChannel() const override { return m_alpha; }
    bool hasMipmaps() const override { return true; }
    void commitTextureOperations(QRhi*, QRhiResourceUpdateBatch*) override {}

private:
    std::unique_ptr<QSGTexture> m_made;
    QSize m_size;
    bool m_alpha;
};

} // namespace

void startMipmapWorker() {
    if (worker || QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        return;
    // Qt's contexts share their textures with the application's, made with it, so that the worker starts at once.
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    if (shared == nullptr || !shared->isValid())
        return;
    worker = std::make_unique<Worker>();
    worker->begin(*shared);
    running = true;
}

void stopMipmapWorker() {
    running = false;
    worker.reset();
    released.clear();
}

bool mipmapWorkerRuns() {
    return running;
}

bool mipmapWorkerTakes(const QImage& image) {
    return image.format() == QImage::Format_RGBA8888_Premultiplied && !image.isNull() &&
           image.bytesPerLine() == image.width() * 4;
}

std::shared_ptr<MipmappedUpload> uploadWithMipmaps(QImage image) {
    if (!running || !mipmapWorkerTakes(image))
        return nullptr;
    auto made = std::make_shared<MipmappedUpload>();
    made->size = image.size();
    made->alpha = image.hasAlphaChannel();
    auto promise = std::make_shared<std::promise<GLuint>>();
    made->texture = promise->get_future().share();
    worker->post([promise, image = std::move(image)](QOpenGLExtraFunctions* gl) {
        promise->set_value(gl != nullptr ? upload(*gl, image) : 0);
    });
    return made;
}

void dropUpload(std::shared_ptr<MipmappedUpload> upload) {
    if (!upload || !running)
        return;
    // Jobs run in turn, so the upload is done when this runs; the main thread's context never drew it.
    worker->post([upload = std::move(upload)](QOpenGLExtraFunctions* gl) {
        if (const GLuint id = upload->texture.get(); gl != nullptr && id != 0)
            gl->glDeleteTextures(1, &id);
    });
}

QSGTexture* mipmappedTexture(const std::shared_ptr<MipmappedUpload>& upload, QQuickWindow& window) {
    if (!upload || !worker)
        return nullptr;
    const GLuint id = upload->texture.get();
    if (id == 0)
        return nullptr;
    QQuickWindow::CreateTextureOptions options = QQuickWindow::TextureHasMipmaps;
    if (upload->alpha)
        options |= QQuickWindow::TextureHasAlphaChannel;
    std::unique_ptr<QSGTexture> made(
        QNativeInterface::QSGOpenGLTexture::fromNative(id, &window, upload->size, options));
    if (!made || made->rhiTexture() == nullptr) {
        released.push_back(id);
        return nullptr;
    }
    auto* texture = new MadeTexture(std::move(made), upload->size, upload->alpha);
    // A texture is deleted in the context that draws it, once the frame that may still draw it is on screen.
    static QQuickWindow* watched = nullptr;
    if (watched != &window) {
        watched = &window;
        QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&window] {
            if (released.empty())
                return;
            auto* context = static_cast<QOpenGLContext*>(
                window.rendererInterface()->getResource(&window, QSGRendererInterface::OpenGLContextResource));
            if (context == nullptr || (QOpenGLContext::currentContext() != context && !context->makeCurrent(&window)))
                return;
            const std::vector<GLuint> textures = std::exchange(released, {});
            context->functions()->glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
        });
    }
    QObject::connect(texture, &QObject::destroyed, [id] { released.push_back(id); });
    return texture;
}

} // namespace tindral
