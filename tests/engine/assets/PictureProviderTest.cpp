/*
 * Asks the image provider registered as "picture" for texture factories, through the interface
 * that Qt itself calls, and checks what they hold. A small picture is written into a temporary
 * folder and requested by its file URL, with either a size or a query that limits the pixels read.
 * The size reported for layout, the image held and the texture made are then compared, because
 * they may differ. Further tests check when the factory lets go of its image, and that a file that
 * cannot be read gives null.
 */
#include "base/Scheduler.h"
#include "engine/assets/Sprite.h"
#include "engine/qt/QtHost.h"
#include "support/BrokenFiles.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickTextureFactory>
#include <QQuickWindow>
#include <QSGTexture>
#include <QUrl>
#include <gmock/gmock.h>

namespace tindral {
namespace {

// A picture file of 8 by 4 pixels: red on the left half, half-transparent blue on the right.
QString writePicture(const TemporaryFolder& folder) {
    QImage image(8, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x)
            image.setPixelColor(x, y, QColor(0, 0, 255, 128));
    const QString file = QString::fromStdString((folder.path() / "picture.png").string());
    // PNG keeps its pixels without loss, so a later test can compare colours with the ones set
    // here.
    EXPECT_TRUE(image.save(file));
    return file;
}

// The engine must already have a provider under this name, since the cast's result is dereferenced
// at once.
QQuickImageProvider& pictures() {
    return *dynamic_cast<QQuickImageProvider*>(QtHost::get().qml().imageProvider(QStringLiteral("picture")));
}

TEST(PictureProvider, ReadsAFileNoLargerThanAskedAndKeepsItsProportions) {
    const TemporaryFolder folder;
    const QString address = QUrl::fromLocalFile(writePicture(folder)).toString();
    struct Case {
        QSize requested;
        QSize read;
    };
    // A side of 0 is left free: {4, 0} halves the width of 8, and the height follows from 4 to 2.
    // With both sides given the tighter one decides, so {2, 2} scales by 2/8 to 2 by 1. An unset
    // size, or one larger than the file, reads 8 by 4.
    for (const auto& [requested, read] :
         {Case{{}, {8, 4}}, Case{{4, 0}, {4, 2}}, Case{{0, 1}, {2, 1}}, Case{{2, 2}, {2, 1}}, Case{{16, 16}, {8, 4}}}) {
        QSize size;
        const std::unique_ptr<QQuickTextureFactory> factory(pictures().requestTexture(address, &size, requested));
        ASSERT_TRUE(factory) << requested.width() << "x" << requested.height();
        EXPECT_EQ(size, read) << requested.width() << "x" << requested.height();
        EXPECT_EQ(factory->textureSize(), read);
        EXPECT_EQ(factory->image().size(), read);
        // Four bytes a pixel, so the full picture counts as 128.
        EXPECT_EQ(factory->textureByteCount(), read.width() * read.height() * 4);
    }
}

// A picture read for the window that shows it holds no more pixels than the window shows, and no fewer, while Qt lays
// it out at its file's size as before; read again for a new texture, it keeps that size.
TEST(PictureProvider, ReadsAPictureForTheWindowAtTheSizeShownAndLaysItOutAtItsOwn) {
    const TemporaryFolder folder;
    const QString address = QUrl::fromLocalFile(writePicture(folder)).toString();
    struct Case {
        const char* query;
        QSize read;
    };
    // The larger of the two ratios decides, so that both sides are covered: 2x3 gives 2/8 and 3/4,
    // hence 6 by 3. `least` raises a smaller scale: 4x1 alone gives 1/2, which 0.75 lifts to 6 by
    // 3. Nothing goes beyond the file's own size, and 0x0 sets no limit.
    for (const auto& [query, read] :
         {Case{"?cover=4x1", {4, 2}}, Case{"?cover=2x3", {6, 3}}, Case{"?cover=4x1&least=0.75", {6, 3}},
          Case{"?cover=1x1&least=0.5", {4, 2}}, Case{"?cover=16x16", {8, 4}}, Case{"?least=2", {8, 4}},
          Case{"?cover=0x0", {8, 4}}}) {
        QSize size;
        const std::unique_ptr<QQuickTextureFactory> factory(pictures().requestTexture(address + query, &size, {}));
        ASSERT_TRUE(factory) << query;
        EXPECT_EQ(size, QSize(8, 4)) << query;
        EXPECT_EQ(factory->textureSize(), QSize(8, 4)) << query;
        EXPECT_EQ(factory->image().size(), read) << query;
        EXPECT_EQ(factory->textureByteCount(), read.width() * read.height() * 4) << query;
        // The second round finds the factory after it has already made a texture, when its image
        // may be gone, as the next test shows.
        for (int texture = 0; texture < 2; ++texture) {
            const std::unique_ptr<QSGTexture> made(factory->createTexture(&QtHost::get().window()));
            ASSERT_TRUE(made) << query;
            EXPECT_EQ(made->textureSize(), read) << query;
        }
    }
}

TEST(PictureProvider, KeepsThePixelsOfTheFileUntilItsTextureHasThem) {
    const TemporaryFolder folder;
    QSize size;
    const std::unique_ptr<QQuickTextureFactory> factory(
        pictures().requestTexture(QUrl::fromLocalFile(writePicture(folder)).toString(), &size, {}));
    ASSERT_TRUE(factory);
    const QImage image = factory->image();
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::red));
    const QColor blue = image.pixelColor(6, 2);
    EXPECT_EQ(blue.blue(), 255);
    EXPECT_NEAR(blue.alpha(), 128, 1);

    // The caller owns the texture. It is deleted at once, as what matters here is its effect on
    // the factory.
    delete factory->createTexture(&QtHost::get().window());
    EXPECT_TRUE(factory->image().isNull());
    // Layout may still ask for the size, so it must outlast the pixels.
    EXPECT_EQ(factory->textureSize(), QSize(8, 4));
}

TEST(PictureProvider, GivesNothingForAMissingFile) {
    const TemporaryFolder folder;
    QSize size;
    EXPECT_EQ(
        pictures().requestTexture(
            QUrl::fromLocalFile(QString::fromStdString((folder.path() / "none.png").string())).toString(), &size, {}),
        nullptr);
}

TEST(PictureProvider, GivesNothingForAFileThatIsNoPictureToReadAndSaysWhyOnce) {
    for (const BrokenFile& row : brokenFiles(PictureFileBound + 1, "\x89PNG\r\n\x1a\n")) {
        SCOPED_TRACE(row.name);
        const TemporaryFolder folder;
        const auto file = folder.path() / "picture.png";
        row.make(file);
        const QString address = QUrl::fromLocalFile(QString::fromStdString(file.string())).toString();
        const LogCapture log;
        QSize size;
        // Three different requests for one file, plain, with a query and with a size, must
        // together leave a single line in the log.
        EXPECT_EQ(pictures().requestTexture(address, &size, {}), nullptr);
        EXPECT_EQ(pictures().requestTexture(address + "?cover=4x2", &size, {}), nullptr);
        EXPECT_EQ(pictures().requestTexture(address, &size, {2, 1}), nullptr);
        // A frame passes before the log is read, so that a line written during it would be counted
        // too.
        Scheduler::stepFrames(1);
        EXPECT_THAT(log.lines, testing::ElementsAre(fmt::format("Cannot read {}: {}", file.string(), row.reason)));
    }
}

} // namespace
} // namespace tindral
