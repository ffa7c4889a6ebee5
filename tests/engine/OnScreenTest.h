#pragma once

#include "engine/qt/QtHost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <gmock/gmock.h>

#include <cstdlib>

namespace tindral {

/// For suites named ...OnScreen, which draw with OpenGL in the game's window on a display, in a process of their own
/// that ctest's engine.opengl starts under xvfb-run with TINDRAL_TEST_OPENGL set, before anything else has made Qt's
/// application; elsewhere they are skipped.
class OnScreenTest : public testing::Test {
protected:
    static bool onScreen() { return std::getenv("TINDRAL_TEST_OPENGL") != nullptr; }

    static void SetUpTestSuite() {
        if (!onScreen())
            return;
        // Qt reads these once, when its application and the window's drawing start; the last lets a window draw as
        // soon as it asks.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("QT_QUICK_BACKEND", "rhi", 1);
        setenv("QT_QPA_UPDATE_IDLE_TIME", "0", 1);
        QtHost::get().window().show();
    }

    void SetUp() override {
        if (!onScreen())
            GTEST_SKIP() << "draws in a window: run by ctest's engine.opengl, under xvfb-run";
        QElapsedTimer waited;
        waited.start();
        while (!window().isExposed() && waited.elapsed() < 10'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(window().isExposed());
    }

    static QQuickWindow& window() { return QtHost::get().window(); }

    /// Draws a frame of the window, and with it deletes what the frames before it no longer draw.
    static void drawFrame() {
        bool swapped = false;
        const QMetaObject::Connection connection =
            QObject::connect(&window(), &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
        window().update();
        QElapsedTimer waited;
        waited.start();
        while (!swapped && waited.elapsed() < 10'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QObject::disconnect(connection);
        EXPECT_TRUE(swapped) << "no frame was drawn";
    }
};

} // namespace tindral
