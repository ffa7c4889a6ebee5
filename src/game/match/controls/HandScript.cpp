/*
 * Keeps the hand beside a movable cue ball and turns drags of it into respots on the table. The
 * ball's position is the one source: a drag moves the ball, and onUpdate then places the hand from
 * it, so the hand shows where the ball ended up and not where the finger is.
 */
#include "game/match/controls/HandScript.h"

#include "engine/scene/Binder.h"
#include "game/match/controls/CueScript.h"
#include "game/match/table/LampShadow.h"
#include "game/match/table/TableState.h"
#include "simulation/table/Table.h"

namespace quorvel {

REGISTER_COMPONENT(HandScript);

namespace {

constexpr Color cFULL_COLOR = Color::white();
constexpr Color cSEMI_TRANSPARENT = Color::white().withAlpha(0.5F);

const pool::logic::LogicalBall* ballInHand() {
    const pool::logic::LogicalBall* cueBall = TableState::Instance().cueBall();
    return cueBall && cueBall->getMovable() ? cueBall : nullptr;
}

} // namespace

void HandScript::bind(Binder& scene) {
    scene.field("m_cHandImage", m_cHandImage);
    scene.field("m_cHandShadowImage", m_cHandShadowImage);
    scene.field("m_cCueScript", m_cCueScript);
}

void HandScript::onUpdate() {
    // A drag stopped here stays stopped even if the ball becomes movable again, as only
    // onBeginDrag can start one.
    if (!mayMoveBall())
        setDragging(false);
    const pool::logic::LogicalBall* cueBall = ballInHand();
    setShown(cueBall != nullptr);
    if (!cueBall)
        return;

    const TableState& table = TableState::Instance();
    // A ball drawn at (100, 50) has its hand at (130, 40); positionCueBall takes the same offset
    // off again.
    const Vec2 hand = table.toVisual(cueBall->getPosition()) + offset;
    m_cHandImage->object()->setLocalPosition(hand);
    m_cHandShadowImage->object()->setLocalPosition(hand + lampShadowOffset(hand));
    for (const Ref<Image>& image : {m_cHandImage, m_cHandShadowImage})
        image->setColor(table.m_bIsLocalPlayerInTurn ? cFULL_COLOR : cSEMI_TRANSPARENT);
}

bool HandScript::mayMoveBall() const {
    return ballInHand() && TableState::Instance().m_bIsLocalPlayerInTurn && m_cCueScript->isPlayerAiming();
}

void HandScript::setShown(bool shown) const {
    m_cHandImage->setEnabled(shown);
    m_cHandShadowImage->setEnabled(shown);
    // Goes with the visibility, so that a hidden hand is no target for touches.
    m_cHandImage->object()->setHitTarget(shown);
}

void HandScript::setDragging(bool dragging) {
    if (std::exchange(m_bIsDragging, dragging) != dragging)
        m_cHandImage->object()->set("gripping", dragging);
}

void HandScript::onBeginDrag(const PointerEvent& event) {
    setDragging(mayMoveBall());
    onDrag(event);
}

void HandScript::onDrag(const PointerEvent& event) {
    // Asks again at each event, because the turn or the aim state may have changed since the last
    // onUpdate.
    if (m_bIsDragging && mayMoveBall())
        positionCueBall(event.worldPosition);
}

void HandScript::onEndDrag(const PointerEvent& event) {
    // Comes before the flag is cleared, or the release position would be ignored.
    onDrag(event);
    setDragging(false);
}

// Does not check whose turn it is or whether the ball is movable; the drag handlers do that before
// they call it.
void HandScript::positionCueBall(Vec2 world) const {
    const TableState& table = TableState::Instance();
    pool::logic::LogicalBall* cueBall = table.cueBall();
    if (!cueBall)
        return;
    const Vec2 ball = m_cHandImage->object()->parent()->worldToLocal(world) - offset;
    const auto [x, y] = table.m_cUnitConverter->getLogicalPoint({ball.x, ball.y});
    table.m_cTable->respotBall(*cueBall, x, y, pool::logic::Table::nRESPOT_RULE_FIND_BEST_FIT);
}

} // namespace quorvel
