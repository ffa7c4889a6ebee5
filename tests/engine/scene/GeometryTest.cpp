/*
 * Checks how nodes are placed, sized, turned and reparented, from QML and from code. Positions
 * from code have y up and go by the pivot, while QML's x and y run from the top left; world
 * positions are multiplied by 108 to compare them in pixels.
 */
#include "engine/SceneTest.h"

namespace tindral {
namespace {

using Geometry = SceneTest;

TEST_F(Geometry, PositionsHaveYUpAndGoByPivotAndAnchors) {
    build(R"(Node { x: 960; y: 340; width: 400; height: 200
        Item { x: 10; y: 20
            Node { objectName: "box"; width: 100; height: 50; pivot: Qt.point(0, 1); anchorMin: Qt.point(0, 1) } } })");
    const auto box = at("box");
    // The root's centre is at (1160, 440) in QML, 200 right of and 100 above (960, 540). The box's
    // pivot is its top left corner, at (10, 20) in the root, whose own centre is at (200, 100):
    // hence (-190, 80).
    EXPECT_THAT(root->localPosition(), IsAt(200, 100));
    EXPECT_THAT(box->anchoredPosition(), IsAt(10, -20));
    EXPECT_THAT(box->localPosition(), IsAt(-190, 80));
    EXPECT_THAT(box->worldPosition() * 108, IsAt(10, 180));

    box->setSize({60, 80});
    root->setSize({600, 300});
    EXPECT_THAT(box->anchoredPosition(), IsAt(10, -20));
    EXPECT_THAT(root->localPosition(), IsAt(200, 100));

    box->setAnchors({0, 0}, {1, 1});
    box->setOffsets({10, 20}, {-30, -40});
    root->setSize({200, 100});
    // The offsets are insets from the stretched anchors: 200 - 10 - 30 = 160 and 100 - 20 - 40 =
    // 40.
    EXPECT_THAT(box->size(), IsAt(160, 40));
    EXPECT_THAT(box->offsets().min, IsAt(10, 20));
}

TEST_F(Geometry, TurnsCounterClockwiseAndScalesAboutAPivotOutsideItself) {
    build("Node { width: 20; height: 100 }");
    root->setPivot({0.5F, 2});
    root->setWorldPosition({1, 0});
    root->setRotation(90);
    root->setScale({1, 2});
    EXPECT_THAT(root->worldPosition(), IsAt(1, 0));
    // The pivot lies 200 above the bottom edge, so the top left corner is at (-10, -100) from it,
    // (-10, -200) once scaled, and (200, -10) after the quarter turn.
    EXPECT_THAT(root->worldCorners()[1] * 108, IsAt(108 + 200, -10));
    root->setScale(0.5F);
    EXPECT_THAT(root->worldCorners()[0] * 108, IsAt(108 + 100, -5));
    EXPECT_THAT(root->worldToLocal(root->localToWorld({3, 4})), IsAt(3, 4));
}

TEST_F(Geometry, CodeTakesOverFromQmlAnchorsAndReparentsEitherWay) {
    build(R"(Node { width: 1000; height: 1000
        Node { objectName: "other"; x: 500; width: 200; height: 200 }
        Node { objectName: "pinned"; width: 10; height: 10; anchors.right: parent.right; y: parent.height - 10 }
        Node { objectName: "cover"; anchors.fill: parent } })");
    const auto pinned = at("pinned");
    pinned->setLocalPosition({30, 40});
    root->setSize({800, 800});
    EXPECT_THAT(pinned->localPosition(), IsAt(30, 40));

    const Vec2 world = pinned->worldPosition();
    // With `true` the node stays where it is in the world; without it, as below, it keeps its
    // local position.
    pinned->setParent(at("other"), true);
    EXPECT_THAT(pinned->worldPosition(), IsAt(world.x, world.y));
    pinned->setLocalPosition({1, 2});
    pinned->setParent(root);
    EXPECT_THAT(pinned->localPosition(), IsAt(1, 2));

    at("cover")->setParent(at("other"));
    EXPECT_THAT(at("cover")->size(), IsAt(200, 200));
    at("cover")->setAnchoredPosition({5, 0});
    at("other")->setWidth(300);
    EXPECT_THAT(at("cover")->size(), IsAt(300, 200));
}

} // namespace
} // namespace tindral
