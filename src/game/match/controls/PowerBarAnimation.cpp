/*
 * Keeps a masked bar in step with its source's height and moves a tiled picture across it by the
 * game clock.
 */
#include "game/match/controls/PowerBarAnimation.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(MaskResize);
REGISTER_COMPONENT(TextureScroll);

void MaskResize::bind(Binder& scene) {
    scene.field("m_source", m_source);
    scene.field("m_target", m_target);
}

void TextureScroll::bind(Binder& scene) {
    scene.field("m_cRawImage", m_cRawImage);
    scene.field("m_vXSpeed", m_vXSpeed);
    scene.field("m_vYSpeed", m_vYSpeed);
}

void TextureScroll::onLateUpdate() {
    const Sprite& tile = m_cRawImage->sprite();
    if (!tile || object()->width() <= 0 || object()->height() <= 0)
        return;
    // Whole tiles are dropped, so that the offset stays exact however long the game runs.
    const auto travel = [](float speed) { return static_cast<float>(std::fmod(speed * Clock::time(), 1.0)); };
    // The second argument is the number of repeats: an object 300 wide with a tile 100 wide shows
    // three. A speed of 0.5 at 5 seconds travels 2.5 tiles, of which 0.5 is kept.
    m_cRawImage->setUv({travel(m_vXSpeed), travel(m_vYSpeed)},
                       {object()->width() / tile.width(), object()->height() / tile.height()});
}

} // namespace quorvel
