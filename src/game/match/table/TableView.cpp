/*
 * Builds and updates the pictures of the table and its balls from the shared TableState.
 * createUnitConverter has to run before anything is converted to visual units, and
 * createVisualPoolBalls has to run again after the table is replaced. updateAllVisualPoolBalls
 * then carries the state of the logical balls over to the views. A coroutine keeps a stock of
 * spare views, from which a new table is served first.
 */
#include "game/match/table/TableView.h"

#include "base/Log.h"
#include "engine/scene/Binder.h"
#include "game/match/assets/TableCache.h"
#include "game/match/table/Line2D.h"
#include "game/match/table/TableState.h"
#include "simulation/table/Table.h"

#include <fmt/core.h>

namespace quorvel {

REGISTER_COMPONENT(TableView);

namespace {

// The scale is visual units per centimetre: reference points 1150 units apart give 1150 / 230 = 5.
constexpr double centimetresBetweenReferencePoints = 230;
constexpr double outlineCentimetres = 0.2;
/// The most balls a table has. Their views are made ahead of a table, a frame each, as sixteen at once cost the
/// table's first frame some 10 to 30 ms.
constexpr std::size_t spareBallCount = 16;

void showOn(const std::vector<Ref<Image>>& images, const Sprite& sprite) {
    for (const Ref<Image>& image : images)
        if (image->sprite() != sprite)
            image->setSprite(sprite);
}

} // namespace

void TableView::bind(Binder& scene) {
    scene.field("m_ballTemplate", m_ballTemplate);
    scene.field("m_outlineTemplate", m_outlineTemplate);
    scene.field("m_cBallsUnderTableAmbientOcclusionContainer", m_layers.m_cBallsUnderTableAmbientOcclusionContainer);
    scene.field("m_cBallsUnderTableContainer", m_layers.m_cBallsUnderTableContainer);
    scene.field("m_cBallsOnTableAmbientOcclusionContainer", m_layers.m_cBallsOnTableAmbientOcclusionContainer);
    scene.field("m_cBallsOnTableContainer", m_layers.m_cBallsOnTableContainer);
    scene.field("m_cCueBallContainer", m_layers.m_cCueBallOnTableContainer);
    scene.field("m_cPlayAreaReferencePointLeft", m_cPlayAreaReferencePointLeft);
    scene.field("m_cPlayAreaReferencePointRight", m_cPlayAreaReferencePointRight);
    scene.field("m_cDebugTableOutlineRoot", m_cDebugTableOutlineRoot);
    scene.field("m_floorImages", m_floorImages);
    scene.field("m_frameImages", m_frameImages);
    scene.field("m_cornerPocketImages", m_cornerPocketImages);
    scene.field("m_middlePocketImages", m_middlePocketImages);
    scene.field("m_cClothImage", m_cClothImage);
    // The game scene is bound while it waits to be shown: the first table's views are made meanwhile.
    if (!m_spareMaking.isRunning())
        m_spareMaking = makeSpareBalls();
}

Task TableView::makeSpareBalls() {
    // The size is tested anew in each round, so a run in progress also replaces spares that are
    // taken meanwhile.
    while (m_spareBalls.size() < spareBallCount) {
        co_await nextFrame();
        // The component may have been destroyed while the coroutine was waiting, so this is tested
        // after each wait and before any member is used.
        if (!isAlive() || !m_ballTemplate || !m_layers.m_cBallsOnTableContainer)
            co_return;
        const auto view = m_ballTemplate.instantiate<VisualPoolBall>(m_layers.m_cBallsOnTableContainer);
        // It may be made while a match is on the screen. It shows the face that the ball of its place on a table has,
        // so that the table's first frame need not change it.
        view->positionOffScreen();
        // The size before the push is the new view's index, so the faces run from 0 to 15 when the
        // stock starts empty.
        view->updateTexture(static_cast<int>(m_spareBalls.size()));
        m_spareBalls.push_back(view);
    }
}

void TableView::createUnitConverter() const {
    const float span =
        m_cPlayAreaReferencePointRight->localPosition().x - m_cPlayAreaReferencePointLeft->localPosition().x;
    const double scale = span / centimetresBetweenReferencePoints;
    TableState::Instance().m_cUnitConverter.emplace(0, 0, scale);
    Log::info(fmt::format("Visual scale is: {}", scale));
}

void TableView::createVisualPoolBalls() {
    // The exchange empties the list first, so no old view stays in it if there is no table below.
    for (const Ref<VisualPoolBall>& view : std::exchange(m_acVisualPoolBalls, {}))
        if (view)
            view->cleanup();

    const std::shared_ptr<pool::logic::Table>& table = TableState::Instance().m_cTable;
    if (!table)
        return;
    // Spares whose object is gone are dropped before the iterator is taken, since erasing would
    // invalidate it.
    std::erase_if(m_spareBalls, [](const Ref<VisualPoolBall>& spare) { return !spare; });
    auto spare = m_spareBalls.begin();
    for (pool::logic::LogicalBall& ball : table->getBalls()) {
        // Spares are used up in order; only a table with more balls than spares has to make views
        // here, within the same frame.
        const auto view = spare != m_spareBalls.end()
                              ? *spare++
                              : m_ballTemplate.instantiate<VisualPoolBall>(m_layers.m_cBallsOnTableContainer);
        // The view keeps its table alive, so the controller may replace the table at any time.
        view->init({table, &ball}, m_layers);
        m_acVisualPoolBalls.push_back(view);
    }
    // Only the views handed out leave the stock: ten balls out of sixteen spares leave six, and
    // the coroutine fills up the rest.
    m_spareBalls.erase(m_spareBalls.begin(), spare);
    if (!m_spareMaking.isRunning())
        m_spareMaking = makeSpareBalls();
}

void TableView::updateAllVisualPoolBalls() const {
    for (const Ref<VisualPoolBall>& view : m_acVisualPoolBalls) {
        // The ball's events are read before its state is shown. After that, isInPlay decides the
        // layer and getOnTable the visibility, so a ball out of play can still be seen under the
        // table.
        view->parseEventsOnLogicalBall();
        const pool::logic::LogicalBall& ball = view->logicalBall();
        if (ball.isInPlay())
            view->setBallOnTable();
        else
            view->setBallUnderTable();
        view->updatePosition();
        if (ball.getOnTable())
            view->show();
        else
            view->hide();
    }
}

void TableView::hideAllVisualPoolBalls() const {
    for (const Ref<VisualPoolBall>& view : m_acVisualPoolBalls)
        view->hide();
}

// Changes pictures only, so it can run in the middle of a match without touching the balls or the
// converter.
void TableView::applySkin(const AddressableTable& skin) {
    showOn(m_floorImages, skin.m_cFloorSprite);
    showOn(m_frameImages, skin.m_cFrameSprite);
    showOn(m_cornerPocketImages, skin.m_cPocketSideSprite);
    showOn(m_middlePocketImages, skin.m_cPocketMiddleSprite);
    showOn({m_cClothImage}, skin.m_cClothSprite);
}

Vec2 TableView::tableToWorld(double x, double y) const {
    // The converter yields units of the ball layer, so that layer's transform leads on to world
    // space.
    return m_layers.m_cBallsOnTableContainer->localToWorld(TableState::Instance().toVisual({x, y}));
}

void TableView::addTableOutline() const {
    const TableState& state = TableState::Instance();
    // A cue ball means that both table and converter exist, which the code below relies on.
    if (!state.cueBall())
        return;
    const auto& shape = state.m_cTable->getTableShape();
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const auto [startX, startY] = shape[i];
        // The remainder closes the outline: with four corners, the last line runs from corner 3 to
        // corner 0. An empty shape never gets here.
        const auto [stopX, stopY] = shape[(i + 1) % shape.size()];
        const auto line = m_outlineTemplate.instantiate<Line2D>(m_cDebugTableOutlineRoot);
        line->object()->setName(fmt::format("TableShapeOutline_{},{},{},{}", startX, startY, stopX, stopY));
        line->setLineParameters(state.toVisual({startX, startY}), state.toVisual({stopX, stopY}),
                                state.toVisual(outlineCentimetres));
    }
}

} // namespace quorvel
