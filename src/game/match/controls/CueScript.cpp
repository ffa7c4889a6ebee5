/*
 * Gathers the aim from touches, from poses set by other code and from a bot search, and draws the
 * cue, its shadow and the guideline from it in each late update. The aim is the sum of
 * m_vMouseAngle and m_vSoftAngle in degrees, and the shot leaves a quarter turn further on. A drag
 * holds ShotControlLock from beginDrag to endDrag, which keeps the other controls out. The
 * dispatcher at the end passes pointer positions to the cue's handlers.
 */
#include "game/match/controls/CueScript.h"

#include "base/Clock.h"
#include "base/Random.h"
#include "engine/scene/Binder.h"
#include "game/match/controls/AimPrediction.h"
#include "game/match/controls/Guideline.h"
#include "game/match/controls/ShotControlLock.h"
#include "game/match/table/LampShadow.h"
#include "game/match/table/TableState.h"
#include "game/model/cues/Inventory.h"
#include "simulation/bot/BotSearch.h"
#include "simulation/rules/HalbrinRules.h"
#include "simulation/table/Table.h"

namespace quorvel {

REGISTER_COMPONENT(CueScript);
REGISTER_COMPONENT(CueInputCaptureDispatcher);

using namespace pool::logic;

namespace {

constexpr float quarterTurn = 90;
constexpr float fullTurn = 360;
constexpr float cueScale = 8.0F / 13;
constexpr int bestSkillLevel = 10;
/// What the guideline's paths may be longer than the cue's accuracy, in centimetres.
constexpr double basePathLength = 10;

/// The aim, in [0, 360), whose shot travels against that direction.
float aimAgainst(double x, double y) {
    // atan2 plus the quarter turn lies between -90 and 270, so one added turn is enough. For (0,
    // -1) it gives -90 + 90 = 0, an aim whose shot travels along +y.
    const float angle = static_cast<float>(std::atan2(y, x)) / radiansPerDegree + quarterTurn;
    return angle < 0 ? angle + fullTurn : angle;
}

// Arcade aims at the nearest ball still on the table, whatever its kind. Of two equally near the
// first wins; with no other ball left the result is null.
const LogicalBall* getClosestBallHalbrin(const LogicalBall& cueBall, const Rules_i& rules) {
    const auto gap = [&](const LogicalBall& ball) { return (ball.getPosition() - cueBall.getPosition()).getLength(); };
    const LogicalBall* closest = nullptr;
    for (const LogicalBall& ball : rules.getTable().getBalls())
        if (&ball != &cueBall && ball.getOnTable() && (!closest || gap(ball) < gap(*closest)))
            closest = &ball;
    return closest;
}

ShotControlLock& lock() {
    return ShotControlLock::Instance();
}

} // namespace

void CueScript::bind(Binder& scene) {
    scene.field("m_cCueImage", m_cCueImage);
    scene.field("m_cShadowImage", m_cShadowImage);
    scene.field("m_guideline", m_guideline);
    scene.field("m_cControlMethod", m_cControlMethod);
}

void CueScript::setState(State state) {
    m_cState = state;
    // The end of a drag in progress would be ignored from here on, and leave the other controls locked.
    if (!isPlayerAiming())
        resetUserInteracting();
}

void CueScript::resetUserInteracting() {
    lock().release(ShotControl::Cue);
}

void CueScript::setCueShown(bool shown) const {
    m_cCueImage->setActive(shown);
    m_cShadowImage->setActive(shown);
}

void CueScript::updateCueGraphics(const Sprite& image) const {
    // Lets callers pass the same picture repeatedly without touching either image.
    if (m_cCueImage->sprite() == image)
        return;
    m_cCueImage->setSprite(image);
    m_cShadowImage->setSprite(image);
}

void CueScript::setAngles(float angle, float softAngle) {
    m_vMouseAngle = angle;
    m_vSoftAngle = softAngle;
}

// The whole angle goes into the soft part and the other is cleared, so nothing of an earlier aim
// is added to the pose.
void CueScript::setOpponentPowerAndAngle(float power, float angle) {
    m_vPower = power;
    setAngles(0, angle);
}

float CueScript::getFinalAngle(bool inRadians) const {
    return (m_vMouseAngle + m_vSoftAngle) * (inRadians ? radiansPerDegree : 1);
}

void CueScript::aimAt(const LogicalBall& cueBall, const LogicalBall* target) {
    if (!target) {
        // With nothing to aim at, -90 degrees sends the shot along +x.
        setAngles(-quarterTurn, 0);
        return;
    }
    const auto [x, y] = cueBall.getPosition() - target->getPosition();
    setAngles(aimAgainst(x, y), 0);
}

void CueScript::pointCueAtClosestLegalBall(const LogicalBall& cueBall, const Rules_i& rules) {
    const bool isArcade = dynamic_cast<const HalbrinRules*>(&rules) != nullptr;
    aimAt(cueBall, isArcade ? getClosestBallHalbrin(cueBall, rules) : rules.getDefaultTargetBall());
}

// Only starts the search; onLateUpdate collects the result through takeBestAim. The rules are kept
// as a plain pointer and have to outlive the search. A new call replaces a search still pending.
void CueScript::pointCueAtClosestLegalBall(Rules_i& rules) {
    Random& dice = Random::shared();
    // A braced list is evaluated from left to right, so the draws reach the search in a fixed
    // order.
    const std::array draws{dice.value(), dice.value(), dice.value()};
    m_bestAim = std::make_shared<BotSearch>(rules, PoolBotSettings{}, draws[0], draws[1], draws[2], bestSkillLevel);
    m_bestAimRules = &rules;
}

void CueScript::takeBestAim() {
    if (!isPlayerAiming()) {
        // The turn has moved on, and a late result would swing a cue that the player no longer
        // aims.
        m_bestAim.reset();
        return;
    }
    // A stepped clock does not wait for the search to report itself done, so the aim arrives in
    // the same frame on each run.
    if (!m_bestAim->isDone() && !Clock::isStepped())
        return;
    // Empties the member so that the result is used once, while the local keeps the search alive
    // as long as bot refers to it.
    const auto search = std::move(m_bestAim);
    const PoolBot& bot = search->take(*m_bestAimRules);
    // A player who has already taken the cue keeps it.
    if (lock().isHeldBy(ShotControl::Cue))
        return;
    // The solution holds the shot's direction in radians. Pi becomes 180 - 90 = 90 degrees of aim.
    // Without a solution the default target decides.
    if (const auto& shot = bot.getSolution())
        setAngles(shot->m_vAngle / radiansPerDegree - quarterTurn, 0);
    else
        aimAt(*m_bestAimRules->getTable().getCueBall(), m_bestAimRules->getDefaultTargetBall());
}

float CueScript::touchAngle(Vec2 touch) const {
    const TableState& table = TableState::Instance();
    const LogicalBall* cueBall = table.cueBall();
    if (!cueBall)
        return getFinalAngle();
    const Vec2 offset = object()->worldToLocal(touch) - table.toVisual(cueBall->getPosition());
    // aimAgainst shoots away from the touch, and half a turn more makes it shoot towards it. A
    // touch on the +x side gives 90 + 180 = 270, whose shot travels at 360 degrees, along +x.
    return aimAgainst(offset.x, offset.y) + fullTurn / 2;
}

void CueScript::beginDrag(Vec2 touch) {
    if (!isPlayerAiming() || !lock().acquire(ShotControl::Cue))
        return;
    // In the relative mode drag overwrites m_vSoftAngle, so what it holds is handed over before
    // the new drag begins.
    lockSoftAngle(m_vSoftAngle);
    m_vNewControlsStartingAngle = touchAngle(touch);
    drag(touch);
}

void CueScript::drag(Vec2 touch) {
    if (!lock().isHeldBy(ShotControl::Cue))
        return;
    // DRAG_TO_AIM points the shot at the touch itself. The other mode turns by the change since
    // the start: from 200 to 215 degrees is a soft angle of 15, and the first call gives 0.
    if (m_cControlMethod == ControlMethod::DRAG_TO_AIM)
        setAngles(touchAngle(touch), 0);
    else
        m_vSoftAngle = touchAngle(touch) - m_vNewControlsStartingAngle;
}

void CueScript::endDrag(Vec2 touch) {
    // Fails when the drag was refused or has been ended by a change of state, and the aim then
    // stays as it is.
    if (!lock().release(ShotControl::Cue))
        return;
    if (m_cControlMethod == ControlMethod::DRAG_TO_AIM)
        setAngles(touchAngle(touch), 0);
    else
        lockSoftAngle(m_vSoftAngle);
}

void CueScript::tap(Vec2 touch) {
    // A tap must not move the aim while a control is being dragged.
    if (m_cState == State::PLAYER_CONTROLS_CUE && lock().isFree())
        setAngles(touchAngle(touch), 0);
}

void CueScript::onLateUpdate() {
    // Comes before the drawing, so a new aim shows in the same frame.
    if (m_bestAim)
        takeBestAim();
    const TableState& table = TableState::Instance();
    const LogicalBall* cueBall = table.cueBall();
    const bool shown = cueBall != nullptr && m_cState != State::HIDDEN;
    setCueShown(shown);
    if (shown)
        drawCue(*cueBall);

    std::optional<AimPrediction> prediction;
    if (shown && m_bDrawGuidelines && m_cState != State::OPPONENT_CONTROLS_CUE) {
        const double longestPath = Inventory::getInventory().getEquippedCue()->getAccuracy() + basePathLength;
        prediction = AimPrediction::find(*table.m_cTable, getFinalAngle(true) + std::numbers::pi / 2, longestPath);
    }
    // Empty when the cue or guidelines are hidden, when the opponent aims, or when the probe meets
    // nothing; an old guideline must not linger.
    if (!prediction) {
        m_guideline->hide();
        return;
    }
    // The hidden and opponent states were ruled out above, so what remains besides the normal turn
    // is shown as legal whatever ball is hit.
    const bool isTutorial = m_cState != State::PLAYER_CONTROLS_CUE;
    m_guideline->show(*prediction, cueBall->getRadius(), isTutorial || prediction->isLegal(table.m_cRuleset.get()));
}

void CueScript::drawCue(const LogicalBall& cueBall) const {
    const TableState& table = TableState::Instance();
    const Vec2 size = m_cCueImage->sprite().size() * cueScale;
    const Vec2 ball = table.toVisual(cueBall.getPosition());
    const float heading = getFinalAngle() + quarterTurn;
    const Vec2 back = -Vec2{std::cos(heading * radiansPerDegree), std::sin(heading * radiansPerDegree)};
    // Measured backwards from the ball's centre: its radius, the pull-back for the power, then
    // half the cue's length, as the position is that of the picture's middle. At power 0 the tip
    // touches the ball's edge.
    const Vec2 middle = ball + back * (table.toVisual(cueBall.getRadius()) + m_vPower * vPOWER_SCALE + size.x / 2);

    // The picture lies with its tip to the right.
    const auto lay = [&](const Ref<SceneObject>& stick, Vec2 position) {
        stick->setSize(size);
        stick->setLocalPosition(position);
        stick->setRotation(heading);
    };
    lay(m_cCueImage->object(), middle);
    lay(m_cShadowImage->object(), middle + lampShadowOffset(ball + back * (size.x / 2)));
}

void CueInputCaptureDispatcher::bind(Binder& scene) {
    scene.optional("m_cCueScript", m_cCueScript);
}

// The reference is optional, so without a cue the event is dropped.
void CueInputCaptureDispatcher::forward(void (CueScript::*handler)(Vec2), const PointerEvent& event) const {
    if (m_cCueScript)
        (*m_cCueScript.*handler)(event.worldPosition);
}

} // namespace quorvel
