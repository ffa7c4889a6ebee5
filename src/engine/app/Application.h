#pragma once

#include "base/Clock.h"
#include "base/Event.h"

namespace tindral {

/// The frame loop and the life of the program.
class Application {
public:
    /// Shows the window and runs frames in real time until the game quits. Returns the exit code.
    static int run();
    /// One frame, without waiting: input, starts, updates, waits, clips, late updates, layout, destruction.
    static void step(double seconds = Clock::frameSeconds);
    static void stepFrames(int count);
    static void stepSeconds(double seconds);
    /// Raises `quitting` and takes the world and the window down.
    static void shutDown();

    static void quit();
    static bool isQuitRequested();
    static void setTargetFrameRate(int framesPerSecond);
    /// Lets go of what can be made again when needed: templates that nothing uses, script garbage and the window's
    /// spare graphics memory, pipelines and glyph caches included.
    static void releaseUnusedMemory();
    /// Lets the window's renderer go, with what it keeps for later frames (its batches with their vertex and index
    /// buffers; a new renderer makes them afresh over the same nodes where `SceneGraphRenewal` can), and gives the
    /// heap's free pages back to the system. For a moment when the screen changes anyway, such as the end of a match.
    static void releaseDrawingCaches();
    /// Does as `releaseDrawingCaches` where the renderer can be made afresh, the heap holds 4 MiB more in use than the
    /// least since the last time, and that time is three seconds past. The frame loop asks it whenever the places on
    /// screen change.
    static void releaseDrawingCachesIfGrown();
    /// How often `releaseDrawingCaches` has run; for tests.
    static int drawingCacheReleases();

    /// What the logic of a frame cost, without the drawing: the main thread's processor time and the wall clock's.
    struct FrameCost {
        double processorSeconds = 0;
        double wallSeconds = 0;
    };
    /// Of the frame that ran last; for measuring.
    static FrameCost lastFrameCost();

    /// The window gained or lost the keyboard.
    static inline Event<bool> focusChanged;
    /// The window was minimised or brought back.
    static inline Event<bool> pauseChanged;
    /// The device runs short of memory; a desktop never says so.
    static inline Event<> lowMemory;
    static inline Event<> quitting;

    /// For the window: a change is raised in the next frame.
    static void reportFocus(bool focused);
    static void reportPause(bool paused);

private:
    static void runFrame(double seconds);
};

} // namespace tindral
