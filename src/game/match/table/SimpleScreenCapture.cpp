/*
 * Writes the screen to a PNG file on a key press, if developer keys are enabled.
 */
#include "game/match/table/SimpleScreenCapture.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "platform/AppPaths.h"

#include <fmt/core.h>

namespace quorvel {

REGISTER_COMPONENT(SimpleScreenCapture);

void SimpleScreenCapture::onUpdate() {
    // The folder is optional and is dereferenced below, so it has to be tested here.
    if (!features().m_developerKeys || !Input::wasKeyPressed("F12") || !AppPaths::dataFolder())
        return;
    // The time in milliseconds gives each screenshot a name of its own.
    const auto file = *AppPaths::dataFolder() / fmt::format("screenshot-{}.png", Clock::utcMillis());
    if (!Screen::saveScreenshot(file))
        Log::error("Unable to write " + file.string());
}

} // namespace quorvel
