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
    /// spare graphics memory.
    static void releaseUnusedMemory();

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
