/*
 * Keeps the opened test scene under m_layer and hands out the launcher through a shared slot. The
 * slot is filled in onWake, so Instance has no launcher to give until one has woken, and a later
 * one replaces it. Opening and the room report both ask for the developer switch; closing doesn't.
 */
#include "game/devtools/TestSceneLauncher.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Template.h"
#include "game/devtools/UnitTest.h"
#include "game/model/config/StartupFeatureConfiguration.h"

#include <algorithm>

namespace quorvel {

REGISTER_COMPONENT(TestSceneLauncher);
REGISTER_COMPONENT(TestSceneView);

namespace {

struct Launchers {
    Ref<TestSceneLauncher> current;
};

} // namespace

const std::vector<std::string_view>& TestSceneLauncher::sceneNames() {
    static const std::vector<std::string_view> names{"HudTestScene",   "UpperHudTestScene", "DivisionTestScene",
                                                     "TimerTestScene", "MotionTestScene",   "PurchaseTestScene"};
    return names;
}

Ref<TestSceneLauncher> TestSceneLauncher::Instance() {
    return tindral::instanceOf<Launchers>().current;
}

void TestSceneLauncher::bind(Binder& scene) {
    scene.field("m_layer", m_layer);
    scene.handler("Open", &TestSceneLauncher::Open);
    scene.handler("CloseScene", &TestSceneLauncher::CloseScene);
    scene.handler("ShowRoomReport", &TestSceneLauncher::ShowRoomReport);
}

void TestSceneLauncher::onWake() {
    tindral::instanceOf<Launchers>().current = Ref<TestSceneLauncher>(this);
}

// The name is checked against the fixed list before it reaches Template, and a refused call leaves
// an open scene as it was.
bool TestSceneLauncher::Open(const std::string& sceneName) {
    if (!features().m_developerKeys || std::ranges::find(sceneNames(), sceneName) == sceneNames().end())
        return false;
    CloseScene();
    m_scene = Template(sceneName).instantiate(m_layer);
    tindral::Log::info("Test scene opened: " + sceneName);
    return true;
}

// Also called with nothing open, as Open does on first use; clearing the reference makes a second
// call do nothing.
void TestSceneLauncher::CloseScene() {
    if (m_scene)
        m_scene->destroy();
    m_scene = nullptr;
}

void TestSceneLauncher::ShowRoomReport() {
    if (features().m_developerKeys)
        UnitTest::Instance().ShowDebug();
}

void TestSceneView::bind(Binder& scene) {
    scene.handler("Close", &TestSceneView::Close);
}

} // namespace quorvel
