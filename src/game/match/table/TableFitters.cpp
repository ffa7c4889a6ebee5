/*
 * Measures the table's objects again in every frame and refits the pictures to them, so that a
 * change of size needs no notification. TableLayoutFitter works in the late update and derives its
 * object's size from the anchors. The others work in the normal update and derive a size, scale or
 * position from a parent or from the frame.
 */
#include "game/match/table/TableFitters.h"

#include "base/Log.h"
#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(TableLayoutFitter);
REGISTER_COMPONENT(PocketAdjuster);
REGISTER_COMPONENT(PocketScaler);
REGISTER_COMPONENT(FloorScaler);
REGISTER_COMPONENT(TableShadowAdjuster);
REGISTER_COMPONENT(TwoByTwoAligner);

namespace {

/// The whole frame in the pixels of its art, of which a sprite is one quarter.
constexpr Vec2 frameArtSize{2216, 1264};
constexpr float floorMagnification = 2.05F;

} // namespace

void TableLayoutFitter::bind(Binder& scene) {
    scene.optional("m_cLeftTopAnchor", m_cLeftTopAnchor);
    scene.optional("m_cLeftBottomAnchor", m_cLeftBottomAnchor);
    scene.optional("m_cRightTopAnchor", m_cRightTopAnchor);
}

void TableLayoutFitter::updateSizeAndPosition() const {
    if (!m_cLeftTopAnchor || !m_cLeftBottomAnchor || !m_cRightTopAnchor)
        return;
    const Vec2 leftTop = m_cLeftTopAnchor->worldPosition();
    // There is no anchor at the bottom right, so that corner takes its x from the right anchor and
    // its y from the bottom one.
    const Vec2 opposite{m_cRightTopAnchor->worldPosition().x, m_cLeftBottomAnchor->worldPosition().y};
    // The size is set in the object's own units, so both corners are converted first. Their
    // difference no longer depends on where the object lies, but its sign depends on the direction
    // of the axes.
    const Vec2 span = object()->worldToLocal(opposite) - object()->worldToLocal(leftTop);
    const Vec2 size{std::abs(span.x), std::abs(span.y)};
    const Vec2 centre = (leftTop + opposite) / 2;

    // Rounding alone must not lay the whole table out again in every frame.
    constexpr float sizeTolerance = 0.01F;
    // The size is compared in local units and the centre in world units, hence two tolerances.
    constexpr float worldTolerance = 0.0001F;
    if (distance(size, object()->size()) > sizeTolerance)
        object()->setSize(size);
    if (distance(centre, object()->worldPosition()) > worldTolerance)
        object()->setWorldPosition(centre);
}

void PocketAdjuster::bind(Binder& scene) {
    scene.optional("m_cParentRectTransform", m_cParentRectTransform);
    scene.optional("m_cImage", m_cImage);
    scene.field("m_cAlignment", m_cAlignment);
}

void PocketAdjuster::onUpdate() {
    if (!m_cParentRectTransform || !m_cImage)
        return;
    // This must come before the placing, since positionIn reads the image's size.
    m_cImage->setNativeSize();
    m_cImage->object()->setLocalPosition(positionIn(m_cParentRectTransform->size() / 2));
}

// Each alignment expects its own pivot; see TablePocket.qml.
Vec2 PocketAdjuster::positionIn(Vec2 halfArea) const {
    const auto [x, y] = halfArea;
    const Vec2 inset = m_cImage->object()->size() / 2 * object()->scale();
    // The order must match the enumerators of cAlignment, whose value is the index. With a half
    // area of 500 by 250 and an inset of 50 by 50, TopRight lies at (450, 250) and BottomLeft at
    // (-450, -200).
    const Vec2 positions[] = {{-x, y}, {0, y}, {x - inset.x, y}, {inset.x - x, inset.y - y}, {0, -y}, {x, -y}};
    return std::to_array(positions).at(static_cast<std::size_t>(m_cAlignment));
}

void PocketScaler::bind(Binder& scene) {
    scene.optional("m_cParent", m_cParent);
    scene.optional("m_cImage", m_cImage);
}

void PocketScaler::onUpdate() {
    // The parent is measured against the whole frame, each axis by itself: a parent of 1108 by 632
    // gives a scale of 0.5 on both.
    if (m_cParent && m_cImage)
        m_cImage->setScale({m_cParent->width() / frameArtSize.x, m_cParent->height() / frameArtSize.y});
}

void FloorScaler::bind(Binder& scene) {
    scene.optional("m_cFloorContainer", m_cFloorContainer);
    scene.optional("m_cFrameImage", m_cFrameImage);
}

void FloorScaler::onUpdate() {
    // The frame image is one quarter, so its width is compared with half of the art's: 554 / 1108
    // * 2.05 gives a scale of 1.025.
    if (m_cFloorContainer && m_cFrameImage)
        m_cFloorContainer->setScale(m_cFrameImage->width() / (frameArtSize.x / 2) * floorMagnification);
}

void TableShadowAdjuster::bind(Binder& scene) {
    scene.optional("m_cShadow", m_cShadow);
    scene.optional("m_cTableFrame", m_cTableFrame);
}

// The shadow gets its own sprite's size times the scale at which the frame is shown: a frame
// sprite 1108 wide and shown at 554 halves the shadow. The sprite's width is the divisor, so a
// width of 0 leaves the shadow as it is.
void TableShadowAdjuster::onUpdate() {
    if (!m_cShadow || !m_cTableFrame)
        return;
    const Sprite& frame = m_cTableFrame->sprite();
    if (!frame)
        Log::info("m_cTableFrame.sprite is null!");
    else if (!m_cShadow->sprite())
        Log::info("m_cShadow.sprite is null!");
    else if (frame.width() > 0)
        m_cShadow->object()->setSize(m_cShadow->sprite().size() * (m_cTableFrame->object()->width() / frame.width()));
}

void TwoByTwoAligner::bind(Binder& scene) {
    scene.optional("m_cParent", m_cParent);
    scene.optional("m_cTopLeft", m_cTopLeft);
    scene.optional("m_cTopRight", m_cTopRight);
    scene.optional("m_cBottomLeft", m_cBottomLeft);
    scene.optional("m_cBottomRight", m_cBottomRight);
}

void TwoByTwoAligner::onUpdate() {
    if (!m_cParent)
        return;
    const Vec2 size = m_cParent->size() / 2;
    // A missing quarter is passed over by itself; the others are still placed.
    const auto place = [&](const Ref<SceneObject>& quarter, Vec2 side) {
        if (!quarter)
            return;
        quarter->setSize(size);
        // In a parent of 800 by 400 each quarter is 400 by 200, and its position is 200 to the
        // side and 100 up or down.
        quarter->setLocalPosition(size / 2 * side);
    };
    place(m_cTopLeft, {-1, 1});
    place(m_cTopRight, {1, 1});
    place(m_cBottomLeft, {-1, -1});
    place(m_cBottomRight, {1, -1});
}

} // namespace quorvel
