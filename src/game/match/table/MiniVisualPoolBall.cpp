/*
 * Draws a small ball by writing a BallMaterial to its image. create makes the object from its
 * template and runs init, which sets size, place, face and rotation; each later change of the
 * rotation writes the material again.
 */
#include "game/match/table/MiniVisualPoolBall.h"

#include "engine/scene/Binder.h"
#include "game/match/table/BallMaterial.h"

namespace quorvel {

REGISTER_COMPONENT(MiniVisualPoolBall);

Ref<MiniVisualPoolBall> MiniVisualPoolBall::create(const Ref<SceneObject>& parent, int ballNumber, float diameter) {
    auto ball = Template("MiniPoolBall").instantiate<MiniVisualPoolBall>(parent);
    ball->init(parent, ballNumber, diameter);
    return ball;
}

void MiniVisualPoolBall::bind(Binder& scene) {
    scene.field("m_cBallImage", m_cBallImage);
}

void MiniVisualPoolBall::init(const Ref<SceneObject>& parent, int ballNumber, float diameter) {
    // A ball from create already hangs under this parent; the move is for a call of init with
    // another one.
    if (object()->parent() != parent)
        object()->setParent(parent);
    // The size must be set before the rotation, because updatePosition takes the diameter from the
    // object's width.
    object()->setSize({diameter, diameter});
    setPosition({});
    updateTexture(ballNumber);
    setZRotation(std::numbers::pi_v<float>);
}

void MiniVisualPoolBall::setZRotation(float radians) {
    m_zRotation = radians;
    updatePosition();
}

void MiniVisualPoolBall::updatePosition() const {
    // The inputs not set here keep the defaults of BallMaterial, such as a fade of 1.
    BallMaterial material{.diameter = object()->width()};
    material.orientation.loadRotation({0, 0, 1}, m_zRotation);
    material.writeTo(*m_cBallImage);
}

void MiniVisualPoolBall::updateTexture(int ballNumber) const {
    m_cBallImage->setSprite(BallMaterial::faceOf(ballNumber));
}

} // namespace quorvel
