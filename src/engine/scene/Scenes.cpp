#include "engine/scene/Scenes.h"

#include "base/Instances.h"
#include "engine/qt/QtHost.h"
#include "engine/qt/ScriptCollector.h"
#include "engine/qt/TreeBuilder.h"
#include "engine/scene/World.h"

namespace tindral {

namespace {

struct SceneLists {
    std::vector<SceneEntry> build;
    std::vector<int> loaded;
};

SceneLists& lists() {
    return instanceOf<SceneLists>();
}

const SceneEntry& entry(int buildIndex) {
    return lists().build.at(static_cast<std::size_t>(buildIndex));
}

/// The frames over which a load in the background makes its scene's items, a slice each. A fixed number, so that
/// the frame in which it is ready does not depend on the machine.
constexpr int itemFrames = 40;
/// How many components of a scene made in the background are bound in a frame.
constexpr std::size_t componentsAFrame = 400;

/// A load in the background (held before activation from the start) or a spread one makes its scene ready over many
/// frames: the items a slice a frame, their scene objects and components in a few more, so that activation does little
/// more than activate. A load that is let through is made at once.
Task runLoad(std::shared_ptr<SceneLoad> load) {
    co_await nextFrame();
    load->progress = 0.3F;
    // A scene made a slice a frame allocates much script garbage in busy frames, and a heap that grows far enough
    // through them is collected in one. A spread load (a match started at once, as the tutorial's) collects here, in a
    // frame that does nothing else. A load in the background does not: it starts while a screen is shown, whose quiet
    // frames collect when they must.
    if (load->spread)
        QtHost::get().collector().collect();
    co_await nextFrame();
    const SceneEntry& scene = entry(load->buildIndex);
    scene.content.preload();
    if (load->allowActivation && !load->spread) {
        load->progress = 0.9F;
        co_await nextFrame();
        Scenes::load(load->buildIndex);
    } else {
        // Compiling takes a frame of its own.
        co_await nextFrame();
        auto builder = std::make_shared<TreeBuilder>(scene.content.name());
        for (int frame = 1; frame <= itemFrames; ++frame) {
            const bool hurried = load->allowActivation && !load->spread;
            const bool done = builder->makeItems(frame == itemFrames || hurried);
            load->progress = 0.3F + 0.5F * static_cast<float>(frame) / itemFrames;
            co_await nextFrame();
            if (done && hurried)
                break;
        }
        builder->adoptScene(load->buildIndex);
        co_await nextFrame();
        while (!builder->bindScene(componentsAFrame))
            co_await nextFrame();
        load->progress = 0.9F;
        co_await nextFrame();
        co_await until([&] { return load->allowActivation; });
        lists().loaded.push_back(load->buildIndex);
        builder->activateScene();
        Scenes::loaded(Scenes::byBuildIndex(load->buildIndex));
    }
    load->progress = 1;
    load->isDone = true;
    load->completed();
}

Task runUnload(Scene scene) {
    co_await nextFrame();
    if (std::erase(lists().loaded, scene.buildIndex) == 0)
        co_return;
    for (const auto& root : scene.roots())
        root->destroy();
    co_await nextFrame();
    Scenes::unloaded(scene);
}

} // namespace

bool Scene::isLoaded() const {
    return std::ranges::count(lists().loaded, buildIndex) > 0;
}

std::vector<Ref<SceneObject>> Scene::roots() const {
    return buildIndex < 0 ? std::vector<Ref<SceneObject>>() : World::get().rootsOfScene(buildIndex);
}

void Scenes::setBuildList(std::vector<SceneEntry> scenes) {
    lists().build = std::move(scenes);
}

int Scenes::buildCount() {
    return static_cast<int>(lists().build.size());
}

void Scenes::load(int buildIndex) {
    const std::string name = entry(buildIndex).content.name();
    lists().loaded.push_back(buildIndex);
    TreeBuilder(name).buildScene(buildIndex);
    loaded(byBuildIndex(buildIndex));
}

std::shared_ptr<SceneLoad> Scenes::loadAsync(int buildIndex) {
    auto load = std::make_shared<SceneLoad>();
    load->buildIndex = buildIndex;
    runLoad(load);
    return load;
}

void Scenes::unloadAsync(int buildIndex) {
    runUnload(byBuildIndex(buildIndex));
}

Scene Scenes::byName(std::string_view name) {
    const auto& build = lists().build;
    return byBuildIndex(static_cast<int>(std::ranges::find(build, name, &SceneEntry::name) - build.begin()));
}

Scene Scenes::byBuildIndex(int buildIndex) {
    return buildIndex >= 0 && buildIndex < buildCount() ? Scene{entry(buildIndex).name, buildIndex} : Scene{};
}

Scene Scenes::at(int position) {
    return byBuildIndex(lists().loaded.at(static_cast<std::size_t>(position)));
}

int Scenes::loadedCount() {
    return static_cast<int>(lists().loaded.size());
}

} // namespace tindral
