#include "engine/assets/MipmapWorker.h"
#include "engine/OnScreenTest.h"
#include "engine/qt/QtHost.h"
#include "support/TemporaryFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickTextureFactory>
#include <QQuickWindow>
#include <QSGTexture>
#include <QUrl>
#include <QtQuick/qsgtexture_platform.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <deque>
#include <future>
#include <iterator>
#include <mutex>
#include <thread>

namespace tindral {
namespace {

// An OpenGL context of the test's own, sharing the textures of Qt's and the worker's, to look at them.
class Inspector {
public:
    Inspector() {
        QOpenGLContext* shared = QOpenGLContext::globalShareContext();
        m_surface.setFormat(shared->format());
        m_surface.create();
        m_context.setFormat(shared->format());
        m_context.setShareContext(shared);
        EXPECT_TRUE(m_context.create());
    }

    /// Whether `name` is a texture now.
    bool alive(GLuint name) {
        const bool is = use().glIsTexture(name);
        m_context.doneCurrent();
        return is;
    }

    /// The colour of the first pixel of `level` of the texture `name`, or black if it cannot be read.
    QColor colour(GLuint name, int level) {
        QOpenGLExtraFunctions& gl = use();
        GLuint framebuffer = 0;
        gl.glGenFramebuffers(1, &framebuffer);
        gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, level);
        std::array<uchar, 4> pixel{};
        if (gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
            gl.glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
        gl.glDeleteFramebuffers(1, &framebuffer);
        m_context.doneCurrent();
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    /// Makes a texture of one `colour` pixel under `name`, as a driver that gives a freed name to the next texture
    /// would.
    void reuse(GLuint name, QColor colour) {
        QOpenGLExtraFunctions& gl = use();
        const std::array<uchar, 4> pixel{uchar(colour.red()), uchar(colour.green()), uchar(colour.blue()), 255};
        gl.glBindTexture(GL_TEXTURE_2D, name);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        gl.glBindTexture(GL_TEXTURE_2D, 0);
        gl.glFinish();
        m_context.doneCurrent();
    }

    void remove(GLuint name) {
        use().glDeleteTextures(1, &name);
        m_context.doneCurrent();
    }

private:
    QOpenGLExtraFunctions& use() {
        EXPECT_TRUE(m_context.makeCurrent(&m_surface));
        return *m_context.extraFunctions();
    }

    QOffscreenSurface m_surface;
    QOpenGLContext m_context;
};

GLuint nameOf(const QSGTexture& texture) {
    const auto* native = texture.nativeInterface<QNativeInterface::QSGOpenGLTexture>();
    return native != nullptr ? native->nativeTexture() : 0;
}

// The level with the fewest pixels of a texture of `size`: 1 by 1.
int smallestLevel(QSize size) {
    int level = 0;
    for (int most = std::max(size.width(), size.height()); most > 1; most /= 2)
        ++level;
    return level;
}

class MipmapWorkerOnScreen : public OnScreenTest {
protected:
    void SetUp() override {
        OnScreenTest::SetUp();
        if (!IsSkipped() && !HasFatalFailure()) {
            ASSERT_TRUE(mipmapWorkerRuns()) << "Qt's application was made before, or without OpenGL";
        }
    }

    void TearDown() override {
        if (!onScreen())
            return;
        wrapMipmappedTexturesWith({});
        drawFrame();
        waitForMipmapWorker();
    }

    /// Qt's reader of `image://picture-later/`, as Qt calls it on its reader thread.
    static QQuickImageProvider& later() {
        return *dynamic_cast<QQuickImageProvider*>(QtHost::get().qml().imageProvider(QStringLiteral("picture-later")));
    }

    /// A picture file of one opaque `colour`, with an alpha channel as Qt's pictures have, which the worker takes.
    QString writePicture(const std::string& name, QSize size, QColor colour) const {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        const QString file = QString::fromStdString((m_folder.path() / (name + ".png")).string());
        EXPECT_TRUE(image.save(file));
        return QUrl::fromLocalFile(file).toString();
    }

    static std::unique_ptr<QQuickTextureFactory> read(const QString& address) {
        QSize size;
        return std::unique_ptr<QQuickTextureFactory>(later().requestTexture(address, &size, {}));
    }

    TemporaryFolder m_folder;
};

// A texture that Qt could not wrap is deleted at once, and once, however the worker's jobs and the frames fall after
// it. The driver may then give its name to the next texture, which must stay.
TEST_F(MipmapWorkerOnScreen, DeletesATextureThatQtCouldNotWrapOnceAndNotUnderTheNextTextureOfItsName) {
    // Qt's wrapper gives a texture of its own to draw, or nothing.
    class Undrawable final : public QSGTexture {
    public:
        qint64 comparisonKey() const override { return 0; }
        QRhiTexture* rhiTexture() const override { return nullptr; }
        QSize textureSize() const override { return {1, 1}; }
        bool hasAlphaChannel() const override { return false; }
        bool hasMipmaps() const override { return false; }
    };
    struct Case {
        const char* name;
        bool givesTexture;
    };
    Inspector inspector;
    const QColor red(255, 0, 0);
    const QColor green(0, 255, 0);
    // One that Qt wrapped first, so that the window deletes released textures after its frames.
    const std::unique_ptr<QQuickTextureFactory> drawn(read(writePicture("drawn", {24, 16}, red)));
    const std::unique_ptr<QSGTexture> wrapped(drawn->createTexture(&window()));
    ASSERT_TRUE(wrapped && wrapped->hasMipmaps());
    EXPECT_EQ(inspector.colour(nameOf(*wrapped), 0).rgba(), red.rgba());

    for (const auto& [name, givesTexture] : {Case{"without a texture", true}, Case{"none", false}}) {
        std::vector<GLuint> given;
        wrapMipmappedTexturesWith([&given, givesTexture](unsigned texture, QSize, bool, QQuickWindow&) {
            given.push_back(texture);
            return givesTexture ? std::make_unique<Undrawable>() : std::unique_ptr<QSGTexture>();
        });
        std::unique_ptr<QQuickTextureFactory> factory(read(writePicture(name, {40, 30}, red)));
        std::unique_ptr<QSGTexture> texture(factory->createTexture(&window()));
        wrapMipmappedTexturesWith({});
        ASSERT_TRUE(texture) << name;
        ASSERT_THAT(given, testing::Not(testing::IsEmpty())) << name;
        EXPECT_FALSE(texture->hasMipmaps()) << name << ": Qt's own texture draws the picture";

        // However the deletions fall between the worker's jobs and the frames, each name is taken again as soon as it
        // is free.
        std::vector<GLuint> reused;
        for (int step = 0; step < 6; ++step) {
            if (step % 2 == 0)
                waitForMipmapWorker();
            else
                drawFrame();
            if (step == 2) {
                texture.reset();
                factory.reset();
            }
            for (const GLuint free : given)
                if (!std::ranges::count(reused, free) && !inspector.alive(free)) {
                    inspector.reuse(free, green);
                    reused.push_back(free);
                }
        }
        EXPECT_THAT(reused, testing::UnorderedElementsAreArray(given))
            << name << ": a texture that nothing took was not deleted";
        for (const GLuint free : reused) {
            EXPECT_TRUE(inspector.alive(free)) << name << ": deleted again, under the texture that took its name";
            EXPECT_EQ(inspector.colour(free, 0).rgba(), green.rgba()) << name;
            inspector.remove(free);
        }
    }
    EXPECT_EQ(inspector.colour(nameOf(*wrapped), 0).rgba(), red.rgba());
}

// Pictures are handed to the worker from Qt's reader threads, several at once, while the main thread takes textures
// from some (waiting for those not made yet) and lets them go, and factories go early, on the threads that made them,
// before the worker made their textures. Every texture taken keeps its own pixels and smaller copies until it goes.
TEST_F(MipmapWorkerOnScreen, TakesPicturesFromManyThreadsWhileFactoriesAndTexturesGoEarly) {
    constexpr int threads = 6;
    constexpr int each = 30;
    struct Picture {
        QString address;
        QColor colour;
        QSize size;
    };
    std::vector<Picture> pictures;
    for (int index = 0; index < 8; ++index) {
        const QColor colour(index * 36, 255 - index * 32, (index % 3) * 120);
        const QSize size(20 + index * 9, 12 + index * 5);
        pictures.push_back({writePicture("picture" + std::to_string(index), size, colour), colour, size});
    }
    struct Handed {
        std::unique_ptr<QQuickTextureFactory> factory;
        const Picture* picture;
    };
    std::mutex mutex;
    std::deque<Handed> handed;
    std::atomic<int> done = 0;
    QQuickImageProvider& provider = later();
    std::vector<std::thread> readers;
    for (int thread = 0; thread < threads; ++thread)
        readers.emplace_back([&, thread] {
            for (int index = 0; index < each; ++index) {
                const Picture& picture = pictures[(thread + index) % pictures.size()];
                QSize size;
                std::unique_ptr<QQuickTextureFactory> factory(provider.requestTexture(picture.address, &size, {}));
                if (!factory || index % 3 == 0)
                    continue;
                const std::lock_guard lock(mutex);
                handed.push_back({std::move(factory), &picture});
            }
            ++done;
        });

    struct Taken {
        std::unique_ptr<QQuickTextureFactory> factory;
        std::unique_ptr<QSGTexture> texture;
        const Picture* picture;
    };
    Inspector inspector;
    std::vector<Taken> taken;
    int count = 0;
    const auto expectOwnPixels = [&inspector](const Taken& one) {
        const GLuint name = nameOf(*one.texture);
        EXPECT_TRUE(inspector.alive(name));
        EXPECT_EQ(inspector.colour(name, 0).rgba(), one.picture->colour.rgba()) << name;
        EXPECT_EQ(inspector.colour(name, smallestLevel(one.picture->size)).rgba(), one.picture->colour.rgba()) << name;
    };
    for (;;) {
        std::optional<Handed> next;
        {
            const std::lock_guard lock(mutex);
            if (!handed.empty()) {
                next = std::move(handed.front());
                handed.pop_front();
            }
        }
        if (!next) {
            if (done == threads)
                break;
            std::this_thread::yield();
            continue;
        }
        ++count;
        if (count % 4 == 0)
            continue; // never drawn: the factory goes on the main thread
        std::unique_ptr<QSGTexture> texture(next->factory->createTexture(&window()));
        ASSERT_TRUE(texture);
        EXPECT_TRUE(texture->hasMipmaps());
        taken.push_back({std::move(next->factory), std::move(texture), next->picture});
        expectOwnPixels(taken.back());
        if (count % 7 == 0) {
            // Some go, the texture or the factory first, and the frame after them deletes their textures.
            for (std::size_t index = 0; index < taken.size(); index += 2) {
                if (index % 4 == 0)
                    taken[index].factory.reset();
                taken[index].texture.reset();
            }
            std::erase_if(taken, [](const Taken& one) { return !one.texture; });
            drawFrame();
        }
    }
    for (std::thread& reader : readers)
        reader.join();
    waitForMipmapWorker();
    drawFrame();
    EXPECT_GT(count, threads * each / 2);
    for (const Taken& one : taken)
        expectOwnPixels(one);
}

// A picture read off the main thread is handed to Qt with its smaller copies made, so that the main thread, which
// makes its texture as soon as Qt has it, never waits there for the worker: while the worker is held, the reader's
// request does not return.
TEST_F(MipmapWorkerOnScreen, HandsAPictureReadOffTheMainThreadOverWithItsSmallerCopiesMade) {
    const QColor green(0, 160, 0);
    const QString address = writePicture("held", {40, 24}, green);
    std::promise<void> release;
    ASSERT_TRUE(runOnMipmapWorker([held = release.get_future().share()] { held.wait(); }));
    std::atomic<bool> releasing = false;
    std::atomic<bool> returned = false;
    bool returnedWhileHeld = false;
    std::unique_ptr<QQuickTextureFactory> factory;
    std::thread reader([&] {
        factory = read(address);
        returnedWhileHeld = !releasing;
        returned = true;
    });
    QElapsedTimer waited;
    waited.start();
    while (!returned && waited.elapsed() < 500)
        std::this_thread::yield();
    releasing = true;
    release.set_value();
    reader.join();
    EXPECT_FALSE(returnedWhileHeld) << "the picture was handed over before its smaller copies were made";
    ASSERT_TRUE(factory);
    const std::unique_ptr<QSGTexture> texture(factory->createTexture(&window()));
    ASSERT_TRUE(texture && texture->hasMipmaps());
    Inspector inspector;
    EXPECT_EQ(inspector.colour(nameOf(*texture), smallestLevel({40, 24})).rgba(), green.rgba());
}

// The worker stops, as at the end of the program, while reader threads still hand it pictures and drop their
// factories: it makes what it was given and refuses the rest, and the textures asked for then are Qt's own. Started
// again, it makes textures as before.
TEST_F(MipmapWorkerOnScreen, StopsWhileReadersHandItPictures) {
    const QColor blue(0, 0, 255);
    const QString address = writePicture("stopping", {30, 20}, blue);
    QQuickImageProvider& provider = later();
    std::atomic<int> made = 0;
    std::atomic<bool> stopped = false;
    std::vector<std::thread> readers;
    for (int thread = 0; thread < 4; ++thread)
        readers.emplace_back([&] {
            for (int index = 0; index < 200 && (index < 100 || !stopped); ++index) {
                QSize size;
                const std::unique_ptr<QQuickTextureFactory> factory(provider.requestTexture(address, &size, {}));
                ++made;
            }
        });
    std::vector<std::unique_ptr<QQuickTextureFactory>> kept;
    for (int index = 0; index < 4; ++index)
        kept.push_back(read(address));
    // One that Qt let go of since the last frame: the worker deletes it as it stops.
    Inspector inspector;
    const std::unique_ptr<QQuickTextureFactory> gone(read(address));
    std::unique_ptr<QSGTexture> released(gone->createTexture(&window()));
    ASSERT_TRUE(released && released->hasMipmaps());
    const GLuint releasedName = nameOf(*released);
    released.reset();
    ASSERT_TRUE(inspector.alive(releasedName));
    while (made < 40)
        std::this_thread::yield();
    stopMipmapWorker();
    EXPECT_FALSE(inspector.alive(releasedName)) << "a texture that Qt let go of outlived the worker";
    stopped = true;
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_FALSE(mipmapWorkerRuns());
    for (const auto& factory : kept) {
        const std::unique_ptr<QSGTexture> texture(factory->createTexture(&window()));
        ASSERT_TRUE(texture);
        EXPECT_FALSE(texture->hasMipmaps());
    }
    kept.clear();

    startMipmapWorker();
    ASSERT_TRUE(mipmapWorkerRuns());
    const std::unique_ptr<QQuickTextureFactory> factory(read(address));
    const std::unique_ptr<QSGTexture> texture(factory->createTexture(&window()));
    ASSERT_TRUE(texture && texture->hasMipmaps());
    EXPECT_EQ(inspector.colour(nameOf(*texture), 0).rgba(), blue.rgba());
    EXPECT_EQ(inspector.colour(nameOf(*texture), smallestLevel({30, 20})).rgba(), blue.rgba());
}

// Each smaller copy of a picture averages the pixels of the one before, transparent ones adding no colour, as the
// driver's own would: a picture of four columns, opaque red, opaque blue, transparent, opaque green, whose rows are
// alike.
TEST_F(MipmapWorkerOnScreen, MakesEachSmallerCopyTheAverageOfTheOneBefore) {
    QImage image(4, 2, QImage::Format_RGBA8888_Premultiplied);
    const std::array<QColor, 4> columns{QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 0, 0, 0), QColor(0, 255, 0)};
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            image.setPixelColor(x, y, columns.at(x));
    struct Case {
        int level;
        QColor colour;
    };
    const auto upload = uploadWithMipmaps(image);
    ASSERT_TRUE(upload);
    const std::unique_ptr<QSGTexture> texture(mipmappedTexture(upload, window()));
    ASSERT_TRUE(texture && texture->hasMipmaps());
    Inspector inspector;
    for (const auto& [level, colour] :
         {Case{0, columns[0]}, Case{1, QColor(128, 0, 128)}, Case{2, QColor(64, 64, 64, 191)}}) {
        const QColor read = inspector.colour(nameOf(*texture), level);
        for (const auto& [got, wanted] :
             {std::pair{read.red(), colour.red()}, std::pair{read.green(), colour.green()},
              std::pair{read.blue(), colour.blue()}, std::pair{read.alpha(), colour.alpha()}})
            EXPECT_NEAR(got, wanted, 2) << "level " << level << ": " << read.name(QColor::HexArgb).toStdString();
    }
}

// How long the race below runs: a bounded time in the checks, or as many seconds as TINDRAL_STRESS_SECONDS asks for.
int raceSeconds() {
    const char* asked = std::getenv("TINDRAL_STRESS_SECONDS");
    const int seconds = asked != nullptr ? std::atoi(asked) : 0;
    return seconds > 0 ? seconds : 20;
}

// Reader threads hand the worker pictures without pause and let most go at once, while the window draws and swaps
// frames as fast as it can: pictures of its own, read on Qt's reader thread and replaced every other frame, and
// textures that the main thread takes from the readers' pictures and lets go again. The software driver frees, on the
// thread that ends a frame, memory that another thread's OpenGL of the same share group may be reading: no work of
// the worker may overlap a frame, and every texture keeps its own pixels.
TEST_F(MipmapWorkerOnScreen, MakesTexturesWhileTheWindowDrawsWithoutPause) {
    QStringList addresses;
    for (int index = 0; index < 6; ++index)
        addresses << writePicture("shown" + std::to_string(index), {60 + index * 37, 40 + index * 23},
                                  QColor(40 * index, 200, 255 - 40 * index));
    QQmlComponent component(&QtHost::get().qml());
    component.setData(R"(
        import QtQuick
        Grid {
            property var addresses: []
            property int round: 0
            columns: 12
            Repeater {
                model: 48
                Image {
                    width: 20 + index * 3; height: 16 + index * 2
                    mipmap: true; cache: false; asynchronous: true
                    source: "image://picture-later/" + addresses[(index + round) % addresses.length] + "?round=" + round
                }
            }
        }
    )",
                      {});
    const std::unique_ptr<QQuickItem> shown(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(shown) << component.errorString().toStdString();
    shown->setProperty("addresses", addresses);
    shown->setParentItem(window().contentItem());

    struct Handed {
        std::shared_ptr<MipmappedUpload> upload;
        QColor colour;
        QSize size;
    };
    std::mutex mutex;
    std::deque<Handed> handed;
    std::atomic<bool> stop = false;
    std::atomic<int> made = 0;
    std::vector<std::thread> readers;
    for (int thread = 0; thread < 3; ++thread)
        readers.emplace_back([&, thread] {
            std::vector<Handed> batch;
            for (int index = 0; !stop; ++index) {
                const QSize size(16 + (index * 37 + thread * 11) % 400, 8 + (index * 53 + thread * 7) % 300);
                const QColor colour((index * 29) % 256, (thread * 80 + index) % 256, 255 - (index * 13) % 256);
                QImage image(size, QImage::Format_RGBA8888_Premultiplied);
                image.fill(colour);
                std::shared_ptr<MipmappedUpload> upload = uploadWithMipmaps(std::move(image));
                if (!upload)
                    continue; // the worker starts again
                ++made;
                if (index % 4 == 0)
                    batch.push_back({std::move(upload), colour, size});
                // The worker's queue would grow without bound, and the main thread takes made textures alone, so
                // that it draws without waiting.
                if (index % 8 == 7) {
                    waitForMipmapWorker();
                    const std::lock_guard lock(mutex);
                    if (handed.size() < 64)
                        std::ranges::move(batch, std::back_inserter(handed));
                    batch.clear();
                }
            }
        });

    Inspector inspector;
    std::deque<std::unique_ptr<QSGTexture>> kept;
    int frames = 0;
    int taken = 0;
    const QMetaObject::Connection counter = QObject::connect(&window(), &QQuickWindow::frameSwapped, [&frames] {
        ++frames;
        window().update();
    });
    QElapsedTimer running;
    running.start();
    int restarts = 0;
    while (running.elapsed() < raceSeconds() * 1000) {
        // Each start of the worker begins its work afresh, as at the start of the program.
        if (running.elapsed() > (restarts + 1) * 1000) {
            stopMipmapWorker();
            startMipmapWorker();
            ++restarts;
        }
        window().update();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        shown->setProperty("round", frames / 2);
        std::deque<Handed> next;
        {
            const std::lock_guard lock(mutex);
            next.swap(handed);
        }
        for (Handed& one : next) {
            std::unique_ptr<QSGTexture> texture(mipmappedTexture(one.upload, window()));
            ASSERT_TRUE(texture);
            if (++taken % 16 == 0) {
                const GLuint name = nameOf(*texture);
                EXPECT_EQ(inspector.colour(name, 0).rgba(), one.colour.rgba()) << name;
                EXPECT_EQ(inspector.colour(name, smallestLevel(one.size)).rgba(), one.colour.rgba()) << name;
            }
            kept.push_back(std::move(texture));
            if (kept.size() > 24)
                kept.pop_front();
        }
    }
    stop = true;
    for (std::thread& reader : readers)
        reader.join();
    QObject::disconnect(counter);
    kept.clear();
    drawFrame();
    RecordProperty("frames", frames);
    RecordProperty("taken", taken);
    EXPECT_GT(frames, 10);
    EXPECT_GT(taken, 0);
    EXPECT_GT(made, taken);
}

} // namespace
} // namespace tindral
