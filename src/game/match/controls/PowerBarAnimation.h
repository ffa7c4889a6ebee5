#pragma once

#include "engine/ui/Image.h"

namespace quorvel {

/// Gives one object the height of another.
class MaskResize : public Component {
protected:
    void bind(Binder& scene) override;
    void onUpdate() override { m_target->setHeight(m_source->height()); }

private:
    Ref<SceneObject> m_source;
    Ref<SceneObject> m_target;
};

/// Tiles a picture over its object, one pixel to a unit, and scrolls it steadily. The offset goes by the game's time
/// alone, so it is only written while the picture has an area to show it in: late in the frame, once `MaskResize` has
/// given it this frame's height.
class TextureScroll : public Component {
protected:
    void bind(Binder& scene) override;
    void onLateUpdate() override;

private:
    Ref<Image> m_cRawImage;
    /// In picture sizes a second.
    float m_vXSpeed = 1;
    float m_vYSpeed = 1;
};

} // namespace quorvel
