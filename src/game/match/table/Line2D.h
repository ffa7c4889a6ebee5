#pragma once

#include "engine/ui/Image.h"

namespace quorvel {

/// One straight, soft-edged line.
class Line2D : public Component {
public:
    void show() { setActive(true); }
    void hide() { setActive(false); }
    void setColor(Color color) const { m_cImage->setMaterial("_LineColor", color); }
    /// Lets the line die away towards its end.
    void setFadeoff(bool fadeOff) const { m_cImage->setMaterial("_Fadeoff", fadeOff ? 1 : 0); }
    /// The share of the image's height that the line fills, and one over its length.
    void setRatio(float ratio, float magicX) const;
    /// The points are in the parent's space.
    void setLineParameters(Vec2 start, Vec2 stop, float thickness) const;

protected:
    void bind(Binder& scene) override;

private:
    Ref<Image> m_cImage;
};

} // namespace quorvel
