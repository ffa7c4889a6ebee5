#include "engine/SceneTest.h"
#include "engine/assets/Sprite.h"
#include "engine/qt/QmlInternals.h"
#include "engine/qt/QtHost.h"
#include "engine/qt/ScriptCollector.h"
#include "engine/qt/Visual.h"
#include "engine/scene/World.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickWindow>

namespace tindral {
namespace {

/// A live file and, in it, a tree "dead" of more than a frame's share of objects, freed in parts once destroyed where
/// Qt's QML internals allow it, and else whole.
/// What could reach into the tree between its first part and its last is written in the live file, whose context
/// outlives the tree: handlers on the tree's root, on a timer in it and in a connection from it to the live root,
/// bindings of both of QML's kinds (a width, which the property keeps, and an opacity), script that holds some of its
/// items, and animations that run on, one with a scripted action, one that writes the live root, and a Behavior's. Each
/// handler and binding counts in the live root, and the handlers reach for an item that goes before the root. The root
/// shows a red face whatever its activity, and holds objects of each kind that have no Qt parent: a Repeater's items, a
/// Loader's, and one that script made.
std::string liveFileWithDeadTree() {
    std::string rows;
    for (int row = 0; row < 16; ++row) {
        rows += " Node {";
        for (int cell = 0; cell < 20; ++cell)
            rows += fmt::format(" Node {{ id: c{}_{}; width: {} }}", row, cell,
                                cell == 0 ? "{ ++live.tally.bindings; return live.step }" : "parent.width / 20");
        rows += " }";
    }
    return fmt::format(R"(Node {{ id: live; anchors.fill: parent
        property int heard: 0
        property var tally: ({{ bindings: 0 }})
        property real step: 1
        property real spun: 0
        property var held: []
        signal poke()
        Node {{ id: dead; objectName: "dead"; anchors.fill: parent; shows: true
            opacity: {{ ++live.tally.bindings; return live.step > 0 ? 1 : 0.5 }}
            Rectangle {{ anchors.fill: parent; color: "#ff0000" }}
            onChildrenChanged: {{ live.heard++; c0_0.width = 2 }}
            Timer {{ running: true; repeat: true; interval: 10; onTriggered: {{ live.heard++; c0_0.width = 3 }} }}
            Connections {{ target: live; function onPoke() {{ live.heard++; c0_0.width = 4 }} }}
            SequentialAnimation {{ running: true; loops: Animation.Infinite; alwaysRunToEnd: true
                NumberAnimation {{ target: c0_1; property: "x"; from: 0; to: 9; duration: 16 }}
                ScriptAction {{ script: {{ live.heard++; c0_0.width = 5 }} }} }}
            NumberAnimation {{ target: live; property: "spun"; from: 0; to: 1; duration: 1000; running: true
                loops: Animation.Infinite; alwaysRunToEnd: true }}
            Item {{ objectName: "sliding"; Behavior on x {{ NumberAnimation {{ duration: 1000 }} }} }}
            Repeater {{ model: 3; Node {{ Node {{ width: c0_0.width }} }} }}
            Loader {{ sourceComponent: Node {{ Node {{ width: c0_0.width }} }} }}
            Component {{ id: stray; Node {{ Node {{}} }} }}
            Component.onCompleted: {{ live.held = [dead, c0_0, stray.createObject(null)]; live.held[2].parent = dead }}
            {} }} }})",
                       rows);
}

/// Whether the engine leans on Qt's QML internals; where the build has none, only the public way runs.
class Teardown : public SceneTest, public testing::WithParamInterface<bool> {
protected:
    Teardown() {
        QmlInternals::setInUse(GetParam());
        QtHost::get().window().show();
        QtHost::processEvents();
    }
    ~Teardown() override {
        QtHost::get().window().hide();
        QmlInternals::setInUse(true);
    }

    static bool inParts() { return QmlInternals::inUse(); }

    /// Whether the middle of the window shows red, as drawn now.
    static bool showsRed() {
        const Sprite middle = Screen::capture({{960, 540}, {961, 541}});
        const Pixel pixel = middle.pixels().front();
        return pixel.r > 200 && pixel.g < 50 && pixel.b < 50;
    }

    /// What the live root has counted: the tree's handlers that ran, and its bindings that were evaluated; and how far
    /// the tree's animation of it has gone.
    std::tuple<int, int, double> counts() const {
        QQuickItem& live = root->visual().item();
        return {live.property("heard").toInt(),
                QQmlExpression(qmlContext(&live), &live, "tally.bindings").evaluate().toInt(),
                live.property("spun").toDouble()};
    }
};

/// Notes the depth below `top` of each of its objects whose item is deleted, in that order.
void recordDeletions(const SceneObject& top, std::vector<int>& depths, int depth = 0) {
    QObject::connect(&top.visual().item(), &QObject::destroyed, [&depths, depth] { depths.push_back(depth); });
    for (const auto& child : top.children())
        recordDeletions(*child, depths, depth + 1);
}

TEST_P(Teardown, NothingReachesADeadTreeNorDrawsItWhileTheScriptEngineCollects) {
    build(liveFileWithDeadTree());
    Application::step();
    ASSERT_TRUE(showsRed());
    const Ref<SceneObject> dead = at("dead");
    ASSERT_EQ(World::get().objectCount(), 348);
    std::vector<int> depths;
    recordDeletions(*dead, depths);
    const std::size_t objects = World::get().objectCount() - 1;

    // A Behavior's animation is running as the tree goes.
    dead->visual().item().findChild<QQuickItem*>("sliding")->setProperty("x", 100);
    dead->destroy();
    Application::step();
    const auto countedOnce = counts();
    ASSERT_GT(std::get<2>(countedOnce), 0) << "the tree's animation ran before";
    // Script lets go of the items that it held: only the dead tree holds them now.
    QQuickItem& live = root->visual().item();
    live.setProperty("held", QVariantList());
    // Each frame in between is drawn and its pixels read, script's garbage is collected by the collector and in full,
    // and the live root raises the signal that the tree's connection hears and changes what the tree's bindings read.
    int drawn = 0;
    QObject::connect(&QtHost::get().window(), &QQuickWindow::frameSwapped, &live, [&drawn] { ++drawn; });
    int frames = 0;
    for (; frames < 10 && World::get().objectCount() > 1; ++frames) {
        QtHost::get().collector().collect();
        QtHost::get().qml().collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QMetaObject::invokeMethod(&live, "poke");
        live.setProperty("step", frames + 2);
        EXPECT_FALSE(showsRed()) << "frame " << frames;
        Application::step();
    }
    if (inParts()) {
        EXPECT_GT(frames, 1);
        EXPECT_TRUE(std::ranges::is_sorted(depths, std::greater{}));
    } else
        EXPECT_EQ(frames, 0) << "deleted whole, in the frame that destroyed it";
    EXPECT_GE(drawn, frames);
    EXPECT_EQ(World::get().objectCount(), 1);
    EXPECT_EQ(counts(), countedOnce);
    EXPECT_FALSE(showsRed());
    EXPECT_EQ(depths.size(), objects);
}

INSTANTIATE_TEST_SUITE_P(QmlInternals, Teardown,
                         testing::ValuesIn(QmlInternals::available() ? std::vector{true, false} : std::vector{false}),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "InParts" : "Whole"; });

} // namespace
} // namespace tindral
