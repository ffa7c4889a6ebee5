// Opens the developer's test scenes over the screen, one at a time, and the room report.
#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

class TestSceneLauncher : public Component {
public:
    /// The test scenes, by their template's name.
    static const std::vector<std::string_view>& sceneNames();
    static Ref<TestSceneLauncher> Instance();

    /// False for a name that is not a test scene, or without the developer switch.
    bool Open(const std::string& sceneName);
    void CloseScene();
    void ShowRoomReport();

    Ref<SceneObject> openScene() const { return m_scene; }

protected:
    void bind(Binder& scene) override;
    void onWake() override;

private:
    Ref<SceneObject> m_layer;
    Ref<SceneObject> m_scene;
};

/// On the root of a test scene: its close button.
class TestSceneView : public Component {
public:
    void Close() { object()->destroy(); }

protected:
    void bind(Binder& scene) override;
};

} // namespace quorvel
