/*
 * Checks when a window's scene graph is due for a renewal and what the renewal does to it. The
 * rule for when is fed made-up heap sizes and times, so it needs no window. The other tests draw
 * real frames: one compares the picture before and after each renewal and counts the nodes made,
 * the other measures the heap around a renewal.
 */
#include "engine/qt/SceneGraphRenewal.h"

#include "engine/OnScreenTest.h"
#include "engine/qt/QtHost.h"
#include "support/TemporaryFolder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGSimpleRectNode>
#include <QUrl>
#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>

namespace tindral {
namespace {

TEST(SceneGraphRenewalDue, RenewsOnceTheHeapHasGrownByTheStepOverItsLeastSinceAndNotTooSoon) {
    constexpr std::size_t mib = std::size_t{1} << 20;
    struct Measure {
        std::size_t heap;
        double seconds;
        bool due;
    };
    struct Case {
        const char* name;
        std::vector<Measure> measures;
    };
    // Growth counts from the least heap measured so far, and reaching the step is enough: after
    // 100 and 60 MiB the floor is 60, so 75 is not due and 76 is. The 60 seconds hold only between
    // renewals, so 116 MiB is due after one second. Asking does not settle it: 300 MiB a second
    // later is still due.
    const std::vector<Case> cases{
        {"the first measure only sets the floor", {{500 * mib, 0, false}}},
        {"growth below the step", {{100 * mib, 0, false}, {110 * mib, 100, false}, {115 * mib, 200, false}}},
        {"growth of the step, before any renewal", {{100 * mib, 0, false}, {116 * mib, 1, true}, {300 * mib, 2, true}}},
        {"a heap that shrank lowers the floor",
         {{100 * mib, 0, false}, {60 * mib, 1, false}, {75 * mib, 2, false}, {76 * mib, 3, true}}},
    };
    for (const Case& test : cases) {
        SceneGraphRenewal::Due due(16 * mib, 60);
        for (std::size_t index = 0; index < test.measures.size(); ++index) {
            const Measure& measure = test.measures[index];
            EXPECT_EQ(due.ask(measure.heap, measure.seconds), measure.due) << test.name << ", measure " << index;
        }
    }

    SceneGraphRenewal::Due due(16 * mib, 60);
    due.ask(100 * mib, 0);
    EXPECT_TRUE(due.ask(200 * mib, 10));
    // The floor is now 180 MiB and the next renewal may come at 10 + 60 = 70 seconds. Against the
    // old floor of 100, 190 MiB would be due at 80 seconds; 196 MiB at 70 seconds meets both
    // limits exactly.
    due.renewed(180 * mib, 10);
    EXPECT_FALSE(due.ask(190 * mib, 80)) << "a renewal measures afresh from what the rebuilt frame holds";
    EXPECT_FALSE(due.ask(250 * mib, 69)) << "too soon after the last renewal, however much has grown";
    EXPECT_TRUE(due.ask(196 * mib, 70));
    // Growth is ample now, 170 against 150 + 16 = 166 MiB, so only the time decides: 129.5 falls
    // short of 70 + 60.
    due.renewed(150 * mib, 70);
    EXPECT_FALSE(due.ask(170 * mib, 129.5));
    EXPECT_TRUE(due.ask(170 * mib, 130));
}

/// A square that counts the nodes it was asked to make from nothing: once when first drawn, and again after each
/// renewal of the scene graph.
class NodeCounter final : public QQuickItem {
public:
    explicit NodeCounter(QQuickItem& parent) : QQuickItem(&parent) {
        setFlag(ItemHasContents);
        setSize({40, 40});
        setPosition({300, 300});
    }

    int made = 0;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        // Handing the old node back keeps it in the scene; only a call without one makes a node
        // and counts.
        if (old != nullptr)
            return old;
        ++made;
        return new QSGSimpleRectNode(boundingRect(), Qt::magenta);
    }
};

class SceneGraphRenewalOnScreen : public OnScreenTest {
protected:
    TemporaryFolder m_folder;
};

// What the window shows is the same after a renewal, whatever kinds of node the items had: plain and merged
// rectangles, text, a picture with smaller copies, a clipped layer with an effect, and items added or taken away
// between renewals. The items keep their nodes.
TEST_F(SceneGraphRenewalOnScreen, DrawsTheSameOverTheSameNodesAfterLettingTheRendererGo) {
    ASSERT_TRUE(SceneGraphRenewal::available()) << "this build cannot renew the scene graph";
    QImage picture(64, 48, QImage::Format_ARGB32);
    picture.fill(QColor(30, 160, 90));
    const QString file = QString::fromStdString((m_folder.path() / "picture.png").string());
    ASSERT_TRUE(picture.save(file));

    QQmlComponent component(&QtHost::get().qml());
    // The navy bar starts at 20 and is 200 wide in a parent 120 wide, so the clip cuts off its
    // last 100 pixels; a bar that fitted would look the same unclipped.
    component.setData(R"(
        import QtQuick
        Item {
            width: 640; height: 360
            property int shownRows: 4
            required property string picturePath
            Column {
                Repeater {
                    model: shownRows
                    Row {
                        required property int index
                        Repeater {
                            model: 12
                            Rectangle { width: 40; height: 30; color: Qt.rgba(index / 12, 0.4, 0.7, 1); radius: 4 }
                        }
                        Text { text: "Row " + index; font.pixelSize: 22; color: "white" }
                    }
                }
            }
            Image { x: 500; y: 10; width: 64; height: 48; mipmap: true; source: "file://" + picturePath }
            Rectangle {
                x: 500; y: 200; width: 120; height: 90; color: "orange"; clip: true
                layer.enabled: true
                layer.effect: ShaderEffect { property real shade: 0.5 }
                Rectangle { x: 20; y: 20; width: 200; height: 30; color: "navy" }
            }
        }
    )",
                      {});
    // The required `picturePath` must be set as the object is created, or creation fails. `made`
    // stays the owner, as `setParentItem` sets only the visual parent.
    const std::unique_ptr<QObject> made(component.createWithInitialProperties({{"picturePath", file}}));
    auto* const shown = qobject_cast<QQuickItem*>(made.get());
    ASSERT_TRUE(shown) << component.errorString().toStdString();
    shown->setParentItem(window().contentItem());
    auto* const counter = new NodeCounter(*shown);

    for (const int rows : {4, 9, 2}) {
        shown->setProperty("shownRows", rows);
        drawFrame();
        drawFrame();
        const QImage before = window().grabWindow();
        ASSERT_TRUE(SceneGraphRenewal::renew(window())) << rows << " rows";
        drawFrame();
        // The count is not reset between rounds, so 1 means that the first node has served through
        // every renewal so far.
        EXPECT_EQ(counter->made, 1) << rows << " rows: an item made its node again";
        EXPECT_EQ(window().grabWindow(), before) << rows << " rows: the renewed frame differs";
    }
    // A frame is drawn without the item while it still exists, before `made` destroys it and the
    // counter with it.
    shown->setParentItem(nullptr);
    drawFrame();
}

/// Many small triangles in one node: its batch's vertex buffer is some 4 MiB.
class HeavyItem final : public QQuickItem {
public:
    // At 8 bytes a point these 510,000 take 4,080,000 bytes, which must stay well above the 1 MiB
    // that the heap test allows for noise.
    static constexpr int vertices = 3 * 170'000;

    explicit HeavyItem(QQuickItem& parent) : QQuickItem(&parent) {
        setFlag(ItemHasContents);
        setSize({200, 200});
    }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        if (old != nullptr)
            return old;
        auto* const node = new QSGGeometryNode;
        auto* const geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), vertices);
        QSGGeometry::Point2D* const points = geometry->vertexDataAsPoint2D();
        // Triangles fill a grid of 200 by 200 cells row by row and start over after 40,000, so all
        // points stay within the item's size. Index 601 is the second corner of triangle 200: cell
        // (0, 1), point (1, 1).
        for (int index = 0; index < vertices; ++index) {
            const int triangle = index / 3;
            const float x = static_cast<float>(triangle % 200);
            const float y = static_cast<float>(triangle / 200 % 200);
            points[index].set(x + (index % 3 == 1 ? 1.0F : 0.0F), y + (index % 3 == 2 ? 1.0F : 0.0F));
        }
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        auto* const material = new QSGFlatColorMaterial;
        material->setColor(Qt::darkCyan);
        node->setMaterial(material);
        node->setFlag(QSGNode::OwnsMaterial);
        return node;
    }
};

// The renderer keeps the batch that it made for a node no longer shown, buffers and all, for a later frame; a renewal
// lets them go, while the node that the item keeps does not.
TEST_F(SceneGraphRenewalOnScreen, LetsGoOfTheBuffersKeptForWhatIsNoLongerShown) {
    ASSERT_TRUE(SceneGraphRenewal::available()) << "this build cannot renew the scene graph";
    if (SceneGraphRenewal::heapInUse() == 0)
        GTEST_SKIP() << "this build cannot measure its heap: a sanitizer's allocator keeps no count";
    constexpr std::size_t mib = std::size_t{1} << 20;
    const std::size_t bufferBytes = HeavyItem::vertices * sizeof(QSGGeometry::Point2D);

    auto* const heavy = new HeavyItem(*window().contentItem());
    drawFrame();
    drawFrame();
    // Hiding leaves the item and its node alive, so the node's own points are in both heap
    // measures and cancel out.
    heavy->setVisible(false);
    drawFrame();
    drawFrame();
    const std::size_t kept = SceneGraphRenewal::heapInUse();
    ASSERT_TRUE(SceneGraphRenewal::renew(window()));
    drawFrame();
    drawFrame();
    const std::size_t renewed = SceneGraphRenewal::heapInUse();
    // At least 4,080,000 - 1,048,576 = 3,031,424 bytes must go. The limit is a sum because the
    // sizes are unsigned: had the heap grown, `kept - renewed` would wrap to a huge number and
    // pass.
    EXPECT_GE(kept, renewed + bufferBytes - mib)
        << "held " << kept / mib << " MiB before the renewal and " << renewed / mib << " after";

    heavy->setVisible(true);
    drawFrame();
    EXPECT_GE(SceneGraphRenewal::heapInUse() + mib, renewed + bufferBytes) << "the node was not drawn again";
    delete heavy;
    drawFrame();
}

} // namespace
} // namespace tindral
