#include "engine/SceneTest.h"
#include "engine/qt/Visual.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace tindral {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lifecycle = SceneTest;

constexpr auto family = R"(Node { objectName: "a"
    Script { type: "Probe"; property Item other: b }
    Node { id: b; objectName: "b"; Script { type: "Probe"; property int priority: -1 } }
    Node { objectName: "never"; active: false; Script { type: "Probe" } } })";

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
    ASSERT_EQ(World::get().objectCount(), 245);
    for (int tree = 0; tree < 4; ++tree)
        SceneObject::find(fmt::format("tree{}", tree))->destroy();
    Application::step();
    EXPECT_FALSE(SceneObject::find("tree3"));
    EXPECT_GT(World::get().objectCount(), 1);
    EXPECT_LT(World::get().objectCount(), 245);
    Application::stepFrames(3);
    EXPECT_EQ(World::get().objectCount(), 1);
    EXPECT_TRUE(root);
}

TEST_F(Lifecycle, AHookThatDeactivatesItsParentLeavesEnablesAndDisablesPaired) {
    build(family)->setActive(false);
    takeTrace();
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
    EXPECT_EQ(made->component<Probe>()->other, made->findChild("b"));
    EXPECT_FALSE(made->isActiveInHierarchy());
    EXPECT_FALSE(made->visual().item().isVisible());
    Application::stepFrames(2);
    EXPECT_EQ(takeTrace(), "");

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
        build(fmt::format("Node {{ active: false; {} }}", qml));
        EXPECT_THAT(takeFaults(), ElementsAre(AllOf(HasSubstr("Sample.qml"), HasSubstr(complaint))));
    }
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
    SceneObject::find("kept")->keepAcrossScenes();
    Scenes::unloadAsync(0);
    Application::stepFrames(3);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::at(0).name, "Second");
    EXPECT_FALSE(SceneObject::find("lost"));

    Screen::resize(1440, 1080);
    EXPECT_THAT(SceneObject::find("kept")->size(), IsAt(1920, 1440));
    EXPECT_EQ(Input::hitTest({5, 5}), Scenes::at(0).roots().at(1));
    Camera::main()->setEnabled(false);
    EXPECT_FALSE(Input::hitTest({5, 5}));
}

} // namespace
} // namespace tindral
