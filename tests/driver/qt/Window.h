#pragma once

#include "driver/Sight.h"

/// The game's window from the outside: what it draws, and the events that a desktop would send it.
namespace drive::window {

enum class Mouse { Press, Move, Release };

/// Keeps the display's own pointer and focus away from the window while it is shown for a screenshot.
void isolate();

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
void sendWheel(tindral::Vec2 point, float notches);
/// False for a name that is no key's.
bool sendKey(const std::string& name, bool down);
void sendText(const std::string& text);

} // namespace drive::window
