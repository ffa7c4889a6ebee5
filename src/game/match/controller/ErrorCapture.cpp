/*
 * Puts each log message in front of the earlier ones and shows them all, if the scene has the
 * text.
 */
#include "game/match/controller/ErrorCapture.h"

#include "engine/scene/Binder.h"

#include <fmt/core.h>

namespace quorvel {

REGISTER_COMPONENT(ErrorCapture);

void ErrorCapture::bind(Binder& scene) {
    scene.optional("m_cText", m_cText);
}

void ErrorCapture::show(LogLevel level, const std::string& message) {
    constexpr std::array levelNames{"Log", "Warning", "Error", "Exception"};
    if (!m_cText)
        return;
    // The level's number picks the name, so the names must follow the order of LogLevel.
    m_cString.insert(0, fmt::format("[{}] {}<BR>", levelNames.at(static_cast<std::size_t>(level)), message));
    m_cText->setText(m_cString);
}

} // namespace quorvel
