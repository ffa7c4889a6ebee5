/*
 * Builds small QML trees and drives frames by hand, to pin down when script hooks run and when
 * destroyed trees are really freed. The probes write their hooks into a trace, which takeTrace
 * hands over and clears, so a test drops what setup left there before the part it checks.
 * Destruction is asked for at once but carried out by a later frame step, and the object count
 * shows how far it has got. The last tests go through templates and scenes that are made in steps,
 * where items exist before their components are bound or woken.
 */
#include "base/Instances.h"
#include "engine/SceneTest.h"
#include "engine/qt/QmlInternals.h"
#include "engine/qt/QtHost.h"
#include "engine/qt/ScriptObject.h"
#include "engine/qt/TreeBuilder.h"
#include "engine/qt/Visual.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

#include <QPointer>
#include <QQuickItem>

namespace tindral {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lifecycle = SceneTest;

/// A tree larger than a frame's share is freed in parts where Qt's QML internals allow it, and else whole.
class LargeTree : public SceneTest, public testing::WithParamInterface<bool> {
protected:
    // The switch is reached through a static call and so isn't tied to the fixture. The destructor
    // turns it on again whatever the parameter was, or a "Whole" run would change how later tests
    // free their trees.
    LargeTree() { QmlInternals::setInUse(GetParam()); }
    ~LargeTree() override { QmlInternals::setInUse(true); }
};

// The probe on b has priority -1, which puts its wake, enable, start, update and disable before
// those of a, though b is the child. The third node starts inactive, so no hook of its probe may
// show up in a trace.
constexpr auto family = R"(Node { objectName: "a"
    Script { type: "Probe"; property Item other: b }
    Node { id: b; objectName: "b"; Script { type: "Probe"; property int priority: -1 } }
    Node { objectName: "never"; active: false; Script { type: "Probe" } } })";

// Two frames leave one start and one update of each probe in the expected trace, and the step
// after the root is active again adds neither. Wake and start are thus not repeated when a tree
// comes back.
TEST_F(Lifecycle, HooksRunInOrderOfPriorityAndNeverForWhatStayedInactive) {
    build(family);
    EXPECT_EQ(takeTrace(), "b.wake a.wake b.enable a.enable");
    Application::stepFrames(2);
    EXPECT_EQ(takeTrace(), "b.start a.start b.update a.update");

    root->setActive(false);
    EXPECT_TRUE(at("b")->isActiveSelf());
    EXPECT_FALSE(at("b")->isActiveInHierarchy());
    root->setActive(true);
    Application::step();
    EXPECT_EQ(takeTrace(), "b.disable a.disable b.enable a.enable");

    // The second call must change nothing: the trace below has a single disable and destroy for
    // each probe. The reference still tests true until the step, which is when the destruction is
    // carried out. Disables go by priority, b first, but the destroy hooks run from a down to b.
    root->destroy();
    root->destroy();
    EXPECT_TRUE(root);
    Application::step();
    EXPECT_EQ(takeTrace(), "b.disable a.disable a.destroy b.destroy");
    EXPECT_FALSE(root);
    EXPECT_EQ(World::get().objectCount(), 0);
}

TEST_F(Lifecycle, ManyDestroyedTreesAreFreedOverFramesAndAllOfThemInTheEnd) {
    std::string qml = "Node {";
    for (int tree = 0; tree < 4; ++tree) {
        qml += fmt::format(" Node {{ objectName: \"tree{}\";", tree);
        for (int leaf = 0; leaf < 60; ++leaf)
            qml += " Node {}";
        qml += " }";
    }
    build(qml + " }");
    // The root, and four trees of one node with 60 leaves: 1 + 4 * 61 = 245.
    ASSERT_EQ(World::get().objectCount(), 245);
    for (int tree = 0; tree < 4; ++tree)
        SceneObject::find(fmt::format("tree{}", tree))->destroy();
    Application::step();
    // A destroyed tree can't be found from the next step on, even while objects of the destroyed
    // trees are still counted, as the two bounds below require.
    EXPECT_FALSE(SceneObject::find("tree3"));
    EXPECT_GT(World::get().objectCount(), 1);
    EXPECT_LT(World::get().objectCount(), 245);
    // Four steps in all must be enough for the 244 destroyed objects, leaving the root.
    Application::stepFrames(3);
    EXPECT_EQ(World::get().objectCount(), 1);
    EXPECT_TRUE(root);
}

/// Rows of cells under a Node named "large". Each cell's width follows the next one's, which is freed before it.
std::string largeTree(int rows, std::string_view inside) {
    // A row is one node with 20 cells, so a tree has 1 + 21 * rows objects before what `inside`
    // adds: 211 for 10 rows, 316 for 15.
    constexpr int cells = 20;
    // Doubled braces come out of fmt as single ones, while `inside` is put in as it stands and
    // needs no doubling. The brace opened here is closed by the return.
    std::string qml = fmt::format(R"(Node {{ objectName: "large"; anchors.fill: parent; hit: true; {})", inside);
    for (int row = 0; row < rows; ++row) {
        qml += " Node {";
        // Stops one short, because a cell names the one after it: c0_0 takes its width from c0_1,
        // and so on to c0_19, which has the fixed width of 10 and ends the chain.
        for (int cell = 0; cell + 1 < cells; ++cell)
            qml += fmt::format(" Node {{ id: c{0}_{1}; width: c{0}_{2}.width }}", row, cell, cell + 1);
        qml += fmt::format(" Node {{ id: c{}_{}; width: 10 }} }}", row, cells - 1);
    }
    return qml + " }";
}

/// Notes the depth below `top` of each of its objects whose item is deleted, in that order.
void recordDeletions(const SceneObject& top, std::vector<int>& depths, int depth = 0) {
    // The connection has no receiver to end it, so it lasts as long as the item does. It keeps a
    // reference to `depths`, which must therefore outlive the items, and its own copy of `depth`.
    QObject::connect(&top.visual().item(), &QObject::destroyed, [&depths, depth] { depths.push_back(depth); });
    for (const auto& child : top.children())
        recordDeletions(*child, depths, depth + 1);
}

/// `top` and all that its children lead to, every one of which must still be there.
std::size_t countReachable(const SceneObject& top) {
    std::size_t count = 1;
    for (const auto& child : top.children())
        count += countReachable(*child);
    return count;
}

TEST_P(LargeTree, IsFreedDeepestFirstOverFramesOrWhole) {
    // A Loader points at the item that it made, a Repeater's items are not among the Qt children of its parent, and
    // a type whose root is of another type has the bindings of both, each naming what is inside.
    const auto made = R"(Loader { sourceComponent: Node { Node {} } }
                         Repeater { model: 2; Node { Node { width: a.width } Node { id: a } } }
                         Outer {})";
    build(fmt::format(R"(Node {{ anchors.fill: parent
                             component Inner: Node {{ Item {{ anchors.bottom: last.top }} Node {{ id: last }} }}
                             component Outer: Inner {{}}
                             Node {{ objectName: "small"; Node {{}} }} {} }})",
                      largeTree(15, made)));
    // Both are taken before the destruction, since a destroyed object can no longer be found by
    // name. The QPointer turns null by itself when Qt deletes the item, which tells the loop below
    // whether the top is still there.
    const Ref<SceneObject> large = at("large");
    const QPointer<QQuickItem> largeItem = &large->visual().item();
    std::vector<int> depths;
    recordDeletions(*large, depths);
    // The root, 2 objects of the small tree and 326 of the large one: 316 from its 15 rows, 2 made
    // by the Loader, 6 by the Repeater and 2 by Outer. The Loader, the Repeater and the plain Item
    // don't count as objects.
    ASSERT_EQ(World::get().objectCount(), 329);
    // Shows that the point does hit something beforehand, or the misses expected in the loop would
    // prove nothing.
    ASSERT_TRUE(Input::hitTest({5, 5}));

    at("small")->destroy();
    large->destroy();
    std::vector<std::size_t> counts;
    for (int frame = 0; frame < 4; ++frame) {
        Application::step();
        counts.push_back(World::get().objectCount());
        if (largeItem) {
            // Whatever is still counted, apart from the root, must hang from the top of the large
            // tree: 178 objects after the first frame. An object cut off from its parent before
            // being freed would make the two differ.
            EXPECT_EQ(countReachable(*large), counts.back() - 1);
            EXPECT_FALSE(largeItem->isVisible());
            EXPECT_FALSE(Input::hitTest({5, 5}));
        }
    }
    // The small tree goes whole in its frame, and the large one takes the rest of that frame's share, then a share a
    // frame; or both go whole at once.
    if (GetParam()) {
        // A share is 150 objects: 329 - 2 - 148 = 179, then 179 - 150 = 29, and the last 28 leave
        // the root.
        EXPECT_THAT(counts, ElementsAre(179, 29, 1, 1));
        // With std::greater the depths may stay equal but never rise, so no parent's item is
        // deleted before one that lies deeper.
        EXPECT_TRUE(std::ranges::is_sorted(depths, std::greater{}));
    } else
        EXPECT_THAT(counts, ElementsAre(1, 1, 1, 1));
    EXPECT_FALSE(largeItem);
    EXPECT_EQ(depths.size(), 326);
}

TEST_P(LargeTree, StaysWholeWhileHeldAndWhatIsLeftOfItGoesAtShutDown) {
    build(fmt::format("Node {{ anchors.fill: parent; {} }}",
                      largeTree(10, R"(Script { type: "Probe"; property Item other: c0_0 })")));
    const auto probe = at("large")->component<Probe>();
    std::vector<int> depths;
    recordDeletions(*probe->object(), depths);
    // The task holds the tree until it ends.
    probe->task();
    probe->object()->destroy();
    Application::stepFrames(3);
    // The root and the 211 objects of a tree with 10 rows: nothing is freed while the task runs.
    EXPECT_EQ(World::get().objectCount(), 212);

    // Stops at the first frame that frees something, so that the counts below are those of a
    // single share. The cap of 10 frames makes a tree that is never freed fail the test, not hang
    // it.
    for (int frame = 0; frame < 10 && World::get().objectCount() == 212; ++frame)
        Application::step();
    EXPECT_THAT(takeTrace(), HasSubstr("large.destroy large.taskEnd"));
    // In parts, one share of 150 is gone and 212 - 150 = 62 remain, the root among them. Whole,
    // the root is all that remains.
    EXPECT_EQ(World::get().objectCount(), GetParam() ? 62 : 1);
    EXPECT_EQ(depths.size(), GetParam() ? 150 : 211);
    // Frees the 61 objects still waiting in the run that goes in parts. It has to happen while
    // `depths` exists, because the handlers of recordDeletions write to it.
    resetInstances();
    EXPECT_EQ(depths.size(), 211);
}

INSTANTIATE_TEST_SUITE_P(QmlInternals, LargeTree,
                         testing::ValuesIn(QmlInternals::available() ? std::vector{true, false} : std::vector{false}),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "InParts" : "Whole"; });

TEST_F(Lifecycle, AHookThatDeactivatesItsParentLeavesEnablesAndDisablesPaired) {
    build(family)->setActive(false);
    takeTrace();
    // b is enabled first and switches the root off before the turn of a. So b gets its matching
    // disable, and a gets neither hook.
    at("b")->component<Probe>()->whenEnabled = [&] { root->setActive(false); };
    root->setActive(true);
    EXPECT_EQ(takeTrace(), "b.enable b.disable");
}

TEST_F(Lifecycle, ATreeMadeInStepsUnderAnInactiveParentWakesOnlyWhereItIsMoved) {
    build(R"(Node { Node { objectName: "spares"; active: false } Node { objectName: "row" } })");
    TemplateInSteps steps(Template::fromText("Stepped", family), at("spares"));
    steps.step(false, 1);
    Application::step();
    EXPECT_TRUE(steps.step(true, 1));
    const Ref<SceneObject> made = steps.made();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), "a");
    // References between the tree's own objects are already set before anything in it has woken.
    EXPECT_EQ(made->component<Probe>()->other, made->findChild("b"));
    EXPECT_FALSE(made->isActiveInHierarchy());
    EXPECT_FALSE(made->visual().item().isVisible());
    Application::stepFrames(2);
    EXPECT_EQ(takeTrace(), "");

    // The move under an active parent wakes and enables the tree within the call itself. Start and
    // update still wait for the next step.
    made->setParent(at("row"));
    EXPECT_EQ(takeTrace(), "b.wake a.wake b.enable a.enable");
    EXPECT_TRUE(made->visual().item().isVisible());
    Application::step();
    EXPECT_EQ(takeTrace(), "b.start a.start b.update a.update");
}

TEST_F(Lifecycle, DeactivationEndsARoutineButNotATask) {
    const auto probe = build(family)->component<Probe>();
    Application::step();
    takeTrace();
    probe->startRoutine(probe->routine());
    probe->task();
    root->setActive(false);
    // A routine started while inactive must not run: the trace has one "a.routine", from the start
    // before the deactivation.
    probe->startRoutine(probe->routine());
    Application::stepSeconds(1);
    EXPECT_EQ(takeTrace(), "a.routine b.disable a.disable a.taskEnd");
}

TEST_F(Lifecycle, ATaskKeepsItsDestroyedTreeUsableUntilItEnds) {
    const auto holder = SceneObject::create("holder");
    const auto probe = Template::fromText("Sample", family).instantiate<Probe>(holder);
    probe->task();
    probe->object()->destroy();
    Application::step();
    holder->destroy();
    Application::step();
    takeTrace();
    // A reference to a destroyed component tests false, yet it can still be followed while the
    // task holds the tree, as the next line does. Once the task has ended, the same use throws
    // EmptyReference.
    EXPECT_FALSE(probe);
    probe->other->setLocalPosition({1, 1});
    Application::stepSeconds(1);
    EXPECT_EQ(takeTrace(), "a.taskEndBeside:b");
    EXPECT_THROW(probe->object(), EmptyReference);
}

TEST_F(Lifecycle, MistakesInATemplateAreFaultsThatNameTheFile) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(Script { type: "Nope" })", "Nope"},
        {R"(Script { type: "Probe"; property int stray })", "unknown field stray"},
        {R"(Item { id: plain } Script { type: "Probe"; property Item other: plain })", "field other"},
        {R"(Picture { sprite: "nope" })", "no sprite"},
        {R"(Label { term: "NOPE" })", "no term"},
        {R"(Pressable { sound: "nope" })", "no sound"},
        {R"(Animator { Clip { name: "A"; ClipEvent { handler: "Nope" } } })", "clip event Nope"},
        {R"(Animator { initial: "Nope" })", "no clip"},
    };
    for (const auto& [qml, complaint] : cases) {
        // The tree is inactive, so these faults have to come from building it and not from a hook.
        // Exactly one is expected for each mistake.
        build(fmt::format("Node {{ active: false; {} }}", qml));
        EXPECT_THAT(takeFaults(), ElementsAre(AllOf(HasSubstr("Sample.qml"), HasSubstr(complaint))));
    }
}

// A scene made in steps has its items, which may already tell their scripts of a change, frames before its components
// are bound: such a call is no fault, while one that a bound component has no handler for still is.
TEST_F(Lifecycle, AScriptThatTellsItsComponentBeforeItIsBoundIsNoFault) {
    Scenes::setBuildList({{"Told", Template::fromText("Told", R"(Scene {
                               Node { objectName: "told"; Script { type: "Probe" } } })")}});
    TreeBuilder builder("Told");
    builder.makeItems(true);
    builder.adoptScene(0);
    const auto* told = QtHost::get().canvas().findChild<QQuickItem*>(QStringLiteral("told"));
    ASSERT_TRUE(told);
    ScriptObject* script = ScriptObject::of(*told, QLatin1String("Probe"));
    ASSERT_TRUE(script);

    // A call before binding is dropped and not kept for later: the trace after binding has
    // "told.bound" alone.
    script->call(QStringLiteral("note"), QStringLiteral("early"));
    EXPECT_THAT(takeFaults(), ElementsAre());
    EXPECT_EQ(takeTrace(), "");

    // Binding is spread over calls, and true means that it is finished.
    while (!builder.bindScene(1)) {
    }
    script->call(QStringLiteral("note"), QStringLiteral("bound"));
    script->call(QStringLiteral("nope"));
    EXPECT_EQ(takeTrace(), "told.bound");
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("Probe has no handler nope")));
    builder.activateScene();
}

TEST_F(Lifecycle, AHeldSceneWaitsAndAKeptObjectOutlivesItsScene) {
    Scenes::setBuildList({{"First", Template::fromText("First", R"(Scene {
                               Node { objectName: "kept"; anchors.fill: parent; Item { width: parent.width } }
                               Node { objectName: "lost" } })")},
                          {"Second", Template::fromText("Second", R"(Scene {
                               Node { id: eye; objectName: "eye"; Camera {} }
                               Node { objectName: "layer"; hit: true; anchors.fill: parent; CanvasLayer { camera: eye } } })")}});
    Scenes::load(0);
    const auto load = Scenes::loadAsync(1);
    load->allowActivation = false;
    // Held in the background, it is made ready over many frames, but is not there until it is let through.
    Application::stepFrames(60);
    EXPECT_FLOAT_EQ(load->progress, 0.9F);
    EXPECT_FALSE(Scenes::byName("Second").isLoaded());
    EXPECT_TRUE(Scenes::byName("Second").roots().empty());
    EXPECT_FALSE(SceneObject::find("eye"));

    load->allowActivation = true;
    // Has to come before the unloading, which takes "lost" along with the rest of the first scene.
    SceneObject::find("kept")->keepAcrossScenes();
    Scenes::unloadAsync(0);
    Application::stepFrames(3);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::at(0).name, "Second");
    EXPECT_FALSE(SceneObject::find("lost"));

    Screen::resize(1440, 1080);
    // The canvas stays 1920 wide, so its height becomes 1080 * 1920 / 1440 = 1440. The kept object
    // still fills it after its own scene has gone.
    EXPECT_THAT(SceneObject::find("kept")->size(), IsAt(1920, 1440));
    EXPECT_EQ(Input::hitTest({5, 5}), Scenes::at(0).roots().at(1));
    // The layer is shown through this camera, so without it the same point hits nothing.
    Camera::main()->setEnabled(false);
    EXPECT_FALSE(Input::hitTest({5, 5}));
}

} // namespace
} // namespace tindral
