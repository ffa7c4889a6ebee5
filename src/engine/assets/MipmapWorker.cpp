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

namespace {

using Job = std::function<void(QOpenGLExtraFunctions*)>;

// The worker's thread and its queue. It lives for the whole process, so that a thread that hands it a job after it
// stopped (a picture read, or a factory destroyed, on Qt's reader thread) finds it refusing the job, not gone. It is
// made when the worker first starts, once the application and Qt's OpenGL have begun, and so goes before Qt's own
// statics at the process's end, if nothing stopped it, but after the last upload.
class Worker {
public:
    Worker() = default;
    ~Worker() { end(); }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    /// Starts the thread with a context that shares the textures of `shared`, on the main thread.
    void begin(QOpenGLContext& shared) {
        const std::lock_guard lock(m_mutex);
        if (m_thread.joinable())
            return;
        m_surface = std::make_unique<QOffscreenSurface>();
        m_surface->setFormat(shared.format());
        m_surface->create();
        m_stopping = false;
        m_thread = std::thread([this, &shared, format = shared.format()] { run(shared, format); });
    }

    /// Makes what it was given, takes no more and stops the thread, on the main thread.
    void end() {
        {
            const std::lock_guard lock(m_mutex);
            if (!m_thread.joinable())
                return;
            m_stopping = true;
        }
        m_wake.notify_one();
        m_thread.join();
        const std::lock_guard lock(m_mutex);
        m_thread = {};
        m_surface.reset();
    }

    /// Queues `job` for the worker's thread, from any thread; false if the worker does not run.
    bool post(Job job) {
        {
            const std::lock_guard lock(m_mutex);
            if (!m_thread.joinable() || m_stopping)
                return false;
            m_jobs.push_back(std::move(job));
        }
        m_wake.notify_one();
        return true;
    }

private:
    void run(QOpenGLContext& shared, const QSurfaceFormat& format) {
        QOpenGLContext context;
        context.setFormat(format);
        context.setShareContext(&shared);
        const bool current = context.create() && context.makeCurrent(m_surface.get());
        QOpenGLExtraFunctions* gl = current ? context.extraFunctions() : nullptr;
        for (;;) {
            Job job;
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

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
    // Made and destroyed on the main thread, as Qt asks; the worker's context draws to it.
    std::unique_ptr<QOffscreenSurface> m_surface;
};

Worker& worker() {
    static Worker theWorker;
    return theWorker;
}

std::atomic<bool> running = false;

} // namespace

class MipmappedUpload {
public:
    MipmappedUpload(QSize size, bool alpha, std::shared_future<GLuint> texture)
        : size(size), alpha(alpha), texture(std::move(texture)) {}

    ~MipmappedUpload() {
        if (taken)
            return;
        // Jobs run in turn, so the texture is made when this runs; no context drew it. A worker that no longer runs
        // leaves it to its context's end.
        worker().post([texture = std::move(texture)](QOpenGLExtraFunctions* gl) {
            if (const GLuint id = texture.get(); gl != nullptr && id != 0)
                gl->glDeleteTextures(1, &id);
        });
    }

    MipmappedUpload(const MipmappedUpload&) = delete;
    MipmappedUpload& operator=(const MipmappedUpload&) = delete;

    const QSize size;
    const bool alpha;
    std::shared_future<GLuint> texture;
    // Whether a Qt texture took the texture, on the main thread. The destructor reads it after the last reference has
    // gone, which the reference count orders after every use.
    bool taken = false;
};

namespace {

// Textures whose Qt texture has gone, to delete once the frame that may still draw them is on screen. On the main
// thread alone, which Qt's basic loop draws on.
std::vector<GLuint> released;

MipmappedTextureWrapper wrapper;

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

std::unique_ptr<QSGTexture> wrapInQt(unsigned texture, QSize size, bool alpha, QQuickWindow& window) {
    QQuickWindow::CreateTextureOptions options = QQuickWindow::TextureHasMipmaps;
    if (alpha)
        options |= QQuickWindow::TextureHasAlphaChannel;
    return std::unique_ptr<QSGTexture>(QNativeInterface::QSGOpenGLTexture::fromNative(texture, &window, size, options));
}

// A texture is deleted in the context that draws it, once the frame that may still draw it is on screen.
void deleteReleasedAfterEachFrame(QQuickWindow& window) {
    static constexpr const char* watched = "tindralDeletesReleasedTextures";
    if (window.property(watched).toBool())
        return;
    window.setProperty(watched, true);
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

} // namespace

void startMipmapWorker() {
    if (running || QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        return;
    // Qt's contexts share their textures with the application's, made with it, so that the worker starts at once.
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    if (shared == nullptr || !shared->isValid())
        return;
    worker().begin(*shared);
    running = true;
}

void stopMipmapWorker() {
    running = false;
    // Those released since the last frame, or after the window that drew them went, are deleted last by the worker,
    // whose context shares them; any that are released later wait for the worker's next start.
    if (!released.empty())
        worker().post([textures = std::exchange(released, {})](QOpenGLExtraFunctions* gl) {
            if (gl != nullptr)
                gl->glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
        });
    worker().end();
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
    auto promise = std::make_shared<std::promise<GLuint>>();
    auto made = std::make_shared<MipmappedUpload>(image.size(), image.hasAlphaChannel(), promise->get_future().share());
    const bool posted = worker().post([promise, image = std::move(image)](QOpenGLExtraFunctions* gl) {
        promise->set_value(gl != nullptr ? upload(*gl, image) : 0);
    });
    if (posted)
        return made;
    // The worker stopped meanwhile: there is no texture to own.
    made->taken = true;
    return nullptr;
}

QSGTexture* mipmappedTexture(const std::shared_ptr<MipmappedUpload>& upload, QQuickWindow& window) {
    if (!upload || upload->taken || !running)
        return nullptr;
    const GLuint id = upload->texture.get();
    if (id == 0)
        return nullptr;
    std::unique_ptr<QSGTexture> made =
        wrapper ? wrapper(id, upload->size, upload->alpha, window) : wrapInQt(id, upload->size, upload->alpha, window);
    // The main thread's context has not drawn it: the upload keeps it, and the worker deletes it with the upload.
    if (!made || made->rhiTexture() == nullptr)
        return nullptr;
    upload->taken = true;
    auto* texture = new MadeTexture(std::move(made), upload->size, upload->alpha);
    deleteReleasedAfterEachFrame(window);
    QObject::connect(texture, &QObject::destroyed, [id] { released.push_back(id); });
    return texture;
}

void wrapMipmappedTexturesWith(MipmappedTextureWrapper replacement) {
    wrapper = std::move(replacement);
}

void waitForMipmapWorker() {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> waited = done->get_future();
    if (worker().post([done](QOpenGLExtraFunctions*) { done->set_value(); }))
        waited.wait();
}

} // namespace tindral
