/*
 * Keeps three images, the ball and its two shadows, in step with one logical ball. Preparing the
 * view sizes the images and parks them off the screen. After that, state events from the logical
 * ball pick the layer and start or end the fade, while the position update moves the images and
 * writes the material. Both halves of that update compare with what was drawn last, so a ball at
 * rest with no fade running changes nothing on the screen.
 */
#include "game/match/table/VisualPoolBall.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "game/match/table/TableState.h"
#include "simulation/table/LogicalBall.h"

namespace quorvel {

REGISTER_COMPONENT(VisualPoolBall);

using pool::logic::LogicalBall;

namespace {

constexpr float occlusionScale = 1.4F;
constexpr float shadowScale = 2.07F;
constexpr float shadowUnitsPerCentimetre = 0.125F;
constexpr float longestShadow = 20;
constexpr Vec2 shadingPerCentimetre{1.0F / 1600, 1.0F / 900};
constexpr Vec2 offScreen{-1000, -1000};

// The sum lies above -3/4 pi and goes up to 5/4 pi, so one added turn is enough to bring it into 0
// to 2 pi. A ball at (0, -1) gives -pi/2 + pi/4 = -pi/4, which becomes 7/4 pi.
float environmentRotationAt(Vec2 position) {
    constexpr float pi = std::numbers::pi_v<float>;
    const float angle = std::atan2(position.y, -position.x) + pi / 4;
    return angle < 0 ? angle + 2 * pi : angle;
}

} // namespace

void VisualPoolBall::bind(Binder& scene) {
    scene.field("m_cBallImage", m_cBallImage);
    scene.field("m_cAmbientOcclusionImage", m_cAmbientOcclusionImage);
    scene.field("m_cShadowImage", m_cShadowImage);
}

// The ball and the layers are stored first, because the calls below read them.
void VisualPoolBall::init(std::shared_ptr<LogicalBall> ball, const Layers& layers) {
    m_cLogicalBall = std::move(ball);
    m_layers = layers;

    const float diameter = TableState::Instance().toVisual(2 * m_cLogicalBall->getRadius());
    const Vec2 size{diameter, diameter};
    m_cBallImage->object()->setName("Ball" + std::to_string(m_cLogicalBall->getNumber()));
    m_cBallImage->object()->setSize(size);
    m_cAmbientOcclusionImage->object()->setSize(size * occlusionScale);
    m_cShadowImage->object()->setSize(size * shadowScale);

    setBallOnTable();
    updateTexture(m_cLogicalBall->getNumber());
    positionOffScreen();
}

void VisualPoolBall::cleanup() {
    // The images hang under the layer containers and not under this view, so each has to be
    // destroyed by itself.
    for (const Ref<SceneObject>& part : parts())
        part->destroy();
    object()->destroy();
}

void VisualPoolBall::parseEventsOnLogicalBall() {
    // Drains the whole queue. If both pocket states arrive in one call, the ball ends hidden and
    // its fade is never seen.
    while (const auto event = m_cLogicalBall->getEventDispatcher().getNextEvent()) {
        if (event->getNewState() == LogicalBall::nSTATE_IN_POCKET) {
            setBallUnderTable();
            m_vFadingStartTimestamp = Clock::time();
        } else if (event->getNewState() == LogicalBall::nSTATE_POCKETED) {
            m_vFadingStartTimestamp.reset();
            hide();
        }
    }
}

void VisualPoolBall::updatePosition() {
    const auto [x, y] = m_cLogicalBall->getPosition();
    const Vec2 position{static_cast<float>(x), static_cast<float>(y)};
    const Vec2 visual = TableState::Instance().toVisual({x, y});
    // An empty m_drawnPosition equals no position, so the first update after positionOffScreen()
    // always places the images.
    if (std::exchange(m_drawnPosition, visual) != visual)
        place(position, visual);

    // Without a start time the elapsed time is zero and the fade stays at 1. With one, 0.14 s
    // after the start gives 1 - 0.14 / 0.35 = 0.6.
    const auto fadingFor = static_cast<float>(Clock::time() - m_vFadingStartTimestamp.value_or(Clock::time()));
    const BallMaterial material{.orientation = m_cLogicalBall->getRotationMatrix(),
                                .diameter = m_cBallImage->object()->width(),
                                .environmentRotation = environmentRotationAt(position),
                                .shadingDistance = position * shadingPerCentimetre,
                                .fade = 1 - clamp01(fadingFor / vFADE_ENTER_POCKET_DURECTION)};
    if (material == m_drawnMaterial)
        return;
    material.writeTo(*m_cBallImage);
    if (material.fade != m_drawnMaterial.fade) {
        m_cAmbientOcclusionImage->setAlpha(material.fade);
        m_cShadowImage->setAlpha(material.fade);
    }
    m_drawnMaterial = material;
}

void VisualPoolBall::place(Vec2 centimetres, Vec2 visual) const {
    m_cBallImage->object()->setLocalPosition(visual);
    m_cAmbientOcclusionImage->object()->setLocalPosition(visual);

    // The lamp hangs over the centre of the table.
    const float reach = std::min(centimetres.length() * shadowUnitsPerCentimetre, longestShadow);
    // The shadow is pushed away from the centre: 5 units for a ball 40 cm out, and no more than 20
    // from 160 cm on.
    m_cShadowImage->object()->setLocalPosition(visual + centimetres.normalized() * reach);
    m_cShadowImage->object()->setRotation(std::atan2(centimetres.y, centimetres.x) / radiansPerDegree);
}

void VisualPoolBall::positionOffScreen() {
    for (const Ref<SceneObject>& part : parts())
        part->setWorldPosition(offScreen);
    // Without this, a ball whose position has not changed would be skipped by updatePosition() and
    // stay off the screen.
    m_drawnPosition.reset();
}

// Ends a running fade, so the next updatePosition() draws the ball opaque again. It does not show
// a hidden ball; that takes show().
void VisualPoolBall::setBallOnTable() {
    const bool isCueBall = m_cLogicalBall->getNumber() == 0;
    moveToLayers(m_layers.m_cBallsOnTableAmbientOcclusionContainer,
                 isCueBall ? m_layers.m_cCueBallOnTableContainer : m_layers.m_cBallsOnTableContainer);
    m_vFadingStartTimestamp.reset();
}

void VisualPoolBall::setBallUnderTable() {
    moveToLayers(m_layers.m_cBallsUnderTableAmbientOcclusionContainer, m_layers.m_cBallsUnderTableContainer);
}

void VisualPoolBall::forceFadingForTesting() {
    // Only the fade starts: the ball keeps its layer, and stays invisible afterwards until the
    // start time is cleared.
    m_vFadingStartTimestamp = Clock::time();
}

std::array<Ref<SceneObject>, 3> VisualPoolBall::parts() const {
    return {m_cBallImage->object(), m_cAmbientOcclusionImage->object(), m_cShadowImage->object()};
}

void VisualPoolBall::setShown(bool shown) const {
    // The ball image answers for all three, which holds as long as they are switched only
    // together.
    if (m_cBallImage->object()->isActiveSelf() == shown)
        return;
    for (const Ref<SceneObject>& part : parts())
        part->setActive(shown);
}

void VisualPoolBall::moveToLayers(const Ref<SceneObject>& shadows, const Ref<SceneObject>& ball) const {
    // The ball's parent alone is compared, since the shadows change parent only here, along with
    // it.
    if (m_cBallImage->object()->parent() == ball)
        return;
    m_cBallImage->object()->setParent(ball);
    m_cShadowImage->object()->setParent(shadows);
    m_cAmbientOcclusionImage->object()->setParent(shadows);
}

} // namespace quorvel
