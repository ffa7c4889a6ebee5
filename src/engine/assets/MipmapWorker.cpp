#include "engine/assets/MipmapWorker.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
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

using Job = std::function<void()>;

// The worker's thread and its queue. It lives for the whole process, so that a thread that hands it a job after it
// stopped (a picture read, or a factory destroyed, on Qt's reader thread) finds it refusing the job, not gone. It
// makes no OpenGL call: the software driver frees, on the thread that ends a window's frame, memory that a context of
// the same share group on another thread may be reading at that moment.
class Worker {
public:
    Worker() = default;
    ~Worker() { end(); }

    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void begin() {
        const std::lock_guard lock(m_mutex);
        if (m_thread.joinable())
            return;
        m_stopping = false;
        m_thread = std::thread([this] { run(); });
    }

    /// Does what it was given, takes no more and stops the thread.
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
    void run() {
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
            job();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

Worker& worker() {
    static Worker theWorker;
    return theWorker;
}

std::atomic<bool> running = false;

using Levels = std::vector<QImage>;

} // namespace

class MipmappedUpload {
public:
    MipmappedUpload(QSize size, bool alpha, std::shared_future<Levels> levels)
        : size(size), alpha(alpha), levels(std::move(levels)) {}

    const QSize size;
    const bool alpha;
    // The picture and its smaller copies, each half the size of the one before, down to one pixel.
    std::shared_future<Levels> levels;
    // Whether a Qt texture was made of it, on the main thread: it is made once.
    bool taken = false;
};

namespace {

// Textures whose Qt texture has gone, to delete once the frame that may still draw them is on screen. On the main
// thread alone, which Qt's basic loop draws on.
std::vector<GLuint> released;

MipmappedTextureWrapper wrapper;

// Each level averages the pixels of the one before, as a driver's own mipmaps do; premultiplied, so that transparent
// pixels add no colour.
Levels levelsOf(const QImage& image) {
    Levels levels{image};
    for (QSize size = image.size(); size.width() > 1 || size.height() > 1;) {
        size = {std::max(1, size.width() / 2), std::max(1, size.height() / 2)};
        QImage level = levels.back().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (level.format() != image.format())
            level.convertTo(image.format());
        levels.push_back(std::move(level));
    }
    return levels;
}

// Makes an 8-bit RGBA texture of `levels` in the current context, which must be the window's, and leaves the
// context's state as Qt left it.
GLuint upload(QOpenGLFunctions& gl, const Levels& levels) {
    GLint bound = 0;
    GLint alignment = 4;
    gl.glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    gl.glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    GLuint texture = 0;
    gl.glGenTextures(1, &texture);
    gl.glBindTexture(GL_TEXTURE_2D, texture);
    gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    for (std::size_t level = 0; level < levels.size(); ++level)
        gl.glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA, levels[level].width(),
                        levels[level].height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, levels[level].constBits());
    gl.glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    gl.glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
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

// The window's context, current on the main thread, where Qt's basic loop draws with it; nullptr before the window
// has one.
QOpenGLContext* currentContextOf(QQuickWindow& window) {
    QSGRendererInterface* renderer = window.rendererInterface();
    auto* context =
        renderer != nullptr
            ? static_cast<QOpenGLContext*>(renderer->getResource(&window, QSGRendererInterface::OpenGLContextResource))
            : nullptr;
    if (context == nullptr || (QOpenGLContext::currentContext() != context && !context->makeCurrent(&window)))
        return nullptr;
    return context;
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
        if (QOpenGLContext* context = currentContextOf(window)) {
            const std::vector<GLuint> textures = std::exchange(released, {});
            context->functions()->glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
        }
    });
}

// Deletes the released textures in the context that Qt's contexts share their textures with
// (`Qt::AA_ShareOpenGLContexts`), on the main thread, where no window draws meanwhile; they stay for a window's next
// frame if it cannot be made current.
void deleteReleasedNow() {
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    if (released.empty() || shared == nullptr || !shared->isValid())
        return;
    QOpenGLContext* previous = QOpenGLContext::currentContext();
    QSurface* previousSurface = previous != nullptr ? previous->surface() : nullptr;
    QOffscreenSurface surface;
    surface.setFormat(shared->format());
    surface.create();
    if (!shared->makeCurrent(&surface))
        return;
    const std::vector<GLuint> textures = std::exchange(released, {});
    shared->functions()->glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
    shared->doneCurrent();
    if (previous != nullptr && previousSurface != nullptr)
        previous->makeCurrent(previousSurface);
}

} // namespace

void startMipmapWorker() {
    if (running || QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL)
        return;
    worker().begin();
    running = true;
}

void stopMipmapWorker() {
    running = false;
    worker().end();
    // Those released since the last frame, or after the window that drew them went, are deleted now.
    deleteReleasedNow();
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
    auto promise = std::make_shared<std::promise<Levels>>();
    auto made = std::make_shared<MipmappedUpload>(image.size(), image.hasAlphaChannel(), promise->get_future().share());
    if (worker().post([promise, image = std::move(image)] { promise->set_value(levelsOf(image)); }))
        return made;
    // The worker stopped meanwhile.
    return nullptr;
}

void waitForMipmaps(const std::shared_ptr<MipmappedUpload>& upload) {
    if (upload)
        upload->levels.wait();
}

QSGTexture* mipmappedTexture(const std::shared_ptr<MipmappedUpload>& upload, QQuickWindow& window) {
    if (!upload || upload->taken || !running)
        return nullptr;
    const Levels& levels = upload->levels.get();
    QOpenGLContext* context = currentContextOf(window);
    if (levels.empty() || context == nullptr)
        return nullptr;
    const GLuint id = tindral::upload(*context->functions(), levels);
    std::unique_ptr<QSGTexture> made =
        wrapper ? wrapper(id, upload->size, upload->alpha, window) : wrapInQt(id, upload->size, upload->alpha, window);
    if (!made || made->rhiTexture() == nullptr) {
        // No frame has drawn it.
        if (currentContextOf(window) != nullptr)
            context->functions()->glDeleteTextures(1, &id);
        return nullptr;
    }
    upload->taken = true;
    auto* texture = new MadeTexture(std::move(made), upload->size, upload->alpha);
    deleteReleasedAfterEachFrame(window);
    QObject::connect(texture, &QObject::destroyed, [id] { released.push_back(id); });
    return texture;
}

void wrapMipmappedTexturesWith(MipmappedTextureWrapper replacement) {
    wrapper = std::move(replacement);
}

bool runOnMipmapWorker(std::function<void()> job) {
    return worker().post(std::move(job));
}

void waitForMipmapWorker() {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> waited = done->get_future();
    if (worker().post([done] { done->set_value(); }))
        waited.wait();
}

} // namespace tindral
