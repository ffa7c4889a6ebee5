/*
 * Makes a line out of one image by stretching, moving and turning it, and tells the shader its
 * proportions.
 */
#include "game/match/table/Line2D.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(Line2D);

void Line2D::bind(Binder& scene) {
    scene.field("m_cImage", m_cImage);
}

void Line2D::setRatio(float ratio, float magicX) const {
    m_cImage->setMaterial("_LocalToScreenSpaceMultiplier", ratio);
    m_cImage->setMaterial("_MagicX", magicX);
}

void Line2D::setLineParameters(Vec2 start, Vec2 stop, float thickness) const {
    // The rest of the image's height is room for the soft edge.
    constexpr float filledShare = 2.0F / 3;
    const Vec2 run = stop - start;
    const Ref<SceneObject> line = m_cImage->object();
    // With a thickness of 3 the image is 6 high, and the line fills 4 of that.
    line->setSize({run.length(), 2 * thickness});
    line->setLocalPosition((start + stop) / 2);
    line->setRotation(std::atan2(run.y, run.x) / radiansPerDegree);
    // The lower bound avoids a division by zero when both points coincide.
    setRatio(filledShare, 1 / std::max(run.length(), 1.0F));
}

} // namespace quorvel
