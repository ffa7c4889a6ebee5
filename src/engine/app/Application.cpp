#include "engine/app/Application.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "base/Scheduler.h"
#include "engine/animation/Animator.h"
#include "engine/app/Beacon.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/qt/QtHost.h"
#include "engine/qt/SceneGraphRenewal.h"
#include "engine/qt/ScriptCollector.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"

#include <QQmlEngine>
#include <QQuickWindow>

#include <chrono>
#include <ctime>
#include <set>
#include <string>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tindral {

namespace {

/// After a stall the game slows down rather than jumps.
constexpr double longestFrameSeconds = 0.25;

struct LoopState {
    int frameMilliseconds = 16;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    int drawingCacheReleases = 0;
    Application::FrameCost lastFrameCost;
    std::set<std::string> placesShown;
    double nextPlaceReading = 0;
};

LoopState& state() {
    return instanceOf<LoopState>();
}

/// The two clocks of `FrameCost`: processor time, so that other programs on the machine do not fill the tail, and wall
/// time, which is what a player waits for.
struct CostClock {
    double processor = processorSeconds();
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();

    static double processorSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    Application::FrameCost elapsed() const {
        return {processorSeconds() - processor,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count()};
    }
};

void runFrameParts(double seconds) {
    World& world = World::get();
    Clock::advance(seconds);
    QtHost::get().fitCanvas();
    world.startNewcomers();
    Input::dispatch();
    world.startNewcomers();
    world.update();
    Scheduler::update();
    world.startNewcomers();
    QtHost::get().advanceAnimations();
    Animator::updateAll();
    world.startNewcomers();
    world.lateUpdate();
    LayoutRule::applyAll();
    Scheduler::endFrame();
    world.collect();
    LayoutRule::applyAll();
    Image::readShownPictures();
    Template::preloadNext();
}

/// How often the places on screen are read, in seconds of real time.
constexpr double placeReadingInterval = 1;

/// A screen, tab, dialog, popup or overlay that went leaves the renderer with the batches that it made for it, so a
/// change of the places on screen, read once a second, is when those may go. The game's own loop asks it; a loop
/// stepped by a test or a tool renews only where the game asks outright.
void watchPlaces() {
    if (!SceneGraphRenewal::available())
        return;
    LoopState& loop = state();
    const double now = Clock::realtime();
    if (now < loop.nextPlaceReading)
        return;
    loop.nextPlaceReading = now + placeReadingInterval;
    std::set<std::string> places = beacon::placesOnScreen();
    if (places == loop.placesShown)
        return;
    loop.placesShown = std::move(places);
    Application::releaseDrawingCachesIfGrown();
}

} // namespace

int Application::run() {
    QtHost::get().window().show();
    Screen::requestFullScreen(true);

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    double last = Clock::realtime();
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const double now = Clock::realtime();
        runFrame(std::min(now - std::exchange(last, now), longestFrameSeconds));
        watchPlaces();
        if (timer.interval() != state().frameMilliseconds)
            timer.setInterval(state().frameMilliseconds);
        if (state().quitRequested)
            QCoreApplication::quit();
    });
    timer.start(state().frameMilliseconds);
    return QCoreApplication::exec();
}

void Application::step(double seconds) {
    QtHost::get();
    QtHost::processEvents();
    runFrame(seconds);
}

void Application::stepFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        step();
}

void Application::stepSeconds(double seconds) {
    stepFrames(static_cast<int>(std::lround(seconds / Clock::frameSeconds)));
}

void Application::runFrame(double seconds) {
    // A screenshot taken from game code spins Qt's loop, and with it the frame timer.
    static bool inFrame = false;
    if (std::exchange(inFrame, true))
        return;
    const CostClock started;
    runFrameParts(seconds);
    QtHost::get().collector().endFrame(started.elapsed().processorSeconds);
    state().lastFrameCost = started.elapsed();
    beacon::afterFrame();
    inFrame = false;
}

void Application::shutDown() {
    runLogged("quitting", quitting);
    resetInstances();
    QtHost::shutDown();
    resetInstances();
}

void Application::quit() {
    state().quitRequested = true;
}

bool Application::isQuitRequested() {
    return state().quitRequested;
}

void Application::setTargetFrameRate(int framesPerSecond) {
    state().frameMilliseconds = 1000 / std::clamp(framesPerSecond, 1, 1000);
}

Application::FrameCost Application::lastFrameCost() {
    return state().lastFrameCost;
}

void Application::releaseUnusedMemory() {
    const QtHost& host = QtHost::get();
    host.collector().collect();
    host.qml().trimComponentCache();
    host.window().releaseResources();
    releaseDrawingCaches();
}

namespace {

/// How much more the heap may hold than after the last release before a change of places releases again, and how soon
/// after the last. A release costs the frame after it little more than any frame (the renderer makes its batches
/// anew, over the same nodes and pipelines), so the step is small: what the renderer keeps for what is no longer shown
/// stays within it.
constexpr std::size_t drawingRegrowth = std::size_t{4} << 20;
constexpr double drawingReleaseSpacing = 3;

SceneGraphRenewal::Due& drawingRegrown() {
    static SceneGraphRenewal::Due due(drawingRegrowth, drawingReleaseSpacing);
    return due;
}

void giveBackFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

void Application::releaseDrawingCaches() {
    QQuickWindow& window = QtHost::get().window();
    const bool renewed = SceneGraphRenewal::renew(window);
    giveBackFreePages();
    ++state().drawingCacheReleases;
    if (!renewed)
        return;
    // The graphics resources of the old renderer go at the next frame, and the heap is measured once that frame has
    // made the new scene graph.
    auto* const once = new QObject(&window);
    QObject::connect(&window, &QQuickWindow::frameSwapped, once, [once] {
        giveBackFreePages();
        drawingRegrown().renewed(SceneGraphRenewal::heapInUse(), Clock::realtime());
        once->deleteLater();
    });
}

void Application::releaseDrawingCachesIfGrown() {
    if (SceneGraphRenewal::available() && drawingRegrown().ask(SceneGraphRenewal::heapInUse(), Clock::realtime()))
        releaseDrawingCaches();
}

int Application::drawingCacheReleases() {
    return state().drawingCacheReleases;
}

void Application::reportFocus(bool focused) {
    if (std::exchange(state().focused, focused) != focused)
        Scheduler::post([focused] { focusChanged(focused); });
}

void Application::reportPause(bool paused) {
    if (std::exchange(state().paused, paused) != paused)
        Scheduler::post([paused] { pauseChanged(paused); });
}

} // namespace tindral
