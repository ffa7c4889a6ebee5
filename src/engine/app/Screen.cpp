#include "engine/app/Screen.h"

#include "base/Instances.h"
#include "engine/qt/QtHost.h"
#include "engine/qt/Visual.h"
#include "engine/scene/SceneObject.h"
#include "platform/LaunchOptions.h"

#include <QDeadlineTimer>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

#include <algorithm>

namespace tindral {

namespace {

struct SafeArea {
    std::optional<Bounds> area;
};

float pixelsPerWorldUnit() {
    return static_cast<float>(QtHost::get().canvas().scale()) * Screen::canvasUnitsPerWorldUnit;
}

bool isReadingIn(const QQuickItem& item, const QRectF& window) {
    // Images draw, and most items do not, which is cheaper to ask first.
    return item.flags().testFlag(QQuickItem::ItemHasContents) && item.inherits("QQuickImageBase") &&
           item.property("status").toInt() == 2 && item.mapRectToScene(item.boundingRect()).intersects(window);
}

/// The shown pictures that reach into `window` and are being read; hidden branches are passed over. With `first`, it
/// stops at the first.
void findReading(QQuickItem& item, const QRectF& window, bool first, std::vector<QPointer<QQuickItem>>& found) {
    if (!item.isVisible())
        return;
    if (isReadingIn(item, window))
        found.emplace_back(&item);
    for (QQuickItem* child : item.childItems()) {
        if (first && !found.empty())
            return;
        findReading(*child, window, first, found);
    }
}

std::vector<QPointer<QQuickItem>> picturesBeingRead(bool first) {
    const QQuickWindow& window = QtHost::get().window();
    std::vector<QPointer<QQuickItem>> found;
    findReading(*window.contentItem(), QRectF(0, 0, window.width(), window.height()), first, found);
    return found;
}

QImage grab() {
    // Pictures are read off the main thread: a picture of the screen waits for those on their way.
    Screen::settlePictures();
    QQuickWindow& window = QtHost::get().window();
    if (window.isVisible())
        return window.grabWindow();
    // Qt cannot grab a window that was never shown, and showing it for good would draw every frame of a stepped run.
    window.show();
    QtHost::processEvents();
    QImage image = window.grabWindow();
    window.hide();
    return image;
}

} // namespace

Vec2 Screen::size() {
    return canvasSize() * static_cast<float>(QtHost::get().canvas().scale());
}

Vec2 Screen::canvasSize() {
    const QQuickItem& canvas = QtHost::get().canvas();
    return {static_cast<float>(canvas.width()), static_cast<float>(canvas.height())};
}

Vec2 Screen::worldToScreen(Vec2 world) {
    return size() / 2 + world * pixelsPerWorldUnit();
}

Vec2 Screen::screenToWorld(Vec2 screen) {
    return (screen - size() / 2) / pixelsPerWorldUnit();
}

Bounds Screen::safeArea() {
    return instanceOf<SafeArea>().area.value_or(Bounds{{}, size()});
}

void Screen::setSafeArea(std::optional<Bounds> area) {
    instanceOf<SafeArea>().area = area;
}

Vec2 Screen::firstWindowPixels() {
    const QSize pixels = QtHost::firstWindowPixels();
    return {static_cast<float>(pixels.width()), static_cast<float>(pixels.height())};
}

void Screen::resize(int width, int height) {
    QtHost::get().window().resize(width, height);
    QtHost::get().fitCanvas();
}

void Screen::requestFullScreen(bool fullScreen) {
    if (launchOptions().fullscreen)
        QtHost::get().window().setWindowStates(fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
}

Sprite Screen::capture(Bounds area) {
    const QImage screen = grab();
    const QRect part = QRectF(area.min.x, size().y - area.max.y, area.size().x, area.size().y).toRect();
    const QImage image =
        screen.scaled(QtHost::get().window().size()).copy({part.topLeft(), part.size().expandedTo({1, 1})}).mirrored();
    std::vector<Pixel> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            pixels.push_back({std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb)), 255});
        }
    }
    return Sprite::fromPixels(image.width(), image.height(), std::move(pixels));
}

Sprite Screen::captureAlone(const SceneObject& object, Bounds area) {
    // Through the opacity, since a change of visibility would restart animations and take the focus.
    std::vector<std::pair<QPointer<QQuickItem>, qreal>> hidden;
    for (const QQuickItem* item = &object.visual().item(); item->parentItem(); item = item->parentItem()) {
        for (QQuickItem* sibling : item->parentItem()->childItems()) {
            if (sibling != item) {
                hidden.emplace_back(sibling, sibling->opacity());
                sibling->setOpacity(0);
            }
        }
    }
    Sprite picture = capture(area);
    for (const auto& [item, opacity] : hidden)
        if (item)
            item->setOpacity(opacity);
    return picture;
}

bool Screen::readingPictures() {
    return !picturesBeingRead(true).empty();
}

void Screen::settlePictures(std::chrono::milliseconds limit) {
    const QQuickWindow& window = QtHost::get().window();
    const QRectF shown(0, 0, window.width(), window.height());
    const auto stillReading = [&](const QPointer<QQuickItem>& item) {
        return item && item->isVisible() && isReadingIn(*item, shown);
    };
    QDeadlineTimer deadline(limit);
    // A walk of every item costs far more than asking the few pictures on their way, which are asked until they have
    // arrived; only then is every item walked again, for what those brought. Each picture that arrives gives the rest
    // the whole limit again, since a busy machine reads them one after another.
    for (auto reading = picturesBeingRead(false); !reading.empty() && !deadline.hasExpired();
         reading = picturesBeingRead(false)) {
        while (!reading.empty() && !deadline.hasExpired()) {
            QThread::msleep(1);
            QtHost::processEvents();
            if (std::erase_if(reading, [&](const auto& item) { return !stillReading(item); }) > 0)
                deadline.setRemainingTime(limit);
        }
    }
}

bool Screen::saveScreenshot(const std::filesystem::path& file) {
    return grab().save(QString::fromStdString(file), "PNG");
}

} // namespace tindral
