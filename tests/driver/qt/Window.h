#pragma once

#include "driver/Sight.h"

/// The game's window from the outside: what it draws, and the events that a desktop would send it.
namespace drive::window {

enum class Mouse { Press, Move, Release };

/// Keeps the display's own pointer and focus away from the window while it is shown for a screenshot.
void isolate();

/// How the shown window has drawn since `drawShown(true)`.
struct Drawing {
    /// The game's frames, and those of them that Qt Quick drew and swapped.
    std::int64_t frames = 0;
    int framesSwapped = 0;
    /// "OpenGL", as Qt Quick's hardware interface names what it draws with, or another.
    std::string api;
    /// Whether it draws through Qt's hardware interface (RHI) and the scene graph on it.
    bool throughRhi = false;
    /// Qt Quick's loop that draws the window, by its class.
    std::string renderLoop;
    /// The OpenGL driver's name for itself.
    std::string renderer;
    /// Whether the worker that makes textures with mipmaps runs, in a context that shares the window's.
    bool mipmapWorker = false;
};

/// Shows the window for good, so that Qt Quick's own loop draws it between frames as in the game, or hides it again.
/// Fails when pictures are off: the offscreen platform draws nothing.
void drawShown(bool shown);
/// Hides a window that is drawn, as a phone does with a game sent away, or shows it again, counting on what it drew;
/// false, and nothing done, when it is not drawn.
bool pauseDrawing(bool paused);
Drawing drawing();

/// What the shown window's first draw since the last `takeDrawCost` took of the main thread, in milliseconds of its
/// processor time and of the wall clock: from the update request that began it (its polish and Qt's events of the
/// frame) to the synchronisation, the synchronisation, the rendering and the swap that ended it. That draw shows what
/// the frame before it changed; the driver's second pass through Qt's events before the next frame draws the same
/// again, which is only counted. The software driver's own threads, which rasterise meanwhile as a graphics card
/// would, count only in the wall time. Timed only while `timeDrawing(true)`.
struct DrawCost {
    struct Parts {
        double beforeSync = 0;
        double sync = 0;
        double render = 0;
        double swap = 0;

        double total() const { return beforeSync + sync + render + swap; }
    };

    /// All the draws that ended, the first among them.
    int draws = 0;
    Parts processor;
    Parts wall;
};
void timeDrawing(bool on);
DrawCost takeDrawCost();

std::vector<Element> drawnElements();
/// Every item on the canvas, drawn or not.
std::size_t itemCount();
/// Lets the script engine collect its garbage now.
void collectGarbage();
/// The script engine's collections of its garbage so far.
int collections();
/// From canvas units with y down to the engine's screen points.
tindral::Vec2 toScreen(tindral::Vec2 point);

void sendMouse(Mouse action, tindral::Vec2 point);
/// The window's pixels to a unit of the canvas, in which points are given.
float pixelsPerCanvasUnit();
void sendWheel(tindral::Vec2 point, float notches);
/// False for a name that is no key's.
bool sendKey(const std::string& name, bool down);
void sendText(const std::string& text);

} // namespace drive::window
