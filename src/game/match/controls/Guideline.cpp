/*
 * Converts an aim prediction from table to visual coordinates and lays it out as three outlined
 * lines and an outlined ring. The lines meet at the ghost ball's centre, around which the ring is
 * drawn. Legality changes the colour and nothing else.
 */
#include "game/match/controls/Guideline.h"

#include "engine/scene/Binder.h"
#include "game/match/controls/AimPrediction.h"
#include "game/match/table/TableState.h"

namespace quorvel {

REGISTER_COMPONENT(Guideline);

namespace {

constexpr float vGUIDE_LINE_THINCKNESS = 2.5F;
// The outline lies along the same line as the coloured stroke, so the 3 extra units show as 1.5 of
// black on either side.
constexpr float vGUIDE_LINE_THINCKNESS_BLACK_OUTLINE = 5.5F;
constexpr float vGUIDE_CIRCLE_THINCKNESS = 3.5F;
constexpr float cGUIDE_CIRCLE_EXTRA_SIZE = 3;
constexpr Color cOUTLINE_COLOR = Color::black();

/// `radius` is that of the ring's centre line.
void drawRing(Image& ring, Vec2 centre, float radius, float thickness, Color color) {
    // Leaves half a thickness free around the ring. A radius of 10 and a thickness of 3.5 put the
    // outer edge at 11.75 and the edge of the square at 13.5.
    const float side = 2 * (radius + thickness);
    ring.object()->setSize({side, side});
    ring.object()->setLocalPosition(centre);
    ring.setMaterial("_Rad", radius);
    ring.setMaterial("_Thickness", thickness);
    ring.setMaterial("_Red", color.r);
    ring.setMaterial("_Grn", color.g);
    ring.setMaterial("_Blu", color.b);
}

} // namespace

void Guideline::bind(Binder& scene) {
    scene.field("m_cGuideLine1", m_approach.line);
    scene.field("m_cGuideLine2", m_cueBallPath.line);
    scene.field("m_cGuideLine3", m_objectBallPath.line);
    scene.field("m_cGuideLine1BlackOutline", m_approach.outline);
    scene.field("m_cGuideLine2BlackOutline", m_cueBallPath.outline);
    scene.field("m_cGuideLine3BlackOutline", m_objectBallPath.outline);
    scene.field("m_cGuideLineCircle", m_cGuideLineCircle);
    scene.field("m_cGuideLineCircleBlackOutline", m_cGuideLineCircleBlackOutline);
}

void Guideline::show(const AimPrediction& prediction, double ballRadius, bool legal) {
    setActive(true);
    const TableState& table = TableState::Instance();
    const Color color = legal ? cLEGAL_LINE_COLOR : cILLEGAL_LINE_COLOR;
    const Vec2 ghost = table.toVisual(prediction.ghost);
    // The prediction gives the outgoing paths relative to the ghost ball, so the ghost is added
    // while both are still in table coordinates. The path is a copy, which leaves the prediction
    // unchanged.
    const auto endOf = [&](AimPrediction::Vector2 path) {
        path.add(prediction.ghost);
        return table.toVisual(path);
    };

    m_approach.draw(table.toVisual(prediction.start), ghost, color, false);
    m_cueBallPath.draw(ghost, endOf(prediction.cueBallPath), color, true);
    m_objectBallPath.draw(ghost, endOf(prediction.objectBallPath), color, true);

    // The outer edge of the ring is the ghost ball's.
    const float radius = table.toVisual(ballRadius) - vGUIDE_CIRCLE_THINCKNESS / 2;
    drawRing(*m_cGuideLineCircle, ghost, radius, vGUIDE_CIRCLE_THINCKNESS, color);
    // Keeps the radius of the coloured ring, so the extra thickness is split between the inside
    // and the outside.
    drawRing(*m_cGuideLineCircleBlackOutline, ghost, radius, vGUIDE_CIRCLE_THINCKNESS + cGUIDE_CIRCLE_EXTRA_SIZE,
             cOUTLINE_COLOR);
}

void Guideline::OutlinedLine::draw(Vec2 start, Vec2 stop, Color color, bool fadeOff) const {
    const auto stroke = [&](Line2D& layer, Color ink, float thickness) {
        // A path without length, such as that of a ball that does not move on, is switched off,
        // and a later call with a real path switches it on again.
        layer.setActive(start != stop);
        layer.setLineParameters(start, stop, thickness);
        layer.setColor(ink);
        layer.setFadeoff(fadeOff);
    };
    stroke(*line, color, vGUIDE_LINE_THINCKNESS);
    stroke(*outline, cOUTLINE_COLOR, vGUIDE_LINE_THINCKNESS_BLACK_OUTLINE);
}

} // namespace quorvel
